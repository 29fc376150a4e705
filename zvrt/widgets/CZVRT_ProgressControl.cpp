// Progress bars.
#include "CZVRT_ProgressControl.h"

#include "CWidgetServer.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <climits>
#include <cstdint>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::Progress, CZVRT_ProgressControl);

CZVRT_ProgressControl::CZVRT_ProgressControl() {
    zvrt_init_common_controls(ICC_PROGRESS_CLASS);
}

CZVRT_AbstractWidget* CZVRT_ProgressControl::Clone() {
    auto* widget = new CZVRT_ProgressControl;
    widget->className_ = PROGRESS_CLASSA;
    return widget;
}

bool CZVRT_ProgressControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    range_ = CRangeBounds(item_, ProgressGroup, Range);
    return range_.Required("Progress range missed (min)", "Progress range missed (max)");
}

// The range message carries each bound of an int in 16 bits. A Java long's range is given whole to
// the window, from the low bound when a bound lies beyond the window's 32 bits, so that the bar shows
// where the value lies in it; a value beyond the range is shown at the end it lies beyond, not as
// its low bits.
bool CZVRT_ProgressControl::Update(CZVRT_AbstractWidget*) {
    if (firstRead_ || range_.Bound()) {
        std::int64_t maximum = zvrt_widget_read_integer(*this, range_.Maximum(),
                                                        "Progress Control Exception (update - RangeMax)");
        std::int64_t minimum = zvrt_widget_read_integer(*this, range_.Minimum(),
                                                        "Progress Control Exception (update - RangeMin)");
        if (maximum < minimum)
            zvrt_assert_msg("Progress range is empty", ZVRT_SOURCE_FILE, __LINE__);
        SetRange(minimum, maximum);
        SendMessageA(window_, PBM_SETSTEP, 1, 0);
    }
    std::int64_t value =
        zvrt_widget_read_integer(*this, valueExpression_, "Progress Control Exception (update - Value)");
    SendMessageA(window_, PBM_SETPOS, static_cast<WPARAM>(zvrt_window_position(value, origin_)), 0);
    firstRead_ = false;
    return true;
}

void CZVRT_ProgressControl::SetRange(std::int64_t minimum, std::int64_t maximum) {
    if (!zvrt_is_java_long(range_.Minimum()) && !zvrt_is_java_long(range_.Maximum())) {
        SendMessageA(window_, PBM_SETRANGE, 0,
                     MAKELPARAM(static_cast<WORD>(minimum), static_cast<WORD>(maximum)));
        return;
    }
    origin_ = zvrt_window_origin(minimum, maximum, INT32_MAX);
    SendMessageA(window_, PBM_SETRANGE32, static_cast<WPARAM>(zvrt_window_position(minimum, origin_)),
                 static_cast<LPARAM>(zvrt_window_position(maximum, origin_)));
}
