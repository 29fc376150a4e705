// The choice of the Halvern project that a resource file is assigned to, among the projects of
// the compiler's universe.
#pragma once

#include "CDialog.h"

#include <vector>

class CAssignEiffelProjectDialog : public CDialog {
public:
    explicit CAssignEiffelProjectDialog(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    // The names of the universe's projects in its order; none when the compiler's library is not
    // loaded or its universe cannot be opened.
    static std::vector<CString> UniverseProjects();

    // After OK: the chosen project, and whether every open resource file goes with it.
    CString m_strProject;
    int m_bAllOpenProjects = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
