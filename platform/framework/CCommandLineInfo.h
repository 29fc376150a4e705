// What the program's command line asks for: a file to open, a new document or nothing, and
// whether a splash window is wanted.
#pragma once

#include "CObject.h"
#include "CString.h"

class CCommandLineInfo : public CObject {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand = FileNew;

    // One argument: a switch (bFlag, without its '-' or '/') or a file name; bLast for the final one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;
};
