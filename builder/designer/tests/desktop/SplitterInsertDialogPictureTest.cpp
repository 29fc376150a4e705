// Leaves build/pictures/builder/splitter-insert-pane.png: the dialog that asks for a new splitter pane's
// cell, for a person to look at.
#include "SplitterInsertRowDialog.h"
#include "SplitterInsertRowDialogIds.h"
#include "DesignerFixture.h"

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
    dialog.DestroyWindow();
}
