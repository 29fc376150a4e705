// The system's colour dialog: an initial colour, the chosen one, and the custom colours the
// process keeps from one dialog to the next.
#pragma once

#include "CCommonDialog.h"

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    // A non-zero clrInit is where the dialog starts.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // The 16 custom colours every colour dialog of the process starts with.
    static COLORREF* PASCAL GetSavedCustomColors();

    CHOOSECOLORA m_cc{};
};
