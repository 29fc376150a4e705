// A form opened in the running builder: the self-check shows the placed widget that failed as the
// only selected one, an editor window that cannot be made leaves nothing behind, and the editor
// window opens where the form stands.
#include "EditorAppFixture.h"

#include "AfxIds.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "FormEditorIds.h"
#include "IBAppResource.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvtest::Attribute;
using zvtest::Chain;

void FillNameAndGone(zvtest::Widget customer) {
    customer.Add(zvkind::EditStr, {100, 10, 180, 21}, "Name")
        .Bind(Chain{Attribute("CUSTOMER", "name", "STRING")});
    customer.Add(zvkind::EditStr, {100, 40, 180, 21}, "Gone")
        .Bind(Chain{Attribute("CUSTOMER", "removed", "STRING")});
}

// Shift as GetKeyState reads it on this thread.
void HoldShift(bool held) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = held ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

TEST_F(EditorAppTest, TheSelfCheckLeavesTheFailedWidgetAsTheOnlySelectedOne) {
    CFormEditWnd* editor = OpenCustomerForm(FillNameAndGone);
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* name = Captioned("Name");
    CZVUsedWidget* gone = Captioned("Gone");
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, gone);
    CWidgetSelection* selection = editor->GetSurface()->GetSelection();
    const struct {
        const char* what;
        std::vector<CZVUsedWidget*> selected;
        bool shift;
    } cases[] = {
        {"the failed widget was selected", {gone}, false},
        {"another widget was selected and Shift is held", {name}, true},
        {"both were selected", {name, gone}, false},
        {"nothing was selected", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        selection->RemoveAll(true);
        for (CZVUsedWidget* widget : c.selected)
            selection->Add(widget, false, true);
        boxes_->Clear();
        HoldShift(c.shift);
        Command(ID_SELF_CHECK);
        HoldShift(false);
        ASSERT_EQ(1u, boxes_->Boxes().size());
        EXPECT_NE(std::string::npos, boxes_->Boxes()[0].text.find("\"removed\"")) << boxes_->Boxes()[0].text;
        EXPECT_EQ(std::vector<CZVUsedWidget*>{gone}, selection->GetWidgets());
    }
}

// A surface class of the same name that refuses its windows stands for a surface that cannot be
// made.
LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCCREATE ? FALSE : ::DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(EditorAppTest, AFormWindowThatCannotBeMadeLeavesNoEditorAndTheFormOpensLater) {
    ASSERT_NE(nullptr, OpenCustomerFile(FillNameAndGone));
    WNDCLASSA refusing{};
    refusing.lpfnWndProc = &RefuseCreation;
    refusing.hInstance = ::GetModuleHandleA(nullptr);
    refusing.lpszClassName = "ZvFormPanel";
    ASSERT_NE(0, ::RegisterClassA(&refusing));

    form->Open();
    Pump();

    EXPECT_EQ(1, BoxesSaying("Cannot create form window"));
    EXPECT_EQ(nullptr, form->FindFormWindow());
    EXPECT_TRUE(document->FormWindows().empty()) << "no editor is left half made";
    EXPECT_EQ(2u, form->GetChildren().size()) << "the widgets are read all the same";

    ASSERT_TRUE(::UnregisterClassA("ZvFormPanel", ::GetModuleHandleA(nullptr)));
    form->Open();
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(1u, document->FormWindows().size());
    for (CZVUsedWidget* widget : form->GetChildren())
        EXPECT_TRUE(widget->GetWindow() &&
                    ::GetParent(widget->GetWindow()) == editor->GetSurface()->GetSafeHwnd());
    EXPECT_EQ(1, BoxesSaying("Cannot create form window"));
}

// The window's rectangle in its parent's client area, where a form's place counts from.
CRect PlaceOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, ::GetParent(window.GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Left, top, width and height of an item's rectangle.
std::vector<int> StoredRect(stobject* item) {
    std::vector<int> rect;
    for (int side : {zvid::X, zvid::Y, zvid::Width, zvid::Height})
        rect.push_back(PropertyServer::GetPropIntDef(PropertyServer::GetProp2(item, zvid::Size, side), -1));
    return rect;
}

// The rectangles of the form and of its first widget in the file as saved.
std::vector<std::vector<int>> SavedRects(const CString& path) {
    zvbase* saved = zvf_open_base(path);
    stobject* form = saved ? zvf_get_form(saved, "CUSTOMER", 1) : nullptr;
    stobject* children = form ? PropertyServer::GetProp(form, zvid::Children) : nullptr;
    std::vector<std::vector<int>> rects;
    if (form)
        rects.push_back(StoredRect(form));
    if (children && zvf_get_children_count(children) > 0)
        rects.push_back(StoredRect(zvf_item_by_position(children, zvf_get_first_prop_position(children))));
    if (saved)
        zvf_close_base(saved);
    return rects;
}

void FillName(zvtest::Widget customer) {
    customer.Add(zvkind::Label, {20, 30, 80, 20}, "Name");
}

TEST_F(EditorAppTest, AFormOpensWhereItStandsUnchangedAndTheUsersMoveStillPlacesIt) {
    ASSERT_NE(nullptr, OpenCustomerFile(FillName, {12, 8, 360, 240}));
    CZVProjView* list = ViewOf(document);
    ASSERT_NE(nullptr, list);
    list->GetListCtrl().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->GetListCtrl().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor) << "Enter on the form's row opens it";
    CRect client;
    editor->GetClientRect(&client);
    EXPECT_EQ(CPoint(12, 8), PlaceOf(*editor).TopLeft());
    EXPECT_EQ(CSize(360, 240), client.Size());
    EXPECT_EQ((std::vector<int>{12, 8, 360, 240}), StoredRect(form->GetNode()));
    EXPECT_FALSE(document->IsModified()) << "opening a form changes nothing";

    CZVUsedWidget* name = Captioned("Name");
    ASSERT_NE(nullptr, name);
    ::PostMessageA(name->GetWindow(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ::SendMessageA(name->GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    editor->GetSurface()->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    Pump();
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ((std::vector<std::vector<int>>{{12, 8, 360, 240}, {21, 30, 80, 20}}),
              SavedRects(document->GetPathName()))
        << "the moved widget is saved, the form where it stood";

    // The Window menu's Cascade moves the editor window as the user's drag of its caption does.
    Command(ID_WINDOW_CASCADE);
    const CRect moved = PlaceOf(*editor);
    editor->GetClientRect(&client);
    EXPECT_NE(CPoint(12, 8), moved.TopLeft()) << "the window moved";
    EXPECT_EQ((std::vector<int>{moved.left, moved.top, client.Width(), client.Height()}),
              StoredRect(form->GetNode()))
        << "the form stands where the user put its window";
}

// Enter on the form's row of the forms list, as the user opens it; the form's editor window.
CFormEditWnd* OpenFromTheList(CZVProjView* list, CZVDefaultWidget* form) {
    list->GetListCtrl().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->GetListCtrl().SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    return form->FindFormWindow();
}

// A form wider than any window may be made shows clipped in its window and keeps its rectangle
// through looking, maximising and restoring; the user's resizing of the window is what changes it.
TEST_F(EditorAppTest, AFormWiderThanItsWindowKeepsItsRectangleUntilTheUserResizesTheWindow) {
    const int wide = ::GetSystemMetrics(SM_CXMAXTRACK) + 40;
    ASSERT_NE(nullptr, OpenCustomerFile(FillName, {12, 8, wide, 300}));
    CFormEditWnd* editor = OpenFromTheList(ViewOf(document), form);
    Pump();
    ASSERT_NE(nullptr, editor);
    CRect client;
    editor->GetClientRect(&client);
    ASSERT_LT(client.Width(), wide) << "the window is kept within the largest size a window may have";
    CRect surface;
    editor->GetSurface()->GetClientRect(&surface);
    EXPECT_EQ(client.Size(), surface.Size()) << "the surface shows the form clipped";
    EXPECT_EQ((std::vector<int>{12, 8, wide, 300}), StoredRect(form->GetNode()));
    EXPECT_FALSE(document->IsModified()) << "looking at a form changes nothing";

    for (WPARAM command : {SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE, SC_RESTORE}) {
        editor->SendMessage(WM_SYSCOMMAND, command);
        Pump();
    }
    EXPECT_EQ((std::vector<int>{12, 8, wide, 300}), StoredRect(form->GetNode()));
    EXPECT_FALSE(document->IsModified()) << "nor does maximising, minimising and restoring its window";
    Command(ID_CLOSE_FORM);
    EXPECT_EQ(nullptr, form->FindFormWindow());
    EXPECT_FALSE(document->IsModified()) << "closed untouched";

    editor = OpenFromTheList(ViewOf(document), form);
    Pump();
    ASSERT_NE(nullptr, editor);

    // The user arranges the windows with the Window menu's Tile.
    Command(ID_WINDOW_TILE_VERT);
    editor->GetClientRect(&client);
    ASSERT_LT(client.Width(), surface.Width()) << "the user's arranging made the window narrower";
    const CRect place = PlaceOf(*editor);
    EXPECT_EQ((std::vector<int>{place.left, place.top, client.Width(), client.Height()}),
              StoredRect(form->GetNode()));
    EXPECT_TRUE(document->IsModified());
}

} // namespace
