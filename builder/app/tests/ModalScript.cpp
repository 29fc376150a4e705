// Scripts inside modal loops.
#include "ModalScript.h"

namespace {
// A thread timer, which the modal loop itself dispatches, calls Tick; the state is global because
// a timer callback gets no object, so only one ModalScript can be active at a time.
const UINT kTickMilliseconds = 50;
const int kTicksBeforeCancel = 200;

CWnd* g_window = nullptr;
std::function<void()> g_script;
int g_ticks = 0;
} // namespace

ModalScript::ModalScript(CWnd& window, std::function<void()> script)
    : m_timer(::SetTimer(nullptr, 0, kTickMilliseconds, &Tick)) {
    g_window = &window;
    g_script = std::move(script);
    g_ticks = 0;
}

ModalScript::~ModalScript() {
    ::KillTimer(nullptr, m_timer);
    g_window = nullptr;
    g_script = nullptr;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_window || !g_window->GetSafeHwnd())
        return;
    // Counted before the script runs, so a tick arriving during it does not start it again.
    ++g_ticks;
    if (g_ticks == 1)
        g_script();
    else if (g_ticks == kTicksBeforeCancel)
        ::PostMessageA(g_window->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
}
