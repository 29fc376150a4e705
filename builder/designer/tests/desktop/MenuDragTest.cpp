// Dragging entries of the menu editor with the mouse captured: within a menu, into a submenu, out
// of every menu and back, and the placeholder, which keeps to its menu.
#include "MenuEditorFixture.h"

#include "FormFixture.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using designertest::EntryCaptioned;
using designertest::EntryCaptions;
using designertest::MenuEditorForm;
using designertest::Pump;
using designertest::ScreenCentre;

namespace {

// The system's pointer stands where the test's mouse is: the system gives the window holding the
// capture a move to the pointer whenever a window under it comes or goes, and other tests' windows
// come and go at any time. The move to the pointer's new place is handled first.
void PointerAt(CPoint screen) {
    ::SetCursorPos(screen.x, screen.y);
    Pump();
}

void PointerAt(CWnd* window, CPoint client) {
    window->ClientToScreen(&client);
    PointerAt(client);
}

// The left button goes down on the entry and the mouse moves off the spot: the drag starts.
void StartDrag(CEntryItem* entry) {
    PointerAt(entry, CPoint(2, 2));
    entry->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PointerAt(entry, CPoint(4, 3));
    entry->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, 3));
}

// The menu holding the capture gets the mouse, in its own client coordinates.
void SendToCapture(UINT message, CPoint screen) {
    HWND capture = ::GetCapture();
    ASSERT_NE(nullptr, capture);
    PointerAt(screen);
    ::ScreenToClient(capture, &screen);
    ::SendMessageA(capture, message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                   MAKELPARAM(screen.x, screen.y));
    Pump();
}

void MoveTo(CPoint screen) {
    SendToCapture(WM_MOUSEMOVE, screen);
}

void Release(CPoint screen) {
    SendToCapture(WM_LBUTTONUP, screen);
}

// Just right of the entry's left edge: an entry dropped there goes before it.
CPoint LeftOf(const CEntryItem* entry) {
    CPoint point(1, entry->GetSize().cy / 2);
    entry->ClientToScreen(&point);
    return point;
}

// Just below the entry's middle: an entry dropped there goes after it.
CPoint Below(const CEntryItem* entry) {
    CPoint point(entry->GetSize().cx / 2, entry->GetSize().cy / 2 + 1);
    entry->ClientToScreen(&point);
    return point;
}

stobject* FileItem(const MenuEditorForm& editor) {
    return zvf_item_by_position(PropertyServer::GetProp(editor.menu, zvid::Children), 1);
}

std::string SelectedCaption() {
    return CPopUpItem::GetSelectedItem()
               ? static_cast<const char*>(CPopUpItem::GetSelectedItem()->GetCaption())
               : "(none)";
}

class MenuDragTest : public ::testing::Test {
protected:
    MenuDragTest() {
        editor.WriteFileEditHelp();
        editor.Open();
    }
    ~MenuDragTest() override {
        if (::GetCapture())
            ::ReleaseCapture();
    }
    MenuEditorForm editor;
};

} // namespace

TEST_F(MenuDragTest, DraggingWithinTheBarReordersItsItems) {
    StartDrag(editor.BarEntry("&Help"));
    EXPECT_EQ(editor.BarEntry("&Help"), CPopUpItem::GetDraggedEntry());
    EXPECT_EQ(0, CPopUpItem::IsNoDrag()) << "the auto-save waits";
    EXPECT_EQ(editor.Bar().GetSafeHwnd(), ::GetCapture());

    MoveTo(LeftOf(editor.BarEntry("&File")));
    EXPECT_EQ((std::vector<std::string>{"&Help", "&File", "&Edit", "(placeholder)"}),
              EntryCaptions(editor.menu));
    EXPECT_EQ(editor.BarEntry("&Help"), editor.Bar().GetEntry(0));
    Release(ScreenCentre(editor.BarEntry("&Help")));

    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(1, CPopUpItem::IsNoDrag());
    EXPECT_EQ(nullptr, CPopUpItem::GetDraggedEntry());
    EXPECT_EQ("&Help", SelectedCaption());
    EXPECT_EQ((std::vector<std::string>{"&Help", "&File", "&Edit", "(placeholder)"}),
              EntryCaptions(editor.menu));
}

TEST_F(MenuDragTest, AnEntryDraggedOverAPopupGoesIntoItsSubmenu) {
    StartDrag(editor.BarEntry("&Edit"));
    // Right of File's middle the entry keeps its place: File is only hovered.
    MoveTo(ScreenCentre(editor.BarEntry("&File")) + CSize(editor.BarEntry("&File")->GetSize().cx / 4, 0));
    CPopUpItem* submenu = editor.Bar().GetChild();
    ASSERT_NE(nullptr, submenu) << "hovering a popup opens it";
    EXPECT_EQ(editor.BarEntry("&File")->GetData(), submenu->GetData());

    MoveTo(Below(EntryCaptioned(submenu, "&Open")));
    EXPECT_EQ((std::vector<std::string>{"&Open", "&Edit", "&Save", "(placeholder)"}),
              EntryCaptions(FileItem(editor)));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Help", "(placeholder)"}), EntryCaptions(editor.menu));
    EXPECT_EQ(submenu->GetSafeHwnd(), ::GetCapture()) << "the submenu takes the drag over";
    ASSERT_NE(nullptr, EntryCaptioned(submenu, "&Edit"));
    EXPECT_EQ(submenu->GetSafeHwnd(), ::GetParent(EntryCaptioned(submenu, "&Edit")->GetSafeHwnd()));

    Release(ScreenCentre(EntryCaptioned(submenu, "&Edit")));
    EXPECT_EQ("&Edit", SelectedCaption());
    EXPECT_EQ(submenu, CPopUpItem::GetSelectedEntry()->GetMenu());
}

// Wherever the drag took it, a release outside every menu or Escape puts the entry back after its
// old neighbour and selects it, its menu open again.
TEST_F(MenuDragTest, ReleasedOutsideEveryMenuOrCancelledTheEntryGoesBack) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "released outside");
        editor.Bar().Select(editor.BarEntry("&File"), false);
        StartDrag(EntryCaptioned(editor.Bar().GetChild(), "&Save"));
        MoveTo(ScreenCentre(editor.BarEntry("&Help")) +
               CSize(editor.BarEntry("&Help")->GetSize().cx / 2 - 1, 0));
        ASSERT_EQ((std::vector<std::string>{"&File", "&Edit", "&Help", "&Save", "(placeholder)"}),
                  EntryCaptions(editor.menu));
        ASSERT_NE(nullptr, editor.Bar().GetChild());
        EXPECT_STREQ("&Help", editor.Bar().GetChild()->GetData()->GetCaption())
            << "the popup under the mouse opens";

        if (escape) {
            ::SendMessageA(::GetCapture(), WM_KEYDOWN, VK_ESCAPE, 1 << 16 | 1);
        } else {
            CRect bar;
            editor.Bar().GetWindowRect(&bar);
            Release(CPoint(bar.left + 20, bar.bottom + 200));
        }
        EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&Help", "(placeholder)"}),
                  EntryCaptions(editor.menu));
        EXPECT_EQ((std::vector<std::string>{"&Open", "&Save", "(placeholder)"}),
                  EntryCaptions(FileItem(editor)));
        EXPECT_EQ("&Save", SelectedCaption());
        ASSERT_NE(nullptr, editor.Bar().GetChild());
        EXPECT_EQ(editor.Bar().GetChild(), CPopUpItem::GetSelectedEntry()->GetMenu());
        EXPECT_EQ(3, editor.Bar().GetChild()->GetEntryCount());
        EXPECT_EQ(nullptr, ::GetCapture());
        EXPECT_EQ(1, CPopUpItem::IsNoDrag());
    }
}

TEST_F(MenuDragTest, ThePlaceholderKeepsToItsMenu) {
    editor.Bar().Select(editor.BarEntry("&File"), false);
    CPopUpItem* submenu = editor.Bar().GetChild();
    StartDrag(submenu->GetEntry(2));
    MoveTo(ScreenCentre(editor.BarEntry("&Help")));
    EXPECT_EQ((std::vector<std::string>{"&Open", "&Save", "(placeholder)"}), EntryCaptions(FileItem(editor)));
    EXPECT_EQ(submenu, editor.Bar().GetChild()) << "nor does it open what it passes";
    EXPECT_EQ(submenu->GetSafeHwnd(), ::GetCapture());
    Release(ScreenCentre(submenu->GetEntry(2)));
    EXPECT_EQ(1, CPopUpItem::IsNoDrag());
}
