// Bounds of the range widgets and their integer reads.
#include "CRangeBounds.h"

#include "CZVRT_AbstractWidget.h"
#include "ErrorBoxes.h"
#include "Evaluator.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

using namespace zvid;

namespace {

stobject* BoundAt(stobject* item, int group, int section, int bound) {
    stobject* properties = item ? zvf_get_prop(item, Properties) : nullptr;
    stobject* range = properties ? PropertyServer::GetProp2(properties, group, section) : nullptr;
    return range ? PropertyServer::GetProp2(range, bound, Callback) : nullptr;
}

bool IsProgramFeature(stobject* expression) {
    char kind = zvrt_expression_kind(expression);
    return kind && kind != 'L';
}

} // namespace

CRangeBounds::CRangeBounds(stobject* item, int group, int section)
    : minimum_(BoundAt(item, group, section, RangeMin)), maximum_(BoundAt(item, group, section, RangeMax)) {}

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

void zvrt_init_common_controls(unsigned long classes) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), classes};
    InitCommonControlsEx(&controls);
}

int zvrt_widget_read_integer(CZVRT_AbstractWidget& widget, stobject* expression, const char* failure) {
    int value = zvrt_get_integer(widget.HostObject(), expression);
    if (zvrt_exception_pending())
        widget.ReportException(failure);
    return value;
}

void zvrt_widget_write_integer(CZVRT_AbstractWidget& widget, stobject* expression, int value,
                               const char* failure) {
    zvrt_set_integer(widget.HostObject(), expression, value);
    if (zvrt_exception_pending())
        widget.ReportException(failure);
}
