/*
 * Builds a design surface and a property sheet frame around a fixture form, and gives tests the
 * moves a user makes there. A test places widgets, creates their windows, selects some and
 * activates a page; Select passes the editor to the sheet, so the pages follow the selection. Most
 * helpers end by pumping the queue, so posted work is done before the test looks at the result.
 */
#include "SheetFixture.h"

#include "CDragData.h"
#include "CDragDropOperation.h"
#include "CEdit.h"
#include "CFormPanelWnd.h"
#include "CTwoTreePropPage.h"
#include "CWidgetSelection.h"
#include "TreeLabelTyping.h"

namespace pagestest {

SheetTest::SheetTest() : editor(&document, &form.Form()) {
    EXPECT_TRUE(editor.GetSurface()->CreateSurface(form.Surface()));
    editor.GetSurface()->MoveWindow(0, 0, 760, 560);
    frame = new CPropSheetFrame;
    EXPECT_TRUE(frame->Create(nullptr, "Properties", WS_POPUPWINDOW | WS_DLGFRAME, CRect(600, 40, 601, 41)));
    frame->ShowWindow(SW_SHOWNA);
}

SheetTest::~SheetTest() {
    // The frame deletes itself, and the sheet with it.
    frame->DestroyWindow();
    // The surface goes after the frame, so the pages never outlive the window they were working
    // on.
    editor.GetSurface()->DestroyWindow();
}

void SheetTest::CreateWidgetWindows() {
    form.Form().CreateChildWindows(editor.GetSurface()->GetSafeHwnd());
}

CWidgetSelection& SheetTest::Selection() {
    return *editor.GetSurface()->GetSelection();
}

void SheetTest::Select(const std::vector<CZVUsedWidget*>& widgets) {
    Selection().RemoveAll(false);
    for (CZVUsedWidget* widget : widgets)
        Selection().Add(widget, false, false);
    Sheet().UpdatePages(&editor);
    Pump();
}

std::vector<int> SheetTest::ShownPages() {
    std::vector<int> pages;
    // Tab positions are turned into page-array indices, because a tab's position depends on which
    // pages are shown.
    for (int i = 0; i < Sheet().GetPageCount(); ++i)
        pages.push_back(Sheet().IndexOfPage(Sheet().GetPage(i)));
    return pages;
}

std::string SheetTest::FrameCaption() const {
    char text[256] = "";
    ::GetWindowTextA(frame->GetSafeHwnd(), text, sizeof text);
    return text;
}

void SheetTest::Pump() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

void SheetTest::Activate(int page) {
    Sheet().SetActivePage(Sheet().GetPageIndex(Sheet().PageAt(page)));
    Pump();
}

void SheetTest::EditLabel(CTreeCtrl& tree, HTREEITEM item, const char* text) {
    tree.SelectItem(item);
    CEdit* edit = tree.EditLabel(item);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(nullptr, edit);
    edit->SetWindowText(text);
    tree.EndEditLabelNow(FALSE);
    Pump();
}

void SheetTest::TypeLabel(CTwoTreePropPage& page, int code, const char* text) {
    SelectCode(page, code);
    EXPECT_TRUE(zvtest::TypeTreeLabel(page.PropertyTree().GetSafeHwnd(), text,
                                      {&HandOnAsTheProgram, &PumpAsTheProgram}))
        << "F2 edits the label";
}

void SheetTest::PumpAsTheProgram() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        HandOnAsTheProgram(message);
}

void SheetTest::HandOnAsTheProgram(MSG& message) {
    // The windows' key handling gets the message first, and a message it consumes must not be
    // dispatched again. Plain Pump skips this step, so keys that a page handles before dispatch
    // need this route.
    if (CWnd::WalkPreTranslateTree(nullptr, &message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
}

void SheetTest::PressKey(CTreeCtrl& tree, UINT key) {
    tree.SendMessage(WM_KEYDOWN, key, 1);
    Pump();
}

HTREEITEM SheetTest::SelectCode(CTwoTreePropPage& page, int code) {
    HTREEITEM item = page.FindItemByCode(code);
    EXPECT_NE(nullptr, item) << "code " << code;
    page.PropertyTree().SelectItem(item);
    Pump();
    return item;
}

int SheetTest::ImageOf(CTreeCtrl& tree, HTREEITEM item) {
    int image = -1;
    int selected = -1;
    tree.GetItemImage(item, image, selected);
    return image;
}

void SheetTest::ChooseInList(CWnd& page, int id, int index) {
    HWND list = ::GetDlgItem(page.GetSafeHwnd(), id);
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notice a user's choice would cause
    // is sent by hand.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Pump();
}

int SheetTest::StateImageOf(CTreeCtrl& tree, HTREEITEM item) {
    // The state image index sits in bits 12 to 15 of the item state, so a masked state of 0x2000
    // gives 2.
    return static_cast<int>(tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
}

bool SheetTest::DragAndDrop(POINT screen, std::unique_ptr<CDragData> payload) {
    CDragDropOperation drag(std::move(payload));
    // The move comes first, as the drop is tried only where a target has accepted the payload.
    if (!drag.MoveTo(screen))
        return false;
    const bool dropped = drag.DropAt(screen);
    Pump();
    return dropped;
}

POINT SheetTest::CentreOf(CWnd& window) {
    RECT area;
    window.GetWindowRect(&area);
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

} // namespace pagestest
