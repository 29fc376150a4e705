// The small pop-up colour picker of the Basic and Form pages: a list of the 25 system colours, a
// 7 x 7 palette, "&Default" and "&Other..." (the system's colour dialog). It closes on the first
// choice, and as cancelled as soon as it loses the activation. Colour values: 0x40000000 is the
// default colour, 0x80000000 + n the system colour n, anything else 0x00BBGGRR.
#pragma once

#include "CButton.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CToolTipCtrl.h"

#include <memory>

constexpr int SystemColourValue(int index) {
    return static_cast<int>(0x80000000u | static_cast<unsigned>(index));
}
// A colour value as the system's colour and font dialogs take it: the default colour as black, a
// system colour as its current RGB value.
COLORREF ColourForDialog(int value);

// A palette cell: it paints itself in its colour and chooses it when clicked.
class CColorPickerBtn : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    COLORREF m_color = 0;

protected:
    afx_msg void OnClicked();

    DECLARE_MESSAGE_MAP()
};

// The system colours 0 to 24, each item a swatch and its name.
class CSysColorsComboBox : public CComboBox {
public:
    static constexpr int kColourCount = 25;
    static const char* ColourName(int index);
    void AddColours();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CColorPickerDlg : public CDialog {
public:
    explicit CColorPickerDlg(CWnd* pParentWnd = nullptr);
    ~CColorPickerDlg() override;

    static constexpr int kPaletteSize = 49;
    // The palette's colour i (row i / 7, column i % 7).
    static COLORREF PaletteColour(int index);
    // Called by a palette cell.
    void ChooseColour(int value);

    int m_nColor = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PlaceAtCursor();
    void FitListAbovePalette();
    void AddTips();

    afx_msg void OnSelectSystemColour();
    afx_msg void OnDefaultColour();
    afx_msg void OnOtherColour();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);

    CSysColorsComboBox m_systemColours;
    CToolTipCtrl m_tips;
    std::unique_ptr<CColorPickerBtn[]> m_cells;

    DECLARE_MESSAGE_MAP()
};
