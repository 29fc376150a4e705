// The fatal error box and the assertion boxes.
#include "ErrorBoxes.h"

#include "HostText.h"
#include "TextHelpers.h"
#include "WindowHelpers.h"
#include "ZvrtModule.h"
#include "resource.h"

#include <windows.h>

namespace {

constexpr UINT kErrorBoxStyle = MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR;
constexpr const char* kTerminateQuestion = "\n\n\nTerminate application (recommended) ?";

const char* Text(const char* text) {
    return text ? text : "";
}

// Loaded once per process from the library's strings, which are written in the code page; given in
// the program's form, as the texts it goes with.
std::string AssertionCaption() {
    static CModuleString caption(IDS_ASSERT_CAPTION, "ZV Run-Time Assertion failed");
    return zvrt_host_text_of_resource(caption.Get());
}

// A quit request that came before the box would close it at once; it is kept and handed on to the
// message loop afterwards.
int AssertionBox(const std::string& text) {
    MSG quit;
    bool quitWaiting = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    int answer = zvrt_message_box(nullptr, text, AssertionCaption(), kErrorBoxStyle | MB_YESNO);
    if (quitWaiting)
        PostQuitMessage(static_cast<int>(quit.wParam));
    if (answer == IDYES)
        ExitProcess(static_cast<UINT>(-1));
    return answer;
}

} // namespace

void zvrt_fatal_error(const char* text) {
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    zvrt_message_box(nullptr, Text(text), "Zorvel reported Error", kErrorBoxStyle);
    ExitProcess(static_cast<UINT>(-1));
}

void zvrt_fatal_error2(const char* text, const char* detail) {
    zvrt_fatal_error(zvrt_format("%s (%s)", Text(text), Text(detail)).c_str());
}

int zvrt_assert(const char* file, int line) {
    return AssertionBox(zvrt_format("%s: File %s, Line %d", AssertionCaption().c_str(), Text(file), line) +
                        kTerminateQuestion);
}

int zvrt_assert_msg(const char* message, const char* file, int line) {
    return AssertionBox(zvrt_format("%s \n\n(File %s, Line %d)", Text(message), Text(file), line) +
                        kTerminateQuestion);
}

int zvrt_assert_msg2(const char* message, const char* detail, const char* file, int line) {
    return AssertionBox(
        zvrt_format("%s \"%s\"\n\n(File %s, Line %d)", Text(message), Text(detail), Text(file), line) +
        kTerminateQuestion);
}
