// The font dialog.
#include "CFontDialog.h"

#include "CDC.h"

// Sets up a CHOOSEFONTA for the system's font dialog, runs it, and leaves the chosen font in m_lf
// and m_cf for the getters.
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

CFontDialog::CFontDialog(LPLOGFONTA lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.Flags = dwFlags | CF_ENABLEHOOK;
    m_cf.lpLogFont = &m_lf;
    m_cf.lpszStyle = m_szStyleName;
    m_cf.lpfnHook = &AfxCommDlgProc;
    if (lplfInitial) {
        // The dialog writes its result to m_lf, so the caller's structure stays as it was.
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter) {
        m_cf.hDC = pdcPrinter->m_hDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

INT_PTR CFontDialog::DoModal() {
    m_cf.hwndOwner = BeginModal();
    const BOOL chosen = ::ChooseFontA(&m_cf);
    EndModal();
    return chosen ? IDOK : IDCANCEL;
}

// While the dialog is up, its current state has to be asked for by message.
void CFontDialog::GetCurrentFont(LPLOGFONTA lplf) {
    if (m_hWnd)
        ::SendMessageA(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(lplf));
    else
        *lplf = m_lf;
}
