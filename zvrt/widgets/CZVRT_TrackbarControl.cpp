// Trackbars.
#include "CZVRT_TrackbarControl.h"

#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <commctrl.h>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::Trackbar, CZVRT_TrackbarControl);

CZVRT_TrackbarControl::CZVRT_TrackbarControl() {
    zvrt_init_common_controls(ICC_BAR_CLASSES);
}

CZVRT_AbstractWidget* CZVRT_TrackbarControl::Clone() {
    auto* widget = new CZVRT_TrackbarControl;
    widget->className_ = TRACKBAR_CLASSA;
    return widget;
}

bool CZVRT_TrackbarControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    range_ = CRangeBounds(item_, TrackbarGroup, Range);
    selection_ = CRangeBounds(item_, TrackbarGroup, Selection);
    return range_.Required("Trackbar range missed (min)", "Trackbar range missed (max)");
}

bool CZVRT_TrackbarControl::Update(CZVRT_AbstractWidget*) {
    std::int64_t low = 0;
    std::int64_t high = 0;
    if (firstRead_ || range_.Bound())
        UpdateRange(low, high);
    if (firstRead_ || selection_.AnyBound())
        UpdateSelection(low, high);
    std::int64_t value =
        zvrt_widget_read_integer(*this, valueExpression_, "Track Bar Control Exception (update - Value)");
    SendMessageA(window_, TBM_SETPOS, TRUE, zvrt_window_position(value, origin_));
    shown_ = static_cast<int>(SendMessageA(window_, TBM_GETPOS, 0, 0));
    firstRead_ = false;
    return true;
}

// Bounds beyond 32 bits are seen from the low one, and a range wider than the window's positions is
// cut at its top.
void CZVRT_TrackbarControl::UpdateRange(std::int64_t& low, std::int64_t& high) {
    high =
        zvrt_widget_read_integer(*this, range_.Maximum(), "Track Bar Control Exception (update - RangeMax)");
    low =
        zvrt_widget_read_integer(*this, range_.Minimum(), "Track Bar Control Exception (update - RangeMin)");
    if (high < low)
        zvrt_assert_msg("Trackbar range is empty", ZVRT_SOURCE_FILE, __LINE__);
    origin_ = zvrt_window_origin(low, high, INT32_MAX);
    int windowHigh = zvrt_window_position(high, origin_);
    int windowLow = zvrt_window_position(low, origin_);
    SendMessageA(window_, TBM_SETRANGEMAX, FALSE, windowHigh);
    SendMessageA(window_, TBM_SETRANGEMIN, TRUE, windowLow);
    long long page = (static_cast<long long>(windowHigh) - windowLow) / 10;
    SendMessageA(window_, TBM_SETPAGESIZE, 0, static_cast<LPARAM>(page));
}

// A selection bound that is not given takes the range bound read in the same refresh, or 0.
void CZVRT_TrackbarControl::UpdateSelection(std::int64_t low, std::int64_t high) {
    if (selection_.Minimum())
        low = zvrt_widget_read_integer(*this, selection_.Minimum(),
                                       "Track Bar Control Exception (update - Selection From)");
    if (selection_.Maximum())
        high = zvrt_widget_read_integer(*this, selection_.Maximum(),
                                        "Track Bar Control Exception (update - Selection To)");
    SendMessageA(window_, TBM_SETSELSTART, FALSE, zvrt_window_position(low, origin_));
    SendMessageA(window_, TBM_SETSELEND, TRUE, zvrt_window_position(high, origin_));
}

// Only the plain scroll codes count: while the thumb is dragged its position rides in the high word,
// so the move is written once, when tracking ends. A thumb that stays where it was shown writes
// nothing, also for a value beyond the range, which it shows at the range's end.
LRESULT CZVRT_TrackbarControl::OnScroll(WPARAM wparam, HWND) {
    if (wparam > TB_ENDTRACK)
        return 0;
    int position = static_cast<int>(SendMessageA(window_, TBM_GETPOS, 0, 0));
    if (position == shown_)
        return 0;
    bool taken = WriteChecked([&] {
        shown_ = position;
        zvrt_widget_write_integer(*this, valueExpression_, origin_ + position,
                                  "Track Bar Control Exception (OnScroll - set value)");
        return true;
    });
    if (!taken) {
        ::SetFocus(window_);
        return 0;
    }
    RunEvent(Mouse, OnClick);
    AfterValueStored();
    return 0;
}
