/*
 * Runs a script against a modal picker from a thread timer, whose ticks the picker's own message
 * loop dispatches while the test's call is blocked. The callbacks reach the script through
 * file-level pointers, so one PickerScript can be live at a time.
 */
#include "PickerScript.h"

#include "ColorPickerIds.h"

namespace pagestest {
namespace {

PickerScript* g_script = nullptr;
std::function<void(HWND)> g_action;

} // namespace

PickerScript::PickerScript(std::function<void(HWND)> script)
    : PickerScript(IDC_COLOR_SYSTEM, IDC_COLOR_CELL_FIRST, std::move(script)) {}

PickerScript::PickerScript(int control, int otherControl, std::function<void(HWND)> script)
    : m_controls{control, otherControl} {
    g_script = this;
    g_action = std::move(script);
    m_timer = ::SetTimer(nullptr, 0, 50, &PickerScript::Tick);
}

PickerScript::~PickerScript() {
    ::KillTimer(nullptr, m_timer);
    g_script = nullptr;
    g_action = nullptr;
}

BOOL CALLBACK PickerScript::FindPicker(HWND window, LPARAM found) {
    if (::IsWindowVisible(window) && ::GetDlgItem(window, g_script->m_controls[0]) &&
        ::GetDlgItem(window, g_script->m_controls[1])) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK PickerScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_script || g_script->m_bRan)
        return;
    HWND picker = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &PickerScript::FindPicker, reinterpret_cast<LPARAM>(&picker));
    if (!picker)
        return;
    // Set before the action runs, since the action may pump messages and let another tick in,
    // which would start the script a second time.
    g_script->m_bRan = true;
    g_action(picker);
}

} // namespace pagestest
