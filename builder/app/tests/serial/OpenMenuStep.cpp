// Steps inside an open menu and what a test reads of it.
#include "OpenMenuStep.h"

namespace {

// At 60 ticks of 50 ms, a menu gets about 3 seconds after the step.
constexpr UINT kTickMilliseconds = 50;
// After the step, time enough for the keys and clicks it gave to end the menu.
constexpr int kTicksBeforeEnd = 60;

// A timer callback gets no pointer to its object, so Tick finds it here. There is one slot: the
// step made last holds it.
OpenMenuStep*& Current() {
    static OpenMenuStep* current = nullptr;
    return current;
}

} // namespace

OpenMenuStep::OpenMenuStep(std::function<void(HWND popup)> step)
    : m_step(std::move(step)), m_timer(::SetTimer(nullptr, 0, kTickMilliseconds, &OpenMenuStep::Tick)) {
    Current() = this;
}

OpenMenuStep::~OpenMenuStep() {
    ::KillTimer(nullptr, m_timer);
    // An older step that goes away must not unregister a newer one.
    if (Current() == this)
        Current() = nullptr;
}

void CALLBACK OpenMenuStep::Tick(HWND, UINT, UINT_PTR, DWORD) {
    OpenMenuStep* self = Current();
    if (!self)
        return;
    if (self->m_ran) {
        // Only ticks inside a menu count. The count is not reset, so from the 60th on each such
        // tick ends the menu.
        if (InMenu() && ++self->m_ticksAfter >= kTicksBeforeEnd)
            ::EndMenu();
        return;
    }
    HWND popup = ShownMenuPopup();
    if (!popup)
        return;
    // Set before the call: a step that pumps messages lets the timer tick again, which would
    // otherwise start the step a second time.
    self->m_ran = true;
    self->m_step(popup);
}

HWND ShownMenuPopup() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            char name[16] = "";
            ::GetClassNameA(window, name, sizeof name);
            // "#32768" is the system's window class for menus; TRUE goes on to the next window.
            if (std::string(name) != "#32768" || !::IsWindowVisible(window))
                return TRUE;
            *reinterpret_cast<HWND*>(data) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool InMenu() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) &&
           (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

HMENU PopupMenuOf(HWND popup) {
    return reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0));
}

std::vector<std::string> MenuTexts(HMENU menu) {
    std::vector<std::string> texts;
    // An invalid menu gives -1, so the loop is skipped and the list stays empty.
    const int count = ::GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        char text[256] = "";
        ::GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

int MenuPosition(HMENU menu, const std::string& text) {
    const std::vector<std::string> texts = MenuTexts(menu);
    // The match is exact, including any "&"; of equal texts the first wins.
    for (size_t position = 0; position < texts.size(); ++position)
        if (texts[position] == text)
            return static_cast<int>(position);
    return -1;
}

POINT MenuItemCentre(HWND window, HMENU menu, int position) {
    RECT rect{};
    ::GetMenuItemRect(window, menu, static_cast<UINT>(position), &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
