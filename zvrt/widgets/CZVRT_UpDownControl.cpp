// Up-down controls.
#include "CZVRT_UpDownControl.h"

#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <algorithm>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::UpDown, CZVRT_UpDownControl);

namespace {

// The control keeps its range and position in 16 bits.
constexpr long long kWidestBound = 32767;

} // namespace

CZVRT_UpDownControl::CZVRT_UpDownControl() {
    zvrt_init_common_controls(ICC_UPDOWN_CLASS);
}

CZVRT_AbstractWidget* CZVRT_UpDownControl::Clone() {
    auto* widget = new CZVRT_UpDownControl;
    widget->className_ = UPDOWN_CLASSA;
    return widget;
}

// The style is read with the settings, so the window is made with these additions.
bool CZVRT_UpDownControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    range_ = CRangeBounds(item_, UpDownGroup, Range);
    style_ |= WS_TABSTOP;
    if (style_ & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))
        style_ |= UDS_AUTOBUDDY;
    return true;
}

bool CZVRT_UpDownControl::Update(CZVRT_AbstractWidget*) {
    if ((firstRead_ || range_.Bound()) && range_.Complete())
        UpdateRange();
    held_ = zvrt_widget_read_integer(*this, valueExpression_, "Up Down Control Exception (update - Value)");
    SendMessageA(window_, UDM_SETPOS, 0, MAKELPARAM(LOWORD(held_), 0));
    firstRead_ = false;
    return true;
}

// Bounds beyond 16 bits are brought within them, and a range wider than 32767 steps is cut at
// its top.
void CZVRT_UpDownControl::UpdateRange() {
    long long maximum =
        zvrt_widget_read_integer(*this, range_.Maximum(), "Up Down Control Exception (update - RangeMax)");
    long long minimum =
        zvrt_widget_read_integer(*this, range_.Minimum(), "Up Down Control Exception (update - RangeMin)");
    if (maximum <= minimum)
        zvrt_assert_msg("Progress range is empty", ZVRT_SOURCE_FILE, __LINE__);
    maximum = std::min(maximum, kWidestBound);
    minimum = std::max(minimum, -kWidestBound);
    if (maximum - minimum > kWidestBound)
        maximum = minimum + kWidestBound;
    SendMessageA(window_, UDM_SETRANGE, 0,
                 MAKELPARAM(static_cast<WORD>(maximum), static_cast<WORD>(minimum)));
}

// The focus moves inside the write: a buddy edit that had it has been shown the new position
// already and writes it as it loses the focus, so what the object held before the move is taken
// first, and a refused move gives that back.
LRESULT CZVRT_UpDownControl::OnScroll(WPARAM wparam, HWND) {
    int position = static_cast<short>(HIWORD(wparam));
    if (position == held_)
        return 0;
    WriteChange([&] {
        ::SetFocus(window_);
        held_ = position;
        zvrt_widget_write_integer(*this, valueExpression_, position,
                                  "Up Down Control Exception (OnScroll - set value)");
        return true;
    });
    return 0;
}
