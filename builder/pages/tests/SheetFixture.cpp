#include "SheetFixture.h"

#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"

namespace pagestest {

SheetTest::SheetTest() : editor(nullptr, &form.Form()) {
    EXPECT_TRUE(editor.GetSurface()->CreateSurface(form.Surface()));
    editor.GetSurface()->MoveWindow(0, 0, 760, 560);
    frame = new CPropSheetFrame;
    EXPECT_TRUE(frame->Create(nullptr, "Properties", WS_POPUPWINDOW | WS_DLGFRAME, CRect(600, 40, 601, 41)));
    frame->ShowWindow(SW_SHOWNA);
}

SheetTest::~SheetTest() {
    // The frame deletes itself, and the sheet with it.
    frame->DestroyWindow();
    editor.GetSurface()->DestroyWindow();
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

} // namespace pagestest
