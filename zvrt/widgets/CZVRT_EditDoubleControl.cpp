// Real edits.
#include "CZVRT_EditDoubleControl.h"

#include "CWidgetServer.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "ValueFormats.h"
#include "WidgetKind.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::EditDouble, CZVRT_EditDoubleControl);
ZVRT_REGISTER_WIDGET(zvkind::EditReal, CZVRT_EditDoubleControl);

namespace {

constexpr const char* kDefaultFormat = "%.3f";
constexpr int kTextCapacity = 31;
constexpr std::size_t kShownCapacity = 39;

const CZVRT_EditControl::RangeTexts& RealRangeTexts() {
    static const CZVRT_EditControl::RangeTexts texts = {
        "Edit Double Exception (check range - MaxValue)", "Edit Double Exception (check range - MinValue)",
        "Edit Double Control Exception (check range - Error Message)", "Real value is out of range"};
    return texts;
}

} // namespace

ZvrtRealText zvrt_parse_real(const char* text, double* value) {
    while (*text && !std::isdigit(static_cast<unsigned char>(*text)) && !std::strchr("+-.", *text))
        ++text;
    char* end = nullptr;
    errno = 0;
    double result = std::strtod(text, &end);
    bool range = errno == ERANGE;
    errno = 0;
    if (end == text)
        return ZvrtRealText::NoNumber;
    if (range)
        return ZvrtRealText::TooLarge;
    *value = result;
    return ZvrtRealText::Number;
}

int zvrt_truncate_real(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

CZVRT_AbstractWidget* CZVRT_EditDoubleControl::Clone() {
    auto* widget = new CZVRT_EditDoubleControl;
    widget->className_ = "Edit";
    return widget;
}

// A format that would not format one real, and safely, gives the default.
bool CZVRT_EditDoubleControl::GetProperties() {
    if (!CZVRT_EditControl::GetProperties())
        return false;
    format_ = kDefaultFormat;
    if (stobject* expression = ItemAt({Properties, EditRealGroup, FormatStr, Callback})) {
        const char* text = zvrt_get_string(object_, expression);
        if (zvrt_exception_pending())
            ReportException("Edit Double Control Exception (get properties - Format String)");
        if (text && zvrt_format_fits(text, ZvrtFormatKind::Real))
            format_ = text;
    }
    return true;
}

void CZVRT_EditDoubleControl::ReadHeld() {
    value_ = zvrt_get_double(object_, valueExpression_);
    if (zvrt_exception_pending())
        ReportException("Edit Double Control Exception (update - Value)");
}

bool CZVRT_EditDoubleControl::Update(CZVRT_AbstractWidget*) {
    verdict_ = RangeVerdict::None;
    ReadHeld();
    ShowText(zvrt_format_double(format_.c_str(), kDefaultFormat, value_, kShownCapacity));
    return true;
}

// A text left as shown writes nothing, whatever digits the format left out. Any other text shows the
// program's value in the format again afterwards, also when it holds no number;
// a number outside the range, or one too large for a real, stays in the field for the user to
// mend, is refused as out of range and never reaches the object.
void CZVRT_EditDoubleControl::WriteValue() {
    double result = 0.0;
    modified_ = false;
    verdict_ = RangeVerdict::None;
    if (Untouched())
        return;
    switch (zvrt_parse_real(WindowText(kTextCapacity).c_str(), &result)) {
    case ZvrtRealText::TooLarge:
        verdict_ = RangeVerdict::Refused;
        return;
    case ZvrtRealText::NoNumber:
        zvrt_refuse_beep();
        break;
    case ZvrtRealText::Number:
        if (!(result < value_ || result > value_))
            break;
        if (!RangeTakes(EditRealGroup, zvrt_truncate_real(result), RealRangeTexts()))
            return;
        modified_ = true;
        value_ = result;
        zvrt_set_double(object_, valueExpression_, value_);
        if (zvrt_exception_pending())
            ReportException("Edit Double Control Exception (update data - set value)");
        break;
    }
    Update(this);
}

bool CZVRT_EditDoubleControl::Validate() {
    return CZVRT_EditControl::Validate() &&
           ValidateRange(EditRealGroup, zvrt_truncate_real(value_), RealRangeTexts());
}
