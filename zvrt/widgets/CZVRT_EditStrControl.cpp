// String edits.
#include "CZVRT_EditStrControl.h"

#include "CWidgetServer.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WindowHelpers.h"
#include "WidgetKind.h"

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::EditStr, CZVRT_EditStrControl);
ZVRT_REGISTER_WIDGET(zvkind::Memo, CZVRT_EditStrControl);

namespace {

// Takes every code from 1 to 32, so tabs and line breaks count as blanks as well as spaces.
bool IsBlank(char c) {
    auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

} // namespace

// For two spaces, "ab" and one space, first stops at 2 and last at 4, which leaves "ab". In a text
// of blanks only, first runs up to last and the result is empty.
std::string zvrt_trim_blanks(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

CZVRT_AbstractWidget* CZVRT_EditStrControl::Clone() {
    auto* widget = new CZVRT_EditStrControl;
    widget->className_ = "Edit";
    return widget;
}

bool CZVRT_EditStrControl::GetProperties() {
    if (!CZVRT_EditControl::GetProperties())
        return false;
    // Keeps the item and not its value; WriteValue asks for the value at each write. Without the
    // item nothing is trimmed.
    trim_ = ItemAt({Properties, Action, AllowTrim});
    return true;
}

void CZVRT_EditStrControl::ReadHeld() {
    const char* text = zvrt_get_string(object_, valueExpression_);
    if (zvrt_exception_pending())
        ReportException("Edit String Control Exception (update - Value)");
    lastValue_ = text ? std::optional<std::string>(text) : std::nullopt;
}

bool CZVRT_EditStrControl::Update(CZVRT_AbstractWidget*) {
    ReadHeld();
    ShowText(lastValue_ ? *lastValue_ : std::string());
    return true;
}

// A text left as shown writes nothing, also when the window could not hold the whole string.
void CZVRT_EditStrControl::WriteValue() {
    std::string text = WindowText();
    // An empty text over a Void string is no change, so a Void string is not turned into an empty
    // one.
    modified_ = !Untouched() && (lastValue_ ? text != *lastValue_ : !text.empty());
    if (!modified_)
        return;
    if (trim_ && GetPropBool(trim_))
        text = zvrt_trim_blanks(text);
    zvrt_set_string(object_, valueExpression_, text.c_str());
    if (zvrt_exception_pending())
        ReportException("Edit String Control Exception (update - set value)");
    // The held string is the trimmed one while the window keeps the text as typed; KeepWritten
    // records the latter, so the difference in blanks is not taken for a new edit.
    lastValue_ = text;
    KeepWritten();
}
