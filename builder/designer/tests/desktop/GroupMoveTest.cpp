// Moving several selected widgets with the mouse: the surface holds the capture, so the test
// posts the mouse's messages before the press.
#include "DesignerFixture.h"

#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside CRect for a failed comparison to print coordinates.
void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

struct Move {
    const char* what;
    // Client points of the mouse after the press at (110, 60). The first row travels 30 to the
    // left in all: B's left edge goes from 100 to 70, while A's would go from 10 to -20 and is
    // held at 0, its width kept.
    std::vector<POINT> moves;
    CRect a;
    CRect b;
};

TEST(GroupMove, EachWidgetStaysInsideTheFormAndAPressWithoutAMoveChangesNothing) {
    const Move cases[] = {
        {"past the left edge A stops at 0 while B moves on",
         {{95, 60}, {80, 60}},
         CRect(0, 10, 40, 30),
         CRect(70, 50, 130, 80)},
        {"a press released where it began", {}, CRect(10, 10, 50, 30), CRect(100, 50, 160, 80)},
    };
    for (const Move& c : cases) {
        SCOPED_TRACE(c.what);
        designertest::DesignerForm form;
        CZVUsedWidget* a = form.Place(zvkind::Checkbox, {10, 10, 40, 20}, "A");
        CZVUsedWidget* b = form.Place(zvkind::Checkbox, {100, 50, 60, 30}, "B");
        form.Form().SetRect(CRect(0, 0, 760, 560));
        CFormPanelWnd panel(nullptr, nullptr, &form.Form());
        ASSERT_TRUE(panel.CreateSurface(form.Surface()));
        panel.MoveWindow(0, 0, 760, 560);
        form.Form().CreateChildWindows(panel.GetSafeHwnd());
        panel.GetSelection()->Add(a, false, false);
        panel.GetSelection()->Add(b, false, false);

        for (POINT move : c.moves)
            panel.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(move.x, move.y));
        // Both rows release at x 80, so the row without moves also expects the release point alone
        // to shift nothing.
        panel.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(80, 60));
        // Sent, not posted: the press reaches the panel ahead of the queued messages, and the
        // checks run once it returns. The point lies inside B.
        panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(110, 60));

        EXPECT_EQ(c.a, a->GetRect());
        EXPECT_EQ(c.b, b->GetRect());
        EXPECT_EQ(2, panel.GetSelection()->GetCount());
        panel.DestroyWindow();
    }
}

} // namespace
