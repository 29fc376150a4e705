// Bounds of the range widgets and their integer reads.
#include "CRangeBounds.h"

#include "CZVRT_AbstractWidget.h"
#include "ErrorBoxes.h"
#include "Evaluator.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <algorithm>

using namespace zvid;

namespace {

// Goes down one level at a time and gives null as soon as one is absent, so a null item or a
// missing group leaves the bound null, which Complete then reports.
stobject* BoundAt(stobject* item, int group, int section, int bound) {
    stobject* properties = item ? zvf_get_prop(item, Properties) : nullptr;
    stobject* range = properties ? PropertyServer::GetProp2(properties, group, section) : nullptr;
    return range ? PropertyServer::GetProp2(range, bound, Callback) : nullptr;
}

// An expression without a kind letter counts as no feature, just like a literal, whose letter is
// L.
bool IsProgramFeature(stobject* expression) {
    char kind = zvrt_expression_kind(expression);
    return kind && kind != 'L';
}

} // namespace

CRangeBounds::CRangeBounds(stobject* item, int group, int section)
    : minimum_(BoundAt(item, group, section, RangeMin)), maximum_(BoundAt(item, group, section, RangeMax)) {}

// The two checks are independent, so that two missing bounds are both named before the answer is
// given.
bool CRangeBounds::Required(const char* minimumMissing, const char* maximumMissing) const {
    if (!minimum_)
        zvrt_assert_msg(minimumMissing, ZVRT_SOURCE_FILE, __LINE__);
    if (!maximum_)
        zvrt_assert_msg(maximumMissing, ZVRT_SOURCE_FILE, __LINE__);
    return Complete();
}

bool CRangeBounds::Bound() const {
    return Complete() && zvrt_expression_kind(minimum_) && zvrt_expression_kind(maximum_) && AnyBound();
}

bool CRangeBounds::AnyBound() const {
    return IsProgramFeature(minimum_) || IsProgramFeature(maximum_);
}

char zvrt_expression_kind(stobject* expression) {
    stobject* kind = zvrt_chain_last_prop(expression, FeatureKind);
    return kind ? PropertyServer::GetPropChar(kind) : 0;
}

int zvrt_window_position(std::int64_t value, std::int64_t origin) {
    std::int64_t position = 0;
    // The difference overflows when the two lie far apart on either side of zero; the end is then
    // chosen by which is larger. Otherwise the difference is clamped: 5000000000 seen from
    // 4999999990 is 10, but seen from 0 it is 2147483647.
    if (__builtin_sub_overflow(value, origin, &position))
        return value < origin ? INT32_MIN : INT32_MAX;
    return static_cast<int>(std::clamp<std::int64_t>(position, INT32_MIN, INT32_MAX));
}

std::int64_t zvrt_window_origin(std::int64_t low, std::int64_t high, std::int64_t widest) {
    auto fits = [widest](std::int64_t bound) { return bound >= -widest && bound <= widest; };
    // With a widest of 32767, bounds of -5 and 20 give the origin 0, so the window shows them as
    // they are. Bounds of 100000 and 100010 give 100000, so the window runs from 0 to 10.
    return fits(low) && fits(high) ? 0 : low;
}

void zvrt_init_common_controls(unsigned long classes) {
    // The size has to come first in the structure, as the system reads it to know which layout it
    // was given.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), classes};
    InitCommonControlsEx(&controls);
}

std::int64_t zvrt_widget_read_integer(CZVRT_AbstractWidget& widget, stobject* expression,
                                      const char* failure) {
    std::int64_t value = zvrt_get_whole_integer(widget.HostObject(), expression);
    // Tested straight after the read, so that a failure is reported under the text of the read
    // that caused it.
    if (zvrt_exception_pending())
        widget.ReportException(failure);
    return value;
}

void zvrt_widget_write_integer(CZVRT_AbstractWidget& widget, stobject* expression, std::int64_t value,
                               const char* failure) {
    zvrt_set_whole_integer(widget.HostObject(), expression, value);
    if (zvrt_exception_pending())
        widget.ReportException(failure);
}
