// The question asked when a resource file of another compiler project is opened: close the open
// resource files, or assign the new file to the current project.
#pragma once

#include "CDialog.h"

class CDlgCloseOrAssign : public CDialog {
public:
    // The dialog's result for "Assign to the current project"; "Close resource files" gives IDOK.
    static constexpr int Assign = 7;

    explicit CDlgCloseOrAssign(LPCSTR lpszProjectName, CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnAssign();

private:
    CString m_strProjectName;

    DECLARE_MESSAGE_MAP()
};
