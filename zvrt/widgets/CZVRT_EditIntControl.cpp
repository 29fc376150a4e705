// Integer edits.
#include "CZVRT_EditIntControl.h"

#include "CWidgetServer.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "WholeIntegers.h"
#include "WindowHelpers.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::EditInt, CZVRT_EditIntControl);

namespace {

constexpr int kTextCapacity = 31;

bool InRange(char c, char low, char high) {
    return c >= low && c <= high;
}

} // namespace

// Base 10, and any base outside 2 to 16, gives signed decimal. For the others the value becomes
// unsigned, so that -1 in base 16 with 32 bits is masked to 4294967295 and comes out as FFFFFFFF.
std::string zvrt_int_text(std::int64_t value, int base, int bits) {
    if (base == 10 || base < 2 || base > 16)
        return std::to_string(value);
    static const char digits[] = "0123456789ABCDEF";
    auto rest = static_cast<std::uint64_t>(value);
    // The mask drops the sign bits that widening to 64 bits added. It is skipped for 64 bits,
    // where a shift by the full width would be undefined.
    if (bits < 64)
        rest &= (std::uint64_t(1) << bits) - 1;
    std::string text;
    // Digits come out lowest first, hence the insertion at the front. The test stands at the end
    // so that 0 still gives one digit, "0".
    do {
        text.insert(text.begin(), digits[rest % static_cast<unsigned>(base)]);
        rest /= static_cast<unsigned>(base);
    } while (rest != 0);
    return text;
}

bool zvrt_int_char_fits(char c, int base, bool atStart) {
    switch (base) {
    case 2:
        return InRange(c, '0', '1');
    case 8:
        return InRange(c, '0', '7');
    case 16:
        return InRange(c, '0', '9') || InRange(c, 'A', 'F') || InRange(c, 'a', 'f');
    case 10:
        // A sign fits only where it would become the first character. The other filtered bases
        // take none, as they show the value's bits unsigned.
        return InRange(c, '0', '9') || ((c == '+' || c == '-') && atStart);
    default:
        // Bases without a case of their own, such as 3 or 12, have no filter at all.
        return true;
    }
}

CZVRT_AbstractWidget* CZVRT_EditIntControl::Clone() {
    auto* widget = new CZVRT_EditIntControl;
    widget->className_ = "Edit";
    return widget;
}

// A base the program cannot mean (outside 2 to 16) is taken as 10.
bool CZVRT_EditIntControl::GetProperties() {
    if (!CZVRT_EditControl::GetProperties())
        return false;
    stobject* base = ItemAt({Properties, EditIntGroup, Base});
    base_ = base ? GetPropInt(base) : 10;
    if (base_ < 2 || base_ > 16)
        base_ = 10;
    // Decides through Bits() whether the value is shown and read back as 64 or 32 bits, so it must
    // be set before the first Update.
    long_ = zvrt_is_java_long(valueExpression_);
    return true;
}

bool CZVRT_EditIntControl::Create(HWND parentWindow, int controlId) {
    if (!CZVRT_EditControl::Create(parentWindow, controlId))
        return false;
    // The window must exist before it can be subclassed. The procedure replaced here is kept,
    // because FilterProc passes on to it every message it does not swallow.
    filterPreviousProc_ = zvrt_subclass_window(window_, &CZVRT_EditIntControl::FilterProc);
    return true;
}

LRESULT CALLBACK CZVRT_EditIntControl::FilterProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* widget = dynamic_cast<CZVRT_EditIntControl*>(FromWindow(window));
    if (!widget)
        return 1;
    WNDPROC previous = widget->filterPreviousProc_;
    // Codes below 32 are control characters, such as Backspace (8), and pass unfiltered so that
    // editing keys go on working. A refused character is swallowed by returning without calling
    // the previous procedure.
    if (message == WM_CHAR && wparam >= 32 && !widget->AcceptsChar(zvrt_typed_char(wparam))) {
        zvrt_refuse_beep();
        return 0;
    }
    return zvrt_call_previous(previous, window, message, wparam, lparam);
}

bool CZVRT_EditIntControl::AcceptsChar(char character) const {
    DWORD start = 0;
    SendMessageA(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    // A selection that starts at 0 will be replaced from the beginning, or the caret stands there,
    // so the typed character becomes the first one and may be a sign.
    return zvrt_int_char_fits(character, base_, zvrt_window_text_length(window_) == 0 || start == 0);
}

namespace {

const CZVRT_EditControl::RangeTexts& IntRangeTexts() {
    static const CZVRT_EditControl::RangeTexts texts = {
        "Edit Integer Exception (check range - MaxValue)",
        "Edit Integer Control Exception (check range - MinValue)",
        "Edit Integer Control Exception (check range - Error Message)", "Integer value is out of range"};
    return texts;
}

} // namespace

// A long is read as the whole cell that the program answers; an int, as its 32 bits with their sign.
void CZVRT_EditIntControl::ReadHeld() {
    value_ = zvrt_get_whole_integer(object_, valueExpression_);
    if (zvrt_exception_pending())
        ReportException("Edit Integer Exception (update)");
}

bool CZVRT_EditIntControl::Update(CZVRT_AbstractWidget*) {
    // Showing the object's value anew ends any verdict on a text the user gave before.
    verdict_ = RangeVerdict::None;
    ReadHeld();
    ShowText(zvrt_int_text(value_, base_, Bits()));
    return true;
}

// Other bases show a value as its bits unsigned, so they read it back the same way: a negative
// value shown as FFFFFFFF is written back as -1, not refused.
bool zvrt_int_from_text(const std::string& text, int base, std::int64_t& value, int bits) {
    // The conversion functions set errno on failure but do not clear it on success, so an old
    // ERANGE would make a good number look too large.
    errno = 0;
    if (base == 10) {
        long long result = std::strtoll(text.c_str(), nullptr, 10);
        // In 32 bits 3000000000 converts without error but lies above INT32_MAX and is refused; in
        // 64 bits it is taken.
        if (errno == ERANGE || (bits < 64 && (result < INT32_MIN || result > INT32_MAX)))
            return false;
        value = result;
        return true;
    }
    unsigned long long result = std::strtoull(text.c_str(), nullptr, base);
    // strtoull accepts a minus sign and negates the result, so the sign is looked for in the text
    // itself. In base 16 with 32 bits, 100000000 is one above UINT32_MAX and is refused.
    if (errno == ERANGE || (bits < 64 && result > UINT32_MAX) || text.find('-') != std::string::npos)
        return false;
    // The step through 32 bits restores the sign: 4294967295 becomes -1 before it is widened to 64
    // bits.
    value = bits < 64 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(result))
                      : static_cast<std::int64_t>(result);
    return true;
}

// A number outside the range, or one the field cannot hold, stays in the field for the user to
// mend, is refused as out of range and never reaches the object.
void CZVRT_EditIntControl::WriteValue() {
    std::int64_t result = 0;
    modified_ = false;
    verdict_ = RangeVerdict::None;
    if (Untouched())
        return;
    // Nothing is marked here: value_ keeps the object's value, and the refused verdict makes the
    // next Validate report the text.
    if (!zvrt_int_from_text(WindowText(kTextCapacity), base_, result, Bits())) {
        errno = 0;
        verdict_ = RangeVerdict::Refused;
        return;
    }
    // A text that differs only in form, such as 007 for a held 7, is no change and stays as typed.
    // When RangeTakes refuses, it has already left the verdict for Validate.
    if (result == value_ || !RangeTakes(EditIntGroup, result, IntRangeTexts()))
        return;
    modified_ = true;
    value_ = result;
    zvrt_set_whole_integer(object_, valueExpression_, value_);
    if (zvrt_exception_pending())
        ReportException("Edit Integer Control Exception (update data - Value)");
    // Makes the typed text the one shown, so that leaving the edit again without typing writes
    // nothing.
    KeepWritten();
}

bool CZVRT_EditIntControl::Validate() {
    // The range is checked, and the widget marked for it, only when the base class's validation
    // passes.
    return CZVRT_EditControl::Validate() && ValidateRange(EditIntGroup, value_, IntRangeTexts());
}
