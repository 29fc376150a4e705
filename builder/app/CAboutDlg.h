// The About box: the version, the Halvern compiler's vendor, the machine's memory and the free
// space of the current drive.
#pragma once

#include "CDialog.h"
#include "CGdiObject.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;

    // The vendor's lines from the registry; empty when any of them cannot be read.
    static CString VendorText();
    // The free space of the current drive, or the text for a drive that cannot tell.
    static CString FreeDiskText();
    static CString MemoryText();

private:
    CFont m_labelFont;
    CFont m_titleFont;
};
