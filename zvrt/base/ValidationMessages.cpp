// Validation messages.
#include "ValidationMessages.h"

#include "HostText.h"
#include "WindowHelpers.h"
#include "ZvrtModule.h"
#include "resource.h"

namespace {

// Only stored here: zvrt_show_validation_error shows its box whatever the switch says, so a caller
// that honours it must ask first.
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
    // MB_TASKMODAL matters when the owner is null: the thread's other top-level windows are still
    // disabled while the box is open.
    zvrt_message_box(owner, text, zvrt_host_text_of_resource(ValidationCaption()),
                     MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
}
