// The dialog that names the full name of the class a Java project's Run command starts.
#pragma once

#include "CDialog.h"

class CSelRootDlg : public CDialog {
public:
    explicit CSelRootDlg(CWnd* pParentWnd = nullptr);

    // Shown at the start, and after OK the name the developer gave.
    CString m_strRootClass;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
