// Watches a compile dialog from inside its modal loop: once its worker is done the dialog's lines
// and controls are kept and a command is sent to it (Close, unless the test says otherwise). A
// dialog that is not done after ten seconds is ended, so a hanging worker fails its test.
#pragma once

#include "CCompStatusDlg.h"

#include <functional>
#include <string>
#include <vector>

class CompileDialogWatch {
public:
    // dialog gives the dialog to watch, or null while there is none.
    explicit CompileDialogWatch(std::function<CCompStatusDlg*()> dialog, UINT finalCommand = 0);
    ~CompileDialogWatch();
    CompileDialogWatch(const CompileDialogWatch&) = delete;
    CompileDialogWatch& operator=(const CompileDialogWatch&) = delete;

    // Runs on every tick while the dialog is up and not done yet.
    void WhileRunning(std::function<void(CCompStatusDlg&)> step) { m_whileRunning = std::move(step); }

    bool SawFinishedDialog() const { return m_finished; }
    bool TimedOut() const { return m_timedOut; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool PleaseWaitVisible() const { return m_pleaseWaitVisible; }
    bool CloseEnabled() const { return m_closeEnabled; }

    // The texts of a dialog's output list, top to bottom.
    static std::vector<std::string> OutputLines(CCompStatusDlg& dialog);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void Check();

    std::function<CCompStatusDlg*()> m_dialog;
    std::function<void(CCompStatusDlg&)> m_whileRunning;
    UINT m_finalCommand;
    UINT_PTR m_timer;
    int m_ticks = 0;
    bool m_finished = false;
    bool m_timedOut = false;
    std::vector<std::string> m_lines;
    bool m_pleaseWaitVisible = true;
    bool m_closeEnabled = false;
};
