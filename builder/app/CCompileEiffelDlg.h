// The compile dialog of an Eiffel project: its worker opens the compiler's universe and the
// project and assembles it through the compiler library, whose output reaches the dialog through
// the main frame.
#pragma once

#include "CCompStatusDlg.h"

class EiffelProject;

class CCompileEiffelDlg : public CCompStatusDlg {
public:
    explicit CCompileEiffelDlg(EiffelProject* pProject, CWnd* pParent = nullptr);
    ~CCompileEiffelDlg() override = default;

    int GetProjectId() const { return m_nProjectId; }

protected:
    BOOL OnInitDialog() override;
    static DWORD WINAPI WorkerThread(LPVOID pDialog);
    BOOL Compile();

    int m_nProjectId;
};
