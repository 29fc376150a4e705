// The modal "Compilation status" dialog: the compiler's output line by line while a worker
// thread compiles, then Close. The compile dialogs of Eiffel projects and Java classes start
// their workers from it; the main frame reads the success flag once the dialog has ended.
#pragma once

#include "Framework.h"

class CCompStatusDlg : public CDialog {
public:
    explicit CCompStatusDlg(CWnd* pParent = nullptr);
    ~CCompStatusDlg() override;

    // A text that begins with a carriage return replaces the last line, so a compiler rewrites
    // its progress line in place. Called on the user-interface thread or by the worker.
    virtual void AddLine(const char* text);
    BOOL Succeeded() const { return m_bSuccess; }
    BOOL IsFinished() const { return m_bFinished; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The worker runs routine with the dialog; FALSE when the thread could not be made.
    BOOL StartWorker(LPTHREAD_START_ROUTINE routine);
    // The worker's last act on the dialog: the outcome, then the done command.
    void Finish(BOOL bSuccess);
    // The worker's boxes come up on the user-interface thread, modal over the dialog.
    void ShowErrorBox(const char* text);
    // The worker still uses the dialog until it is done: Enter, Escape and the close box wait.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnCompilationDone();
    afx_msg void OnCloseButton();
    afx_msg LRESULT OnErrorBox(WPARAM wParam, LPARAM lParam);

    CStatic m_wndPleaseWait;
    CButton m_wndClose;
    CListBox m_wndOutput;

private:
    BYTE m_bSuccess = FALSE;
    BOOL m_bFinished = FALSE;
    HANDLE m_hWorker = nullptr;

    DECLARE_MESSAGE_MAP()
};
