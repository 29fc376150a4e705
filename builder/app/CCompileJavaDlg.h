// The compile dialog of a Java class: the Java compiler is started in the builder's Java machine
// for the class's source in the project's directory, and the worker reads its output into the
// dialog.
#pragma once

#include "CCompStatusDlg.h"

class JavaClassEntry;

class CCompileJavaDlg : public CCompStatusDlg {
public:
    // The directory stays the caller's; it must outlive the dialog. May throw the entry's
    // ClassNotFoundException.
    CCompileJavaDlg(JavaClassEntry* pEntry, const char* lpszDirectory, CWnd* pParent = nullptr);
    ~CCompileJavaDlg() override = default;

    const CString& GetFileName() const { return m_strFileName; }

protected:
    BOOL OnInitDialog() override;
    static DWORD WINAPI WorkerThread(LPVOID pDialog);
    BOOL Compile();

    CString m_strFileName;
    const char* m_lpszDirectory;
};
