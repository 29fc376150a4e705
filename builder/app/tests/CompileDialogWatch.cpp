// Watching compile dialogs.
#include "CompileDialogWatch.h"

#include "CompileDialogsIds.h"

namespace {
const UINT kTickMilliseconds = 20;
const int kTicksBeforeGivingUp = 500;
// A timer without a window passes no pointer to its callback, so Tick finds the watch here. This
// allows one live watch at a time.
CompileDialogWatch* g_watch = nullptr;
} // namespace

CompileDialogWatch::CompileDialogWatch(std::function<CCompStatusDlg*()> dialog, UINT finalCommand)
    : m_dialog(std::move(dialog)), m_finalCommand(finalCommand ? finalCommand : IDC_COMPILE_CLOSE),
      m_timer(::SetTimer(nullptr, 0, kTickMilliseconds, &Tick)) {
    g_watch = this;
}

CompileDialogWatch::~CompileDialogWatch() {
    ::KillTimer(nullptr, m_timer);
    g_watch = nullptr;
}

void CALLBACK CompileDialogWatch::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watch)
        g_watch->Check();
}

std::vector<std::string> CompileDialogWatch::OutputLines(CCompStatusDlg& dialog) {
    std::vector<std::string> lines;
    HWND list = ::GetDlgItem(dialog.m_hWnd, IDC_COMPILE_OUTPUT);
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the closing null that LB_GETTEXT writes; it lands on the
        // string's own terminator.
        std::string text(static_cast<size_t>(::SendMessageA(list, LB_GETTEXTLEN, i, 0)), '\0');
        ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        lines.push_back(text);
    }
    return lines;
}

void CompileDialogWatch::Check() {
    CCompStatusDlg* dialog = m_dialog();
    // Once finished, later ticks do nothing, so the command is posted only once and the kept state
    // stays as it was.
    if (!dialog || !dialog->GetSafeHwnd() || m_finished)
        return;
    // Ticks count only while a dialog is up: 500 of 20 ms each.
    if (++m_ticks == kTicksBeforeGivingUp) {
        m_timedOut = true;
        dialog->EndDialog(IDABORT);
        return;
    }
    if (!dialog->IsFinished()) {
        if (m_whileRunning)
            m_whileRunning(*dialog);
        return;
    }
    // The lines and control states are read before the command is posted, while the dialog's
    // windows still exist.
    m_finished = true;
    m_lines = OutputLines(*dialog);
    m_pleaseWaitVisible = ::IsWindowVisible(::GetDlgItem(dialog->m_hWnd, IDC_COMPILE_PLEASE_WAIT)) != FALSE;
    m_closeEnabled = ::IsWindowEnabled(::GetDlgItem(dialog->m_hWnd, IDC_COMPILE_CLOSE)) != FALSE;
    ::PostMessageA(dialog->m_hWnd, WM_COMMAND, m_finalCommand, 0);
}
