// Parsing of command-line arguments.
#include "CCommandLineInfo.h"

// Collects the command line one argument at a time: switches, compared without case, set the
// command or a run flag, and the first file name is kept. Unknown switches and later names are
// ignored.
void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    const CString param = pszParam;
    if (bFlag) {
        if (param.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (param.CompareNoCase("pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (param.CompareNoCase("dde") == 0)
            m_nShellCommand = FileDDE;
        else if (param.CompareNoCase("Unregister") == 0 || param.CompareNoCase("Unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (param.CompareNoCase("Embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (param.CompareNoCase("Automation") == 0)
            m_bRunAutomated = TRUE;
    } else if (m_strFileName.IsEmpty()) {
        m_strFileName = param;
    }
    if (bLast) {
        // Decided last, so "a.txt /p" stays FilePrint while "a.txt" alone turns FileNew into
        // FileOpen.
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
    }
}
