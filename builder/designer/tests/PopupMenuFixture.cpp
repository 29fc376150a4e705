// The context-menu script: a hook on the calls of this thread's window procedures sees the menu's
// owner told that the menu opens and, once the menu waits for the user, that it is idle.
#include "PopupMenuFixture.h"

namespace designertest {

namespace {

PopupMenuScript*& Current() {
    static PopupMenuScript* current = nullptr;
    return current;
}

std::vector<MenuEntry> EntriesOf(HMENU menu) {
    std::vector<MenuEntry> entries;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(menu, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        char text[128] = "";
        ::GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        const UINT state = ::GetMenuState(menu, i, MF_BYPOSITION);
        entries.push_back({id, text, (state & (MF_GRAYED | MF_DISABLED)) == 0, (state & MF_CHECKED) != 0});
    }
    return entries;
}

} // namespace

PopupMenuScript::PopupMenuScript(UINT choice) : m_choice(choice) {
    Current() = this;
    m_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, &PopupMenuScript::Watch, nullptr, ::GetCurrentThreadId());
}

PopupMenuScript::~PopupMenuScript() {
    ::UnhookWindowsHookEx(m_hook);
    Current() = nullptr;
}

int PopupMenuScript::OpenBy(const std::function<void()>& open) {
    const int before = m_shown;
    for (int attempt = 0; attempt < 3 && m_shown == before; ++attempt)
        open();
    return m_shown;
}

const MenuEntry* PopupMenuScript::Entry(UINT id) const {
    for (const MenuEntry& entry : m_entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// The owner has updated the entries by the time the menu waits for the user.
void PopupMenuScript::Answer(HWND owner) {
    m_entries = EntriesOf(m_menu);
    m_menu = nullptr;
    ++m_shown;
    ::EndMenu();
    const MenuEntry* chosen = m_choice ? Entry(m_choice) : nullptr;
    if (!chosen || !chosen->enabled)
        return;
    m_chosen = true;
    ::PostMessageA(owner, WM_COMMAND, MAKEWPARAM(m_choice, 0), 0);
}

LRESULT CALLBACK PopupMenuScript::Watch(int code, WPARAM wParam, LPARAM lParam) {
    PopupMenuScript* script = Current();
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && script && call) {
        if (call->message == WM_INITMENUPOPUP && !HIWORD(call->lParam))
            script->m_menu = reinterpret_cast<HMENU>(call->wParam);
        else if (call->message == WM_ENTERIDLE && call->wParam == MSGF_MENU && script->m_menu)
            script->Answer(call->hwnd);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace designertest
