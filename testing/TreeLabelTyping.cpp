#include "TreeLabelTyping.h"

#include <commctrl.h>

namespace zvtest {
namespace {

constexpr int kAttempts = 3;
constexpr DWORD kQuietMilliseconds = 100;
constexpr DWORD kLongestSettle = 2000;

void PostKey(HWND window, UINT key) {
    ::PostMessageA(window, WM_KEYDOWN, key, 1);
    ::PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// Lets the pump run until the thread has had nothing to do for a while: the activations that a
// box closed a moment ago sets off come from the display a little later, and would end an edit
// begun before them.
void Settle(const std::function<void()>& pump) {
    const DWORD start = ::GetTickCount();
    do {
        pump();
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_ALLINPUT) == WAIT_TIMEOUT)
            return;
    } while (::GetTickCount() - start < kLongestSettle);
}

HWND EditOf(HWND tree) {
    return reinterpret_cast<HWND>(::SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0));
}

// The tree has the focus, as after a click on it, and F2 edits its selected label.
HWND BeginEdit(HWND tree, const std::function<void()>& pump) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Settle(pump);
        ::SetFocus(tree);
        pump();
        PostKey(tree, VK_F2);
        pump();
        if (HWND edit = EditOf(tree))
            return edit;
    }
    return nullptr;
}

} // namespace

bool TypeTreeLabel(HWND tree, const char* text, const std::function<void()>& pump) {
    HWND edit = BeginEdit(tree, pump);
    if (!edit)
        return false;
    // The text goes in at once, before the thread takes anything else: a focus that an activation
    // takes from the edit later ends it with the text typed, as Enter does.
    for (const char* c = text; *c; ++c)
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
    PostKey(edit, VK_RETURN);
    pump();
    return true;
}

} // namespace zvtest
