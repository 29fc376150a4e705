// Up-down controls.
#include "CZVRT_UpDownControl.h"

#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::UpDown, CZVRT_UpDownControl);

namespace {

// The control keeps its range and position in 16 bits.
constexpr std::int64_t kWidestBound = 32767;

char ThousandSeparator() {
    char separator[4] = "";
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator) > 1
               ? separator[0]
               : ',';
}

// A value's text as the window writes its own position into its buddy: decimal, its digits grouped
// in threes unless the separator is 0.
std::string BuddyText(std::int64_t value, char separator) {
    std::string text = std::to_string(value);
    const std::size_t first = value < 0 ? 1 : 0;
    if (separator)
        for (std::size_t at = text.size(); at > first + 3;)
            text.insert(at -= 3, 1, separator);
    return text;
}

bool IsListBox(HWND window) {
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) && lstrcmpiA(name, "ListBox") == 0;
}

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
    long_ = zvrt_is_java_long(valueExpression_);
    style_ |= WS_TABSTOP;
    if (style_ & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))
        style_ |= UDS_AUTOBUDDY;
    return true;
}

bool CZVRT_UpDownControl::Update(CZVRT_AbstractWidget*) {
    if ((firstRead_ || range_.Bound()) && range_.Complete())
        UpdateRange();
    held_ = zvrt_widget_read_integer(*this, valueExpression_, "Up Down Control Exception (update - Value)");
    if (long_)
        ShowLong();
    else
        SendMessageA(window_, UDM_SETPOS, 0, MAKELPARAM(LOWORD(held_), 0));
    firstRead_ = false;
    return true;
}

// Bounds beyond 16 bits are brought within them, and a range wider than 32767 steps is cut at
// its top. A long's bounds beyond them are seen from the low one, so its steps keep their direction.
void CZVRT_UpDownControl::UpdateRange() {
    std::int64_t maximum =
        zvrt_widget_read_integer(*this, range_.Maximum(), "Up Down Control Exception (update - RangeMax)");
    std::int64_t minimum =
        zvrt_widget_read_integer(*this, range_.Minimum(), "Up Down Control Exception (update - RangeMin)");
    if (maximum <= minimum)
        zvrt_assert_msg("Progress range is empty", ZVRT_SOURCE_FILE, __LINE__);
    low_ = minimum;
    high_ = maximum;
    origin_ = long_ ? zvrt_window_origin(minimum, maximum, kWidestBound) : 0;
    maximum = zvrt_window_position(maximum, origin_);
    minimum = zvrt_window_position(minimum, origin_);
    maximum = std::min(maximum, kWidestBound);
    minimum = std::max(minimum, -kWidestBound);
    if (maximum - minimum > kWidestBound)
        maximum = minimum + kWidestBound;
    SendMessageA(window_, UDM_SETRANGE, 0,
                 MAKELPARAM(static_cast<WORD>(maximum), static_cast<WORD>(minimum)));
}

// The focus moves inside the write: a buddy edit that had it has been shown the new position
// already and writes it as it loses the focus, so what the object held before the move is taken
// first, and a refused move gives that back. A long's step was made on the notification before
// this one; the buddy, into which the window has just written its own position, is given the whole
// value back.
LRESULT CZVRT_UpDownControl::OnScroll(WPARAM wparam, HWND) {
    if (long_) {
        ShowLong();
        return 0;
    }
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

// The window shows the nearest position it has; the buddy, the whole value, as the window would
// write its own position there.
void CZVRT_UpDownControl::ShowLong() {
    int low = 0, high = 0;
    SendMessageA(window_, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    int position = std::clamp(zvrt_window_position(held_, origin_), std::min(low, high), std::max(low, high));
    SendMessageA(window_, UDM_SETPOS, 0, MAKELPARAM(LOWORD(position), 0));
    HWND buddy = reinterpret_cast<HWND>(SendMessageA(window_, UDM_GETBUDDY, 0, 0));
    DWORD style = static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE));
    if (!(style & UDS_SETBUDDYINT) || !buddy || IsListBox(buddy))
        return;
    char separator = (style & UDS_NOTHOUSANDS) ? '\0' : ThousandSeparator();
    SetWindowTextA(buddy, BuddyText(held_, separator).c_str());
}

// The window is kept from moving its own position (a dialog form does not hand the answer back, so
// the step it is offered becomes none as well): the widget steps the long from the value the object
// holds once a buddy edit that had the focus has written its own, and a step past a bound or past the
// long's own range writes nothing.
LRESULT CZVRT_UpDownControl::OnNotify(int, NMHDR* header) {
    if (!long_ || !header || header->code != UDN_DELTAPOS)
        return 0;
    auto* step = reinterpret_cast<NMUPDOWN*>(header);
    const int delta = step->iDelta;
    step->iDelta = 0;
    ::SetFocus(window_);
    StepLong(delta);
    return TRUE;
}

void CZVRT_UpDownControl::StepLong(int delta) {
    std::int64_t stepped = 0;
    if (__builtin_add_overflow(held_, static_cast<std::int64_t>(delta), &stepped) || stepped == held_)
        return;
    if (range_.Complete() && (stepped < low_ || stepped > high_))
        return;
    WriteChange([&] {
        held_ = stepped;
        zvrt_widget_write_integer(*this, valueExpression_, held_,
                                  "Up Down Control Exception (OnScroll - set value)");
        return true;
    });
}
