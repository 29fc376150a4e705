// The entry points' checks of the program's arguments and of its native-interface table.
#include "EntryChecks.h"

#include "TextHelpers.h"
#include "WindowHelpers.h"

#include <windows.h>

namespace {

// Tells the program's mistakes at an entry point in a task-modal box that has no owner window, so
// it needs no form. The two checks differ in what follows: a null object makes the first return
// false, which ends the caller's work, while an unknown version is only told and the caller goes
// on with the table.
void TellTheProgram(const std::string& text) {
    zvrt_message_box(nullptr, text, "Zorvel reported Error",
                     MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TASKMODAL);
}

// The versions a Java machine's interface answers: 1.1 to 1.8, then one per release from 9 on.
bool IsJavaMachineVersion(jint version) {
    // The high word is the major version, the low word the minor: 0x00010008 gives 1 and 8 and
    // passes, while 0x0000EFFE gives major 0 and fails, so the Eiffel version is compared
    // separately.
    unsigned major = static_cast<unsigned>(version) >> 16;
    unsigned minor = static_cast<unsigned>(version) & 0xFFFF;
    return (major == 1 && minor >= 1 && minor <= 8) || (major >= 9 && major <= 0xFF && minor == 0);
}

} // namespace

bool zvrt_entry_has_object(const char* exportName, jobject object) {
    if (object)
        return true;
    TellTheProgram(zvrt_format("%s: the object is NULL, so no form is shown.", exportName));
    return false;
}

void zvrt_entry_check_version(const char* exportName, JNIEnv* env) {
    if (!env)
        return;
    jint version = (*env)->GetVersion(env);
    if (version == ZV_EIFFEL_HOST_VERSION || IsJavaMachineVersion(version))
        return;
    TellTheProgram(zvrt_format("%s: the table answers GetVersion with 0x%08X, which the run time does not "
                               "know. An Eiffel program's table answers ZV_EIFFEL_HOST_VERSION (0xEFFE); a "
                               "Java machine answers the version of its interface, such as JNI_VERSION_1_2 "
                               "(0x00010002). The table is taken for a Java machine's.",
                               exportName, static_cast<unsigned>(version)));
}
