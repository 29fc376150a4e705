// Leaves build/pictures/builder/splitter-insert-pane.png: the dialog that asks for a new splitter pane's
// cell, for a person to look at: its position fields and the list of the pane's tabs show their
// texts.
#include "SplitterInsertRowDialog.h"
#include "SplitterInsertRowDialogIds.h"
#include "DesignerFixture.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

TEST(SplitterInsertDialogPicture, ThePaneDialogIsPhotographed) {
    SplitterInsertPaneDialog dialog(nullptr);
    dialog.SetRowRange(0, 4);
    dialog.SetColumnRange(0, 2);
    ASSERT_TRUE(dialog.Create(IDD_SPLITTER_INSERT_PANE, nullptr));
    dialog.SetDlgItemInt(IDC_ROW_POSITION, 1);
    dialog.SetDlgItemInt(IDC_COLUMN_POSITION, 2);
    ::SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_PANE_TABS, LB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>("CUSTOMER (1)"));
    ::SetWindowPos(dialog.GetSafeHwnd(), nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(designertest::PhotographWindow(dialog.GetSafeHwnd(), "splitter-insert-pane.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(dialog.GetSafeHwnd()));
    for (int id : {IDC_ROW_POSITION, IDC_COLUMN_POSITION, IDC_PANE_TABS}) {
        SCOPED_TRACE(id);
        HWND control = ::GetDlgItem(dialog.GetSafeHwnd(), id);
        EXPECT_TRUE(::IsWindowVisible(control));
        EXPECT_GT(picture.Count(zvtest::ScreenRect(control), ::GetSysColor(COLOR_WINDOWTEXT)), 0)
            << "no text drawn";
    }
    dialog.DestroyWindow();
}
