// The part of a widget that runs its action programs and reports its failed calls through its own
// OnException block or the exception box. The widget base builds on it; it needs only the
// widget's item, window, object and class name.
#pragma once

#include "ActionInterpreter.h"

#include <windows.h>

#include <string>

class CActionWidget : public ActionSite {
public:
    CActionWidget(stobject* item, HWND window, jobject object, std::string className);

    int RunEvent(int category, int event);
    int RunAction(stobject* list);
    bool TestState(int stateEvent);
    bool HasExceptionHandler();
    // Runs the widget's OnException block; 0 when it handled nothing.
    int OnException();

    jobject HostObject() override { return object_; }
    void ReportException(const char* message) override;
    HWND Window() const { return window_; }

private:
    bool ShowRescueMessage(stobject* block);
    void Finish(int mode);

    stobject* item_;
    HWND window_;
    jobject object_;
    std::string className_;
    bool handlerBusy_ = false;
};

// Reports the pending exception, if any, and clears it: a call failure goes first to the widget's
// enabled OnException block, anything else (or what the block leaves unhandled) to the box.
void zvrt_report_widget_exception(CActionWidget* widget, const char* name, const char* message);
