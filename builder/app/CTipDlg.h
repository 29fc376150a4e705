// The tip of the day: a dialog that shows the next tip of the tips file ZV.TIP, continuing in
// every run where the last dialog stopped (profile section "Tip"), and the reader of that file.
#pragma once

#include "Framework.h"

#include <cstdio>

// Reads tips from a text file: a line is a tip unless it is empty or begins with a blank, a tab
// or ";"; "\n" inside a tip stands for a line break. After the last tip the first one follows.
class CTipReader {
public:
    enum Result { tipRead, noTip, readTrouble };

    CTipReader() = default;
    ~CTipReader();
    CTipReader(const CTipReader&) = delete;
    CTipReader& operator=(const CTipReader&) = delete;

    BOOL Open(LPCSTR lpszPath);
    BOOL IsOpen() const { return m_pFile != nullptr; }
    BOOL SeekTo(long nOffset);
    long Offset() const;
    // The next tip from the current offset; noTip when the whole file holds none.
    Result ReadNext(CString& rTip);
    // The file's modification time in the 24-character date form, or empty when it has none.
    static CString ModificationText(LPCSTR lpszPath);

    static constexpr int kMaxLine = 1000;

private:
    static BOOL IsTipLine(const char* line);
    static void ExpandLineBreaks(CString& rTip);

    FILE* m_pFile = nullptr;
};

class CTipDlg : public CDialog {
public:
    explicit CTipDlg(CWnd* pParent = nullptr);
    ~CTipDlg() override;

    const CString& GetTipText() const { return m_strTip; }
    BOOL HasTipsFile() const { return m_reader.IsOpen(); }

protected:
    // The dialog over a tips file of a known path.
    CTipDlg(CWnd* pParent, LPCSTR lpszTipsPath);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OpenTipsFile(LPCSTR lpszPath);
    void ReadNextTip();

    afx_msg void OnNextTip();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    CTipReader m_reader;
    BOOL m_bStartup = TRUE;
    CString m_strTip;
    CFont m_fontHeading;
    CBrush m_brushWhite;

    DECLARE_MESSAGE_MAP()
};
