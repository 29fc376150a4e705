// Running a widget's actions and its exception handler.
#include "CActionWidget.h"

#include "ExceptionBox.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <utility>

namespace {

// The number in a block's Finally item. Finish compares it only with 2 and 3, so 1 and every other
// value, 0 included, ends the process.
enum FinallyMode { kTerminate = 1, kCloseForm = 2, kIgnore = 3 };

// A missing step turns item null and the rest of the path keeps it null, so callers test only the
// result.
stobject* SubItem(stobject* item, std::initializer_list<int> path) {
    for (int sign : path)
        item = item ? zvf_get_prop(item, sign) : nullptr;
    return item;
}

} // namespace

CActionWidget::CActionWidget(stobject* item, HWND window, jobject object, std::string className)
    : item_(item), window_(window), object_(object), className_(std::move(className)) {}

int CActionWidget::RunEvent(int category, int event) {
    return RunAction(SubItem(item_, {zvid::Actions, category, event}));
}

int CActionWidget::RunAction(stobject* list) {
    return CActionInterpreter(*this).RunAction(list);
}

bool CActionWidget::TestState(int stateEvent) {
    return CActionInterpreter(*this).EvaluateCondition(
        SubItem(item_, {zvid::Actions, zvid::State, stateEvent}));
}

bool CActionWidget::HasExceptionHandler() {
    stobject* flag = SubItem(item_, {zvid::OnException, zvid::Flag});
    return flag && zvf_get_prop_boo(flag);
}

void CActionWidget::ReportException(const char* message) {
    zvrt_report_widget_exception(this, className_.c_str(), message);
}

// A failure of the message expression counts as handled while the block runs: it shows nothing.
int CActionWidget::OnException() {
    // A failure inside the block comes back here through ReportException; without this return, a
    // failing message expression would be evaluated again without end.
    if (handlerBusy_)
        return 1;
    handlerBusy_ = true;
    // Stays in force when the block has no Finally item.
    int mode = kIgnore;
    bool handled = false;
    if (stobject* block = zvf_get_prop(item_, zvid::OnException)) {
        handled = ShowRescueMessage(block);
        // RunAction stands left of the || so that the actions run even when the message was
        // already shown.
        if (stobject* actions = zvf_get_prop(block, zvid::Actions))
            handled = RunAction(actions) != 0 || handled;
        if (stobject* finally = zvf_get_prop(block, zvid::Finally))
            mode = zvf_get_prop_int(finally);
    }
    // Cleared before Finish, which may destroy the form or end the process; no member is touched
    // after that call.
    handlerBusy_ = false;
    // Finally is skipped here: the caller shows the exception box instead.
    if (!handled)
        return 0;
    Finish(mode);
    return 1;
}

bool CActionWidget::ShowRescueMessage(stobject* block) {
    stobject* expression = SubItem(block, {zvid::RescueMessage, zvid::Callback});
    if (!expression)
        return false;
    const char* text = zvrt_get_string(object_, expression);
    // The report also clears the exception, so none is pending when the box opens.
    if (zvrt_exception_pending())
        ReportException("Control Exception (OnException - Message Value)");
    if (!text)
        return false;
    char title[256] = "";
    // The caption is that of the parent window, cut to 255 characters, or empty without a parent.
    if (HWND form = GetParent(window_))
        GetWindowTextA(form, title, sizeof title);
    MessageBoxA(window_, text, title, MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
    return true;
}

void CActionWidget::Finish(int mode) {
    if (mode == kIgnore)
        return;
    if (mode == kCloseForm) {
        if (HWND form = GetParent(window_))
            DestroyWindow(form);
        return;
    }
    ExitProcess(static_cast<UINT>(-1));
}

void zvrt_report_widget_exception(CActionWidget* widget, const char* name, const char* message) {
    if (!zvrt_exception_pending())
        return;
    bool handled = false;
    if (widget && zvrt_call_failure_pending() && widget->HasExceptionHandler()) {
        // Cleared before the block runs, so that its own calls are not taken for the failure being
        // handled.
        zvrt_clear_exception();
        handled = widget->OnException() != 0;
    }
    if (!handled)
        zvrt_show_exception_box(widget ? widget->Window() : nullptr, widget != nullptr, name, message);
    // Also drops whatever the block's own actions left pending.
    zvrt_clear_exception();
}
