/*
 * Checks the range, the stepping and the buddy of an up-down control whose bounds are fields of
 * the program. Showing the form reads the bounds and the value into the window, and a step writes
 * the value back and refreshes the other widgets on the form. The tests read the outcome from the
 * window by UDM_ messages, from the buddy's text, or from the boxes caught by a hook set before
 * Show.
 */
#include "CZVRT_UpDownControl.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <commctrl.h>

using namespace zvid;
using zvtest::MessageBoxHook;

namespace {

zvtest::Widget AddUpDown(Gauge& gauge, const zvtest::Chain& low, const zvtest::Chain& high) {
    return gauge.Add(zvkind::UpDown, {10, 10, 20, 30})
        .Bind(Gauge::Field("level"))
        .SetValue({Properties, UpDownGroup, Range, RangeMin}, low)
        .SetValue({Properties, UpDownGroup, Range, RangeMax}, high);
}

std::pair<int, int> RangeOf(HWND updown) {
    int low = 0, high = 0;
    SendMessageA(updown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    return {low, high};
}

} // namespace

TEST(UpDown, BoundsAreBroughtWithinSixteenBits) {
    struct Case {
        // Neither bound may pass 32767 either way, and the two may lie at most 32767 apart. So
        // -100000 becomes -32767 and its high bound stops at -32767 + 32767 = 0, while 0 to 100000
        // becomes 0 to 32767. Equal bounds are kept but reported as empty.
        int low, high;
        std::pair<int, int> range;
        bool empty;
    } cases[] = {
        {-100000, 100000, {-32767, 0}, false},
        {0, 100000, {0, 32767}, false},
        {-5, 20, {-5, 20}, false},
        {5, 5, {5, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        Gauge gauge;
        gauge.Set("low", c.low);
        gauge.Set("high", c.high);
        AddUpDown(gauge, Gauge::Field("low"), Gauge::Field("high"));
        MessageBoxHook hook;
        hook.Answer(IDNO);
        gauge.Show();
        EXPECT_EQ(c.range, RangeOf(gauge.Window(0)));
        // Stops the test on a wrong count, so that the first text is not read from an empty list.
        ASSERT_EQ(c.empty ? 1u : 0u, hook.Texts().size());
        if (c.empty) {
            EXPECT_EQ(0u, hook.Texts()[0].find("Progress range is empty"));
        }
    }
}

TEST(UpDown, AStepWritesAndReadsTheFormAgainAndAStepPastTheLimitWritesNothing) {
    Gauge gauge;
    gauge.Set("level", 9);
    gauge.Set("low", 0);
    gauge.Set("high", 10);
    AddUpDown(gauge, Gauge::Field("low"), Gauge::Field("high"))
        .Event(General, OnChange)
        .Call(Gauge::Calling("tick"));
    AddUpDown(gauge, Gauge::Field("low"), Gauge::Field("high"));
    gauge.Show();
    HWND updown = gauge.Window(0);
    // The first press steps from 9 to the limit 10 and writes; the second finds the position at 10
    // and leaves it there, so one write and one tick remain.
    for (int press = 0; press < 2; ++press) {
        SendMessageA(updown, WM_KEYDOWN, VK_UP, 0);
        SendMessageA(updown, WM_KEYUP, VK_UP, 0);
    }
    EXPECT_EQ(10, gauge.Get("level"));
    EXPECT_EQ(1, gauge.Writes("level"));
    EXPECT_EQ(1, gauge.ticks);
    // UDM_GETPOS gives the position in the low word and an error flag in the high one.
    EXPECT_EQ(10, LOWORD(SendMessageA(gauge.Window(1), UDM_GETPOS, 0, 0)));
}

TEST(UpDown, AnUpDownAlignedToASideAttachesItselfToTheWindowBeforeIt) {
    Gauge gauge;
    gauge.Set("high", 10);
    gauge.Add(zvkind::Label, {10, 10, 60, 20});
    AddUpDown(gauge, Gauge::Field("low"), Gauge::Field("high"))
        .SetInt({Properties, Window, Style}, UDS_ALIGNRIGHT | UDS_SETBUDDYINT);
    gauge.Show();
    HWND updown = gauge.Window(1);
    EXPECT_EQ(gauge.Window(0), reinterpret_cast<HWND>(SendMessageA(updown, UDM_GETBUDDY, 0, 0)));
    EXPECT_TRUE(GetWindowLongA(updown, GWL_STYLE) & WS_TABSTOP);
}

// The window writes its own 16-bit position into its buddy with the digits grouped; a Java long is
// given to the buddy whole, grouped the same way.
TEST(UpDown, ALongIsGivenToItsBuddyWholeAndGroupedAsTheWindowGroupsItsOwn) {
    // The comma stands if the locale cannot be read; four characters are the longest separator
    // with its ending zero.
    char separator[4] = ",";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator);
    const std::string s = separator;
    struct Case {
        // 5000000000 needs more than 32 bits: cut to them it would show as 705032704. The last
        // case checks that the minus sign is not counted as a digit, which would give a separator
        // right after it.
        jlong value;
        std::string shown;
    } cases[] = {
        {5000000000, "5" + s + "000" + s + "000" + s + "000"},
        {-5000000000, "-5" + s + "000" + s + "000" + s + "000"},
        {-123, "-123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Gauge gauge;
        // The field has to exist in the class, as a long by its signature J, before the object can
        // be given a value for it.
        gauge.host.DefineClass("GAUGE").AddField("span", "J");
        gauge.host.SetFieldValue(gauge.object, "span", zvhost::MakeLong(c.value));
        gauge.Add(zvkind::Label, {10, 10, 120, 20});
        gauge.Add(zvkind::UpDown, {130, 10, 20, 20})
            .Bind({zvtest::Attribute("GAUGE", "span", "J")})
            .SetInt({Properties, Window, Style}, UDS_ALIGNRIGHT | UDS_SETBUDDYINT);
        gauge.Show();
        char text[64] = "";
        GetWindowTextA(gauge.Window(0), text, sizeof text);
        EXPECT_EQ(c.shown, text);
    }
}
