#include "CZVRT_WidgetsPanel.h"

#include "EmbeddedFormsModel.h"

#include <gmock/gmock.h>

// Form 5 stands at (120, 90) on a window of its own; in the panel it takes the panel's place and
// size beside the form's own Name edit, and its check box lies inside the panel.
TEST(WidgetsPanel, ShowsItsFormInsideThePanelsRectangle) {
    EmbeddedForms forms;
    forms.fixture.AddForm("ACCOUNT", 5, "Five", {120, 90, 200, 120})
        .Add(zvkind::Checkbox, {5, 5, 100, 20}, "Five")
        .Bind(Account::Field("active", "Z"));
    forms.Add(zvkind::EditStr, "", {10, 10, 100, 22}).Bind(Account::Field("label", "Ljava/lang/String;"));
    zvtest::Widget panel = forms.Add(zvkind::WidgetsPanel, "panel", {50, 60, 150, 80});
    itemlayout::AddInt(panel.Item(), zvid::FormGroup, 5);
    forms.Save();
    WidgetTestForm& form = forms.Show();
    auto* shown = dynamic_cast<CZVRT_WidgetsPanel*>(form.Child(1));
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->WindowHandle());
    EXPECT_EQ("Five", shown->Caption());
    RECT placed = PlacedIn(shown->WindowHandle(), form.WindowHandle());
    EXPECT_EQ(50, placed.left);
    EXPECT_EQ(60, placed.top);
    EXPECT_EQ(200, placed.right);
    EXPECT_EQ(140, placed.bottom);
    ASSERT_EQ(1, shown->ChildCount());
    RECT box = PlacedIn(shown->Child(0)->WindowHandle(), shown->WindowHandle());
    EXPECT_EQ(5, box.left);
    EXPECT_EQ(5, box.top);
}
