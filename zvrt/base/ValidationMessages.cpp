// Validation messages.
#include "ValidationMessages.h"

#include "ZvrtModule.h"
#include "resource.h"
#include "HostText.h"

namespace {

bool messagesOn = true;

// Loaded once per process from the library's strings.
const char* ValidationCaption() {
    static CModuleString caption(IDS_VALIDATION_CAPTION, "Validation Error");
    return caption.Get();
}

} // namespace

bool zvrt_validation_messages_on() {
    return messagesOn;
}

void zvrt_set_validation_messages(bool on) {
    messagesOn = on;
}

void zvrt_show_validation_error(HWND owner, const char* text) {
    if (!text)
        return;
    MessageBoxA(owner, zvrt_code_page_of_host(text).c_str(), ValidationCaption(),
                MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
}
