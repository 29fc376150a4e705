// Real cell editors.
#include "CZVRT_InplaceDoubleField.h"

#include "CZVRT_EditControl.h"
#include "CZVRT_EditDoubleControl.h"
#include "GuardedEntries.h"
#include "ValueFormats.h"

namespace {

constexpr std::size_t kTextCapacity = 63;

} // namespace

void CZVRT_InplaceDoubleField::Load() {
    held_ = zvrt_get_double(element_, columnItem_);
    const char* format = format_.empty() ? nullptr : format_.c_str();
    Show(zvrt_format_double(format, "%.3f", held_, kTextCapacity));
}

bool CZVRT_InplaceDoubleField::Store() {
    double value = 0.0;
    // Without this test, a held 1.23456 shown as 1.235 would be read back as a different number
    // and lose its digits.
    if (Untouched())
        return false;
    // A text without a number and a number too large are treated alike: a beep, and the cell keeps
    // its value.
    if (zvrt_parse_real(Text().c_str(), &value) != ZvrtRealText::Number) {
        zvrt_refuse_beep();
        return false;
    }
    // Both comparisons are false for equal values, and also when either side is not a number.
    if (!(value < held_ || value > held_))
        return false;
    held_ = value;
    zvrt_set_double(element_, columnItem_, held_);
    return true;
}
