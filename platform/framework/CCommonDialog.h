// The system's common dialogs as framework dialogs: the dialog's window (for the file dialog, the
// child the explorer dialog makes for its hook) is attached to the object when it starts, so the
// object's message map sees its messages before the system's own handling.
#pragma once

#include "CDialog.h"

#include <commdlg.h>

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

    // OK goes on to the system's handling once the data was taken; Cancel at once.
    void OnOK() override;
    void OnCancel() override;

protected:
    // Around the system's call: the owner to give it, and the object the hook attaches.
    HWND BeginModal();
    void EndModal();

private:
    friend UINT_PTR CALLBACK AfxCommDlgProc(HWND, UINT, WPARAM, LPARAM);
};

UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
