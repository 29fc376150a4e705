// Runs a test's script inside the modal loop of a dialog or sheet once its window is up; a window
// still up after ten seconds is cancelled, so a script that fails does not hang its test.
#pragma once

#include "CWnd.h"

#include <functional>

class ModalScript {
public:
    ModalScript(CWnd& window, std::function<void()> script);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_timer;
};
