/*
 * Shows a trackbar on a test form and checks both directions between its window and the integer
 * field level: the range, page, selection and position the window gets on showing, and the writes
 * that mouse and keyboard input cause. A test fills the gauge's fields and adds its widgets before
 * Show, since the window is set up from them there. Afterwards it sends messages to the window and
 * compares the window's own state with the gauge's counters of writes, ticks and clicks.
 */
#include "CZVRT_TrackbarControl.h"

#include "GaugeModel.h"
#include "PropertyIds.h"

#include <commctrl.h>

using namespace zvid;

namespace {

// A trackbar of level over the range, with click and change actions that count.
zvtest::Widget AddTrackbar(Gauge& gauge, int low, int high) {
    zvtest::Widget bar = gauge.Add(zvkind::Trackbar)
                             .Bind(Gauge::Field("level"))
                             .SetValue({Properties, TrackbarGroup, Range, RangeMin}, Gauge::Number(low))
                             .SetValue({Properties, TrackbarGroup, Range, RangeMax}, Gauge::Number(high));
    bar.Event(Mouse, OnClick).Call(Gauge::Calling("click"));
    bar.Event(General, OnChange).Call(Gauge::Calling("tick"));
    return bar;
}

// Packs the middle of the thumb as the lParam of a mouse message: a thumb from 20 to 30 across and
// 2 to 22 down gives (25, 12). It follows the current position, so it has to be taken before the
// drag begins.
LPARAM ThumbCentre(HWND bar) {
    RECT thumb = {};
    SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return MAKELPARAM((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2);
}

} // namespace

TEST(Trackbar, TheRangeGivesThePageSizeAndAMissingSelectionCoversTheRange) {
    // The expected page is a tenth of the range in whole numbers: 100 / 10 = 10, but 9 / 10 = 0.
    struct Case {
        int high;
        bool selection;
        LRESULT page, selectionStart, selectionEnd;
    } cases[] = {
        {100, false, 10, 0, 100},
        {9, false, 0, 0, 9},
        {100, true, 10, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high);
        Gauge gauge;
        gauge.Set("level", 7);
        gauge.Set("from", 20);
        gauge.Set("to", 40);
        zvtest::Widget bar = AddTrackbar(gauge, 0, c.high);
        // A trackbar keeps a selection only with TBS_ENABLESELRANGE, so the cases without
        // selection expressions need the style too.
        bar.SetInt({Properties, Window, Style}, WS_TABSTOP | TBS_ENABLESELRANGE);
        if (c.selection) {
            bar.SetValue({Properties, TrackbarGroup, Selection, RangeMin}, Gauge::Field("from"));
            bar.SetValue({Properties, TrackbarGroup, Selection, RangeMax}, Gauge::Field("to"));
        }
        gauge.Show();
        HWND window = gauge.Window(0);
        EXPECT_EQ(c.page, SendMessageA(window, TBM_GETPAGESIZE, 0, 0));
        EXPECT_EQ(c.high, SendMessageA(window, TBM_GETRANGEMAX, 0, 0));
        EXPECT_EQ(c.selectionStart, SendMessageA(window, TBM_GETSELSTART, 0, 0));
        EXPECT_EQ(c.selectionEnd, SendMessageA(window, TBM_GETSELEND, 0, 0));
        EXPECT_EQ(7, SendMessageA(window, TBM_GETPOS, 0, 0));
    }
}

TEST(Trackbar, DraggingTheThumbWritesOnceWhenTheMouseIsReleased) {
    Gauge gauge;
    gauge.Set("level", 10);
    AddTrackbar(gauge, 0, 100);
    gauge.Show();
    HWND bar = gauge.Window(0);
    LPARAM start = ThumbCentre(bar);
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, start);
    for (int step : {20, 40, 60})
        SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(LOWORD(start) + step, HIWORD(start)));
    // The thumb has moved by now, but the button is still down, so the field must be untouched.
    EXPECT_EQ(0, gauge.Writes("level"));
    EXPECT_NE(10, SendMessageA(bar, TBM_GETPOS, 0, 0));
    SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(LOWORD(start) + 60, HIWORD(start)));
    EXPECT_EQ(1, gauge.Writes("level"));
    // The position reached depends on the pixel width of the channel, so the field is compared
    // with the window and not with a fixed number.
    EXPECT_EQ(SendMessageA(bar, TBM_GETPOS, 0, 0), gauge.Get("level"));
    EXPECT_EQ(1, gauge.ticks);
    // The release itself is a click of the window, and the move runs the click actions too.
    EXPECT_EQ(2, gauge.clicks);
}

TEST(Trackbar, AKeyMovesAndWritesOnceAndAMoveBackToTheValueReadWritesNothing) {
    Gauge gauge;
    gauge.Set("level", 10);
    AddTrackbar(gauge, 0, 100);
    gauge.Add(zvkind::Trackbar, {10, 50, 200, 30})
        .Bind(Gauge::Field("level"))
        .SetValue({Properties, TrackbarGroup, Range, RangeMin}, Gauge::Number(0))
        .SetValue({Properties, TrackbarGroup, Range, RangeMax}, Gauge::Number(100));
    gauge.Show();
    HWND bar = gauge.Window(0);
    // The key moves the position by one, from 10 to 11, and its release ends the tracking.
    SendMessageA(bar, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageA(bar, WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(11, gauge.Get("level"));
    EXPECT_EQ(1, gauge.Writes("level"));
    EXPECT_EQ(1, gauge.clicks);
    EXPECT_EQ(11, SendMessageA(gauge.Window(1), TBM_GETPOS, 0, 0));
    // Ends a tracking that moved nothing: the position is still the 11 last read, so the count of
    // writes stays at 1.
    gauge.shown->HandleMessage(WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(1, gauge.Writes("level"));
}
