// Validation messages.
#include "ValidationMessages.h"

#include "ZvrtModule.h"
#include "resource.h"

namespace {

bool messagesOn = true;

// Loaded once per process from the library's strings.
const char* ValidationCaption() {
    // Static because callers get a pointer to it; it holds 31 characters and the terminator.
    static char caption[32];
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        // A result of 0 means that the string is missing; the English text then stays for the
        // whole process, as loaded is already set.
        if (LoadStringA(zvrt_module(), IDS_VALIDATION_CAPTION, caption, sizeof caption) <= 0)
            lstrcpynA(caption, "Validation Error", sizeof caption);
    }
    return caption;
}

} // namespace

bool zvrt_validation_messages_on() {
    return messagesOn;
}

void zvrt_set_validation_messages(bool on) {
    messagesOn = on;
}

void zvrt_show_validation_error(HWND owner, const char* text) {
    // A null text shows no box.
    if (!text)
        return;
    MessageBoxA(owner, text, ValidationCaption(), MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
}
