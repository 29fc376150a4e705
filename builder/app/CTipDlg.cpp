// The tip of the day and its reader.
#include "CTipDlg.h"

#include "CRegistryKey.h"
#include "IBAppResource.h"
#include "Utilities.h"

#include <sys/stat.h>
#include <ctime>

namespace {
// Shows one tip at a time from a text file and remembers in the profile where to go on. The
// constructor opens the file, restores the saved offset and reads the first tip before any window
// exists; OnInitDialog then only displays it. The Next button reads on through the same reader,
// which wraps at the end of the file, and the destructor stores the offset reached. A changed
// modification time discards the saved offset.
const char kSection[] = "Tip";
const char kStartUp[] = "StartUp";
const char kFilePos[] = "FilePos";
const char kTimeStamp[] = "TimeStamp";
const char kTipsKey[] = "SOFTWARE\\Tarrow\\ZV";
const char kTipsValue[] = "ZV_Path";
const char kTipsFile[] = "\\ZV.TIP";

// The product folder named by the registry, or FALSE when the value is missing.
BOOL ReadProductFolder(CString& rFolder) {
    try {
        CRegistryKey key(kTipsKey);
        rFolder = key.QueryValue(kTipsValue);
        return TRUE;
    } catch (CRegistryException*) {
        return FALSE;
    }
}
} // namespace

CTipReader::~CTipReader() {
    if (m_pFile)
        std::fclose(m_pFile);
}

BOOL CTipReader::Open(LPCSTR lpszPath) {
    // Binary mode makes offsets plain byte counts, which can be stored as a number and sought
    // again in a later run.
    m_pFile = std::fopen(lpszPath, "rb");
    return m_pFile != nullptr;
}

BOOL CTipReader::SeekTo(long nOffset) {
    return std::fseek(m_pFile, nOffset, SEEK_SET) == 0;
}

long CTipReader::Offset() const {
    return std::ftell(m_pFile);
}

// Reads on from the current offset and, when fgets gives nothing more, starts once from the top.
// With only comment lines left after the offset, the result is thus the file's first tip. rTip is
// changed only when tipRead is returned.
CTipReader::Result CTipReader::ReadNext(CString& rTip) {
    char line[kMaxLine];
    BOOL rewound = FALSE;
    for (;;) {
        if (std::fgets(line, sizeof line, m_pFile)) {
            if (!IsTipLine(line))
                continue;
            rTip = line;
            ExpandLineBreaks(rTip);
            return tipRead;
        }
        // A file without a single tip would be read round and round.
        if (rewound)
            return noTip;
        if (std::fseek(m_pFile, 0, SEEK_SET) != 0)
            return readTrouble;
        std::clearerr(m_pFile);
        rewound = TRUE;
    }
}

BOOL CTipReader::IsTipLine(const char* line) {
    switch (line[0]) {
    case '\0':
    case ' ':
    case '\t':
    // Lines keep their ending, so an empty line begins with one of these two characters.
    case '\r':
    case '\n':
    case ';':
        return FALSE;
    default:
        return TRUE;
    }
}

void CTipReader::ExpandLineBreaks(CString& rTip) {
    // Replaces the two characters backslash and n, as typed in the file, with a real CR LF pair.
    rTip.Replace("\\n", "\r\n");
}

CString CTipReader::ModificationText(LPCSTR lpszPath) {
    struct _stat64 status {};
    if (_stat64(lpszPath, &status) != 0)
        return CString();
    const __time64_t when = status.st_mtime;
    const char* text = _ctime64(&when);
    CString stamp = text ? text : "";
    // The text from _ctime64 ends in a newline, which is cut before the stamp is stored and
    // compared.
    stamp.TrimRight();
    return stamp;
}

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
ON_BN_CLICKED(IDC_TIP_NEXT, &CTipDlg::OnNextTip)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CTipDlg::CTipDlg(CWnd* pParent) : CDialog(IDD_TIP, pParent) {
    // The profile value is inverted: 0 means show at startup, so a missing value leaves the box
    // checked.
    m_bStartup = AfxGetApp()->GetProfileInt(kSection, kStartUp, 0) == 0;
    CString folder;
    if (!ReadProductFolder(folder)) {
        ShowMessage("ZV Registry variables does not set.\nPlease reinstall product.", nullptr, MB_OK);
        return;
    }
    OpenTipsFile(folder + kTipsFile);
}

CTipDlg::CTipDlg(CWnd* pParent, LPCSTR lpszTipsPath) : CDialog(IDD_TIP, pParent) {
    m_bStartup = AfxGetApp()->GetProfileInt(kSection, kStartUp, 0) == 0;
    OpenTipsFile(lpszTipsPath);
}

CTipDlg::~CTipDlg() {
    // The offset lies behind the tip last read, so the next dialog begins with the following one.
    if (m_reader.IsOpen())
        AfxGetApp()->WriteProfileInt(kSection, kFilePos, static_cast<int>(m_reader.Offset()));
}

void CTipDlg::OpenTipsFile(LPCSTR lpszPath) {
    CWinApp* app = AfxGetApp();
    if (!m_reader.Open(lpszPath)) {
        m_strTip.LoadString(IDS_TIPS_FILE_MISSING);
        return;
    }
    long position = static_cast<long>(app->GetProfileInt(kSection, kFilePos, 0));
    const CString stamp = CTipReader::ModificationText(lpszPath);
    // An offset into an edited file could fall in the middle of a line, so reading restarts at 0.
    // The first run, with no stamp stored, takes this path too.
    if (stamp != app->GetProfileString(kSection, kTimeStamp, "")) {
        position = 0;
        app->WriteProfileString(kSection, kTimeStamp, stamp);
    }
    if (!m_reader.SeekTo(position)) {
        AfxMessageBox(IDS_TIPS_FILE_TROUBLE);
        return;
    }
    ReadNextTip();
}

void CTipDlg::ReadNextTip() {
    // On noTip, m_strTip keeps its former text and no message appears.
    if (m_reader.ReadNext(m_strTip) == CTipReader::readTrouble)
        AfxMessageBox(IDS_TIPS_FILE_TROUBLE);
}

BOOL CTipDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without an open file the reader has no stream to read from, so Next must stay disabled.
    if (!m_reader.IsOpen())
        GetDlgItem(IDC_TIP_NEXT)->EnableWindow(FALSE);
    m_brushWhite.CreateSolidBrush(RGB(255, 255, 255));
    // The size is in tenths of a point: 160 gives 16 points. The font is a member because the
    // control goes on using it after this call.
    if (m_fontHeading.CreatePointFont(160, "Times"))
        GetDlgItem(IDC_TIP_HEADING)->SetFont(&m_fontHeading);
    CheckDlgButton(IDC_TIP_STARTUP, m_bStartup ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_TIP_TEXT, m_strTip);
    return TRUE;
}

void CTipDlg::OnNextTip() {
    ReadNextTip();
    SetDlgItemText(IDC_TIP_TEXT, m_strTip);
}

void CTipDlg::OnOK() {
    const BOOL startup = IsDlgButtonChecked(IDC_TIP_STARTUP) == BST_CHECKED;
    // Written here only, so leaving the dialog by Cancel keeps the earlier choice.
    AfxGetApp()->WriteProfileInt(kSection, kStartUp, startup ? 0 : 1);
    CDialog::OnOK();
}

HBRUSH CTipDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_TIP_TEXT:
    case IDC_TIP_HEADING:
    case IDC_TIP_FRAME:
        pDC->SetBkColor(RGB(255, 255, 255));
        // The caller only borrows the brush, so it is a member that lives as long as the dialog.
        return static_cast<HBRUSH>(m_brushWhite.m_hObject);
    default:
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}
