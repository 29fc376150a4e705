#include "TreeLabelTyping.h"

#include <commctrl.h>

namespace zvtest {
namespace {

constexpr DWORD kQuietMilliseconds = 100;
constexpr DWORD kLongestSettle = 2000;

// A key pressed and let go on the window, handed on as the loop hands on what it takes from the
// queue, without reading the queue in between.
void PressKey(HWND window, UINT key, const ProgramLoop& loop) {
    MSG down{window, WM_KEYDOWN, key, 1, 0, {}};
    loop.handOn(down);
    MSG up{window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001), 0, {}};
    loop.handOn(up);
}

// Lets the loop run until the thread has had nothing to do for a while: the activations that a
// box closed a moment ago sets off come from the display a little later.
void Settle(const ProgramLoop& loop) {
    const DWORD start = ::GetTickCount();
    do {
        loop.pump();
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMilliseconds, QS_ALLINPUT) == WAIT_TIMEOUT)
            return;
    } while (::GetTickCount() - start < kLongestSettle);
}

HWND EditOf(HWND tree) {
    return reinterpret_cast<HWND>(::SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0));
}

} // namespace

// From F2 to Enter the queue is not read: an activation that the display brings (another
// program's window beside the test takes the desktop's) is handled only when the queue is read,
// and its focus change would end the new edit with the label's old text, which the page takes as
// the user's and writes to every selected widget.
bool TypeTreeLabel(HWND tree, const char* text, const ProgramLoop& loop) {
    Settle(loop);
    ::SetFocus(tree);
    PressKey(tree, VK_F2, loop);
    HWND edit = EditOf(tree);
    if (!edit)
        return false;
    for (const char* c = text; *c; ++c)
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
    PressKey(edit, VK_RETURN, loop);
    loop.pump();
    return true;
}

} // namespace zvtest
