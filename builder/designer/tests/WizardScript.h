// The new-form wizard run modally as the New Form command runs it, its pages driven from a timer
// inside the wizard's own loop: each tick runs the script's next step.
#pragma once

#include "CNewFormWizard.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

using Step = std::function<void(CNewFormWizard&)>;

class WizardScript {
public:
    WizardScript(CNewFormWizard& wizard, std::vector<Step> steps)
        : m_wizard(wizard), m_steps(std::move(steps)) {}

    INT_PTR Run() {
        Current() = this;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &WizardScript::Tick);
        const INT_PTR result = m_wizard.DoModal();
        ::KillTimer(nullptr, timer);
        Current() = nullptr;
        return result;
    }
    bool Finished() const { return m_next == m_steps.size(); }

private:
    static WizardScript*& Current() {
        static WizardScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WizardScript* script = Current();
        if (!script || !script->m_wizard.GetSafeHwnd() || script->m_running)
            return;
        if (script->m_next >= script->m_steps.size()) {
            // A script that ran out leaves the wizard by Cancel, so no test hangs.
            script->m_wizard.PressButton(PSBTN_CANCEL);
            return;
        }
        script->m_running = true;
        script->m_steps[script->m_next++](script->m_wizard);
        script->m_running = false;
    }

    CNewFormWizard& m_wizard;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_running = false;
};

inline void Click(CWnd& page, int id) {
    ::SendMessageA(::GetDlgItem(page.GetSafeHwnd(), id), BM_CLICK, 0, 0);
}

// A click on the list's row, which selects it alone.
inline void ClickRow(CFeaturesBox& list, int row) {
    RECT item{};
    list.GetItemRect(row, &item);
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
}

inline std::string WindowText(HWND window) {
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

inline const Step kNext = [](CNewFormWizard& wizard) { wizard.PressButton(PSBTN_NEXT); };
