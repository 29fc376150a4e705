/*
 * Checks a progress bar whose position and range come from a gauge object. Bounds may be literals
 * or bound fields, and the tests read the range and position back from the window itself. A
 * literal range is applied when the bar is made, a bound one again at each refresh. Faulty ranges
 * raise assertion boxes, which a hook answers and records, so it must exist before the form is
 * shown.
 */
#include "CZVRT_ProgressControl.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <commctrl.h>

#include <variant>

using namespace zvid;
using zvtest::MessageBoxHook;

namespace {

using Bound = std::variant<zvtest::Chain, zvtest::Literal>;

// The position is always bound to "level"; each bound may be a member chain or a literal, which is
// what the variant allows.
zvtest::Widget AddBar(Gauge& gauge, const Bound& minimum, const Bound& maximum) {
    return gauge.Add(zvkind::Progress)
        .Bind(Gauge::Field("level"))
        .SetValue({Properties, ProgressGroup, Range, RangeMin}, minimum)
        .SetValue({Properties, ProgressGroup, Range, RangeMax}, maximum);
}

std::pair<int, int> RangeOf(HWND bar) {
    PBRANGE range = {};
    // The message returns one limit and fills the structure with both, so the structure is what is
    // read.
    SendMessageA(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    return {range.iLow, range.iHigh};
}

} // namespace

TEST(Progress, LiteralBoundsAreSetOnceAndBoundOnesAtEveryRefresh) {
    struct Case {
        const char* name;
        Bound maximum;
        std::pair<int, int> afterRefresh;
    } cases[] = {
        // The range is spoiled between the refreshes: only a bound range puts it right again.
        {"literal", Gauge::Number(50), {3, 4}},
        {"bound", Gauge::Field("high"), {0, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gauge gauge;
        gauge.Set("level", 30);
        gauge.Set("high", 50);
        AddBar(gauge, Gauge::Number(0), c.maximum);
        WidgetTestForm& form = gauge.Show();
        HWND bar = gauge.Window(0);
        EXPECT_EQ(std::make_pair(0, 50), RangeOf(bar));
        EXPECT_EQ(30, SendMessageA(bar, PBM_GETPOS, 0, 0));
        SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(3, 4));
        gauge.Set("high", 80);
        // 4 lies inside both possible ranges, 3 to 4 and 0 to 80, so the control does not clip it
        // and the position check holds for either case.
        gauge.Set("level", 4);
        form.Refresh(nullptr, true);
        EXPECT_EQ(c.afterRefresh, RangeOf(bar));
        EXPECT_EQ(4, SendMessageA(bar, PBM_GETPOS, 0, 0));
    }
}

TEST(Progress, AnEmptyRangeIsAnAssertionAndIsSetAsRead) {
    Gauge gauge;
    gauge.Set("level", 5);
    // A minimum of 10 above a maximum of 0. Once the assertion is answered with No, the bar is
    // still made and gets the two numbers unswapped.
    AddBar(gauge, Gauge::Number(10), Gauge::Number(0));
    MessageBoxHook hook;
    hook.Answer(IDNO);
    gauge.Show();
    ASSERT_EQ(1u, hook.Texts().size());
    EXPECT_EQ(0u, hook.Texts()[0].find("Progress range is empty"));
    EXPECT_EQ(std::make_pair(10, 0), RangeOf(gauge.Window(0)));
}

TEST(Progress, AMissingBoundIsAnAssertionAndTheBarIsNotMade) {
    for (int missing : {RangeMin, RangeMax}) {
        SCOPED_TRACE(missing);
        Gauge gauge;
        zvtest::Widget bar = gauge.Add(zvkind::Progress).Bind(Gauge::Field("level"));
        // Sets the other bound, so that each pass lacks exactly one.
        int present = missing == RangeMin ? RangeMax : RangeMin;
        bar.SetValue({Properties, ProgressGroup, Range, present}, Gauge::Number(10));
        MessageBoxHook hook;
        hook.Answer(IDNO);
        // Builds the form directly in order to see Show fail.
        WidgetTestForm form(gauge.form.Item(), gauge.object);
        EXPECT_FALSE(form.Show());
        // The assertion comes first, then the form's own error box. The child object remains, but
        // without a window.
        ASSERT_EQ(2u, hook.Boxes().size());
        EXPECT_EQ(0u, hook.Texts()[0].find(missing == RangeMin ? "Progress range missed (min)"
                                                               : "Progress range missed (max)"));
        EXPECT_EQ("Error getting properties", hook.Boxes()[1].caption);
        EXPECT_EQ(nullptr, form.Child(0)->WindowHandle());
    }
}
