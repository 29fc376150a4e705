// The compile dialog of a Java class.
#include "CCompileJavaDlg.h"

#include "CJavaItem.h"
#include "JavaClassEntry.h"
#include "JavaCompilerDriver.h"
#include "ShownText.h"

CCompileJavaDlg::CCompileJavaDlg(JavaClassEntry* pEntry, const char* lpszDirectory, CWnd* pParent)
    : CCompStatusDlg(pParent), m_lpszDirectory(lpszDirectory) {
    // A class that does not load is still named by its place on the class path, its source by it.
    m_strFileName.Format("%s.java", FullNameOf(pEntry));
}

BOOL CCompileJavaDlg::OnInitDialog() {
    CCompStatusDlg::OnInitDialog();
    if (!StartJavaCompiler(m_strFileName, m_lpszDirectory) || !StartWorker(&CCompileJavaDlg::WorkerThread))
        Finish(FALSE);
    return TRUE;
}

DWORD WINAPI CCompileJavaDlg::WorkerThread(LPVOID pDialog) {
    auto* dialog = static_cast<CCompileJavaDlg*>(pDialog);
    AttachCompilerThread();
    dialog->Finish(dialog->Compile());
    DetachCompilerThread();
    return 0;
}

// Relative paths of the compiler are taken in the source directory, for the whole process.
BOOL CCompileJavaDlg::Compile() {
    if (m_lpszDirectory)
        ::SetCurrentDirectoryA(m_lpszDirectory);
    if (!CompilingStart())
        return FALSE;
    while (const char* line = ReadCompilerLine())
        AddLine(ShownText(line).c_str());
    return CompilingStatus() ? TRUE : FALSE;
}
