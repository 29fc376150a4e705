// The exception box.
#include "ExceptionBox.h"

#include "PendingException.h"
#include "WindowHelpers.h"

#include <string>

namespace {

int boxesUp = 0;

} // namespace

int zvrt_report_box(HWND owner, const char* text, const char* caption, UINT style) {
    ++boxesUp;
    int answer = zvrt_message_box(owner, text ? text : "", caption ? caption : "", style);
    --boxesUp;
    return answer;
}

bool zvrt_report_box_up() {
    return boxesUp > 0;
}

// The failure is taken off the thread before the box shows: the box's own coming and going
// activates the form again, and whatever looks for a failure then must not find this one and
// report it once more, from inside this box, for ever.
void zvrt_show_exception_box(HWND owner, HWND form, const char* name, const char* message) {
    const char* pending = zvrt_pending_exception_text();
    std::string text =
        std::string(message ? message : "") + "\n" + (pending ? pending : "") + "\n\nTerminate application?";
    zvrt_clear_exception();
    const char* caption = name && *name ? name : "Unhandled exception";
    UINT buttons = owner ? MB_YESNOCANCEL : MB_OKCANCEL;
    int answer = zvrt_report_box(owner, text.c_str(), caption,
                                 buttons | MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
    if (answer == IDYES || answer == IDOK || (answer == IDNO && !form))
        ExitProcess(static_cast<UINT>(-1));
    if (answer == IDNO && IsWindow(form))
        DestroyWindow(form);
}

void zvrt_report_window_exception(HWND window, const char* name, const char* message) {
    if (!zvrt_exception_pending())
        return;
    zvrt_show_exception_box(window, nullptr, name, message);
}
