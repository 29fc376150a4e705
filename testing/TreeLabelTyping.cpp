#include "TreeLabelTyping.h"

#include <commctrl.h>

namespace zvtest {
namespace {

void PostKey(HWND window, UINT key) {
    ::PostMessageA(window, WM_KEYDOWN, key, 1);
    ::PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

} // namespace

bool TypeTreeLabel(HWND tree, const char* text, const std::function<void()>& pump) {
    // The tree has the focus, as after a click on it; an activation still on its way (after a box,
    // say) would end the edit as soon as it began.
    ::SetFocus(tree);
    pump();
    PostKey(tree, VK_F2);
    pump();
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0));
    if (!edit)
        return false;
    for (const char* c = text; *c; ++c)
        ::PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
    PostKey(edit, VK_RETURN);
    pump();
    return true;
}

} // namespace zvtest
