#include "CResourceLibrary.h"
#include "CZVRT_GTK_Control.h"
#include "CZVRT_WidgetsPanel.h"
#include "EmbeddedFormsModel.h"
#include "GridLayout.h"
#include "MessageBoxHook.h"

#include <gmock/gmock.h>

using gridlayout::AddCell;
using zvtest::MessageBoxHook;

namespace {

// Two columns (60 wide, then the rest) and one row, with form 3 in the second cell and form 2 in
// the first; a third cell shows the form of that number when one is given.
zvtest::Widget AddGrid(EmbeddedForms& forms, int thirdForm = 0) {
    zvtest::Widget grid = forms.Add(zvkind::SplittedArea, "grid", {10, 10, 300, 150});
    gridlayout::SetPanes(grid, {{10, 60}, {10, 100}}, {{10, 100}});
    AddCell(grid, 1, 0, 3);
    AddCell(grid, 0, 0, 2);
    if (thirdForm)
        AddCell(grid, 0, 0, thirdForm);
    return grid;
}

} // namespace

// The form is the one read back from the saved file: the cells written as the designer writes
// them survive the store and each shows its form in its own cell.
TEST(GridContainer, PlacesTheFormOfEachCellInItsCellAndLetsItsWidgetsReportToTheForm) {
    EmbeddedForms forms;
    AddGrid(forms);
    forms.Save();
    stobject* saved = zvrt_resource_library().FindForm("ACCOUNT", 1);
    ASSERT_NE(nullptr, saved);
    WidgetTestForm form(saved, forms.object);
    ASSERT_TRUE(form.Show());
    auto* grid = dynamic_cast<CZVRT_GTK_Control*>(form.Child(0));
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(2, grid->ChildCount());
    EXPECT_EQ(2, SendMessageA(grid->WindowHandle(), GTKM_GETCOLUMNCOUNT, 0, 0));

    auto* three = dynamic_cast<CZVRT_WidgetsPanel*>(grid->Child(0));
    auto* two = dynamic_cast<CZVRT_WidgetsPanel*>(grid->Child(1));
    ASSERT_TRUE(three && two);
    EXPECT_EQ("Three", three->Caption());
    EXPECT_EQ("Two", two->Caption());
    EXPECT_EQ(100, GetDlgCtrlID(three->WindowHandle()));
    // content from x 2: the first column is 60 wide, then the gap of 5
    EXPECT_EQ(2, PlacedIn(two->WindowHandle(), grid->WindowHandle()).left);
    EXPECT_EQ(67, PlacedIn(three->WindowHandle(), grid->WindowHandle()).left);
    EXPECT_EQ(300 - 2, PlacedIn(three->WindowHandle(), grid->WindowHandle()).right);

    ASSERT_EQ(1, two->ChildCount());
    HWND box = two->Child(0)->WindowHandle();
    EXPECT_EQ(two->WindowHandle(), GetParent(box));
    forms.Set("active", zvhost::MakeBoolean(true));
    form.Refresh(nullptr, true);
    EXPECT_EQ(BST_CHECKED, SendMessageA(box, BM_GETCHECK, 0, 0)) << "the grid reads its cells again";
}

// A cell whose form no file has is told once and stays empty; the other cells still show.
TEST(GridContainer, ACellWithoutItsFormIsReportedOnceAndTheOthersStillShow) {
    EmbeddedForms forms;
    AddGrid(forms, 9);
    forms.Save();
    MessageBoxHook hook;
    hook.Answer(IDNO);
    WidgetTestForm& form = forms.Show();
    auto* grid = dynamic_cast<CZVRT_GTK_Control*>(form.Child(0));
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(1u, hook.Texts().size());
    EXPECT_EQ(0u, hook.Texts()[0].find("Unknown form id used as tab page"));
    ASSERT_EQ(3, grid->ChildCount());
    EXPECT_NE(nullptr, grid->Child(0)->WindowHandle());
    EXPECT_NE(nullptr, grid->Child(1)->WindowHandle());
    EXPECT_EQ(nullptr, grid->Child(2)->WindowHandle());
}
