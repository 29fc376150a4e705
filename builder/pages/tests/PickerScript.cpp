#include "PickerScript.h"

#include "ColorPickerIds.h"

namespace pagestest {
namespace {

PickerScript* g_script = nullptr;
std::function<void(HWND)> g_action;

BOOL CALLBACK FindPicker(HWND window, LPARAM found) {
    if (::IsWindowVisible(window) && ::GetDlgItem(window, IDC_COLOR_SYSTEM) &&
        ::GetDlgItem(window, IDC_COLOR_CELL_FIRST)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

PickerScript::PickerScript(std::function<void(HWND)> script) {
    g_script = this;
    g_action = std::move(script);
    m_timer = ::SetTimer(nullptr, 0, 50, &PickerScript::Tick);
}

PickerScript::~PickerScript() {
    ::KillTimer(nullptr, m_timer);
    g_script = nullptr;
    g_action = nullptr;
}

void CALLBACK PickerScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND picker = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindPicker, reinterpret_cast<LPARAM>(&picker));
    if (!picker || !g_script || g_script->m_bRan)
        return;
    g_script->m_bRan = true;
    g_action(picker);
}

} // namespace pagestest
