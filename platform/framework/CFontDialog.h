// The system's font dialog: an initial font, and the chosen font's face, style, size in tenths of
// a point, effects and colour.
#pragma once

#include "CCommonDialog.h"

class CDC;

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // With lplfInitial the dialog starts from that font; with pdcPrinter it lists the printer's.
    explicit CFontDialog(LPLOGFONTA lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    // While the dialog is up, the font it shows now; after, the chosen one.
    void GetCurrentFont(LPLOGFONTA lplf);

    CString GetFaceName() const { return CString(m_lf.lfFaceName); }
    CString GetStyleName() const { return CString(m_szStyleName); }
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }

    CHOOSEFONTA m_cf{};
    LOGFONTA m_lf{};

private:
    char m_szStyleName[64] = "";
};
