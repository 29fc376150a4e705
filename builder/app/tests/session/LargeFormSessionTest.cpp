// A form larger than the frame, as a person meets it: its window opens where the form stands and
// the frame's MDI area scrolls to every part of it, its close button included; the status bar's
// size pane shows the form's whole size.
#include "BuilderAppFixture.h"
#include "SessionInput.h"
#include "SessionWindows.h"

#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CResourceProject.h"
#include "CStatusBar.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FaultWatch.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr itemlayout::Rect kLargeForm{0, 0, 1016, 1018};
constexpr int kPositionPane = 3;
constexpr int kSizePane = 4;
// What a status bar's pane keeps free on each side of its text: its border and a gap.
constexpr int kTextGap = 3;

class LargeFormSessionTest : public BuilderAppTest {
protected:
    void SetUp() override {
        path_ = scratch_.File("shop.zvf");
        {
            zvtest::ResourceFixture file(0xEFFE, "shop");
            zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Large", kLargeForm);
            form.Add(zvkind::Checkbox, {940, 980, 70, 20}, "Far");
            file.SaveAs(path_);
        }
        BuilderAppTest::SetUp();
        if (HasFatalFailure())
            return;
        session::PutInFront(Frame()->GetSafeHwnd());
    }
    void TearDown() override {
        if (HasFailure())
            session::PhotographScreen(
                "large-form-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-failed.png");
        if (Frame())
            session::LetGoOfFront(Frame()->GetSafeHwnd());
        BuilderAppTest::TearDown();
    }
    std::vector<std::string> Arguments() const override { return {path_}; }
    std::string Profile() const override {
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n";
    }

    CFormEditWnd* OpenLargeForm() {
        CZVDefaultWidget* form =
            OnlyDocument()->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form->Open();
        session::Settle();
        return form->FindFormWindow();
    }

    // The room that pane leaves its text: its rectangle less the control's border and gaps on
    // each side, and the width that text takes in the bar's font.
    int PaneRoom(int pane) const {
        RECT rect{};
        StatusBar().GetItemRect(pane, &rect);
        return rect.right - rect.left - 2 * kTextGap;
    }
    int TextWidth(const std::string& text) const {
        HWND bar = StatusBar().GetSafeHwnd();
        HDC dc = ::GetDC(bar);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(bar, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(bar, dc);
        return extent.cx;
    }
    CStatusBar& StatusBar() const {
        return *static_cast<CStatusBar*>(Frame()->GetDlgItem(AFX_IDW_STATUS_BAR));
    }

    std::string PaneText(int pane) const {
        CString text;
        StatusBar().GetPaneText(pane, text);
        return static_cast<const char*>(text);
    }

    FaultWatch faults_;
    std::string path_;
};

// The part of a scroll bar a person can drag: shown, with a range beyond its page.
bool Scrolls(HWND window, int bar) {
    SCROLLBARINFO shown{sizeof shown};
    SCROLLINFO info{sizeof info, SIF_ALL};
    if (!::GetScrollBarInfo(window, bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &shown) ||
        (shown.rgstate[0] & STATE_SYSTEM_INVISIBLE) || !::GetScrollInfo(window, bar, &info))
        return false;
    return info.nMax - info.nMin + 1 > static_cast<int>(info.nPage);
}

TEST_F(LargeFormSessionTest, TheMdiAreaScrollsToEveryPartOfTheFormsWindow) {
    CFormEditWnd* editor = OpenLargeForm();
    ASSERT_NE(nullptr, editor);
    HWND client = ::GetParent(editor->GetSafeHwnd());
    EXPECT_TRUE(Scrolls(client, SB_HORZ)) << "a horizontal scroll bar reaches the right part";
    EXPECT_TRUE(Scrolls(client, SB_VERT)) << "a vertical one the bottom";
    session::PhotographScreen("large-form-opened.png");

    // Scrolled to the end of both bars, as a person drags them, the window's right and bottom edges
    // and its close button lie inside the MDI area.
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{sizeof info, SIF_ALL};
        ::GetScrollInfo(client, bar, &info);
        const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessageA(client, message, MAKEWPARAM(SB_THUMBTRACK, info.nMax), 0);
        ::SendMessageA(client, message, MAKEWPARAM(SB_THUMBPOSITION, info.nMax), 0);
        ::SendMessageA(client, message, MAKEWPARAM(SB_BOTTOM, 0), 0);
    }
    session::Settle();
    RECT area{};
    ::GetClientRect(client, &area);
    RECT window{};
    ::GetWindowRect(editor->GetSafeHwnd(), &window);
    ::MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
    EXPECT_LE(window.right, area.right) << "the right edge is reached";
    EXPECT_LE(window.bottom, area.bottom) << "the bottom edge is reached";
    EXPECT_TRUE(Scrolls(client, SB_HORZ) && Scrolls(client, SB_VERT)) << "the bars scroll back too";
    EXPECT_EQ(CRect(0, 0, 1016, 1018), editor->GetForm()->GetRect()) << "a scroll moves no form";
    EXPECT_EQ("0, 0", PaneText(kPositionPane)) << "nor the place the status bar shows";
    session::PhotographScreen("large-form-scrolled.png");
    for (int bar : {SB_HORZ, SB_VERT})
        ::SendMessageA(client, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    session::Settle();
    ::GetWindowRect(editor->GetSafeHwnd(), &window);
    ::MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ(0, window.left) << "scrolled back, the window stands where the form does";
    EXPECT_EQ(0, window.top);

    ASSERT_EQ("1016 x 1018", PaneText(kSizePane));
    EXPECT_GE(PaneRoom(kSizePane), TextWidth("1016 x 1018")) << "the size pane shows the whole size";
    EXPECT_GE(PaneRoom(kSizePane), TextWidth("32767 x 32767")) << "and the size of any window";
    CZVProjDoc* document = OnlyDocument();
    EXPECT_FALSE(document->IsModified()) << "opening and scrolling change nothing";
    EXPECT_TRUE(faults_.Clean());
}

} // namespace
