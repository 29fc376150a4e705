// The choice of the Halvern project that a resource file is assigned to, among the projects of
// the compiler's universe.
#pragma once

#include "CDialog.h"

class CAssignEiffelProjectDialog : public CDialog {
public:
    explicit CAssignEiffelProjectDialog(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    // After OK: the chosen project, and whether every open resource file goes with it.
    CString m_strProject;
    int m_bAllOpenProjects = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
