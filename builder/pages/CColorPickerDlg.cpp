// The colour picker.
#include "CColorPickerDlg.h"

#include "AfxMsgMap.h"
#include "CColorDialog.h"
#include "CDC.h"
#include "ColorPickerIds.h"
#include "FormLayout.h"
#include "Utilities.h"
#include "WidgetColours.h"

#include <cstdio>

namespace {

// Paints and runs the pop-up in which a colour is chosen by one click. Palette cells, the system
// colour list and the two buttons all end in ChooseColour, which stores the value in m_nColor and
// closes with IDOK; the caller reads it afterwards. The cells and the list draw themselves and are
// attached to the template's controls in OnInitDialog. Losing the activation, or being moved
// behind another window, posts a cancel instead.
constexpr COLORREF kPalette[CColorPickerDlg::kPaletteSize] = {
    0xFFFFFF, 0xFFCCCC, 0xFFCC99, 0xFFFFCC, 0x99FF99, 0xCCFFFF, 0xFFCCFF, //
    0xCCCCCC, 0xFF6666, 0xFFCC33, 0xFFFF99, 0x66FF99, 0x66FFFF, 0xFF99FF, //
    0xC0C0C0, 0xFF0000, 0xFF9900, 0xFFFF00, 0x33FF33, 0x33CCFF, 0xCC66CC, //
    0x999999, 0xCC0000, 0xFF6600, 0xFFCC00, 0x00CC00, 0x3366FF, 0xCC33CC, //
    0x666666, 0x990000, 0xCC6600, 0x999900, 0x009900, 0x3333FF, 0x993366, //
    0x333333, 0x660000, 0x993300, 0x666600, 0x006600, 0x000099, 0x663366, //
    0x000000, 0x330000, 0x663300, 0x333300, 0x003300, 0x000066, 0x330033,
};

// The position is the Windows system colour index passed to GetSysColor, so the order is fixed: 15
// is "Button Face", COLOR_BTNFACE.
constexpr const char* kSystemColourNames[CSysColorsComboBox::kColourCount] = {
    "ScrollBar",        "Background",      "Active Caption", "Inactive Caption", "Menu",
    "Window",           "Window Frame",    "Menu Text",      "Window Text",      "Caption Text",
    "Active Border",    "Inactive Border", "App Workspace",  "Highlight",        "Highlight Text",
    "Button Face",      "Button Shadow",   "Gray Text",      "Button Text",      "Inactive Caption Text",
    "Button Highlight", "3D DK Shadow",    "3D Light",       "Info Text",        "Info BK",
};

constexpr int kItemHeight = 24;
constexpr int kSwatchLeft = 1;
constexpr int kSwatchRight = 17;
constexpr int kNameLeft = 18;

// The palette's first row, in dialog units.
constexpr int kPaletteTop = 17;

// OnWindowPosChanging compares for equality, so a change with further flags does not match.
constexpr UINT kZOrderOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

} // namespace

COLORREF ColourForDialog(int value) {
    if (IsDefaultColour(value))
        return RGB(0, 0, 0);
    return ToColorRef(value);
}

// The click is reflected to the button itself, which spares the dialog a map entry for each of the
// 49 cells.
BEGIN_MESSAGE_MAP(CColorPickerBtn, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &CColorPickerBtn::OnClicked)
END_MESSAGE_MAP()

void CColorPickerBtn::DrawItem(LPDRAWITEMSTRUCT draw) {
    HBRUSH brush = ::CreateSolidBrush(m_color);
    ::FillRect(draw->hDC, &draw->rcItem, brush);
    ::DeleteObject(brush);
    // A pressed cell gets a frame in the inverted colour, which stands out from the fill: 0xFFCC33
    // is framed in 0x0033CC.
    if ((draw->itemState & ODS_SELECTED) && (draw->itemAction & ODA_SELECT)) {
        HBRUSH inverted = ::CreateSolidBrush(m_color ^ 0xFFFFFF);
        ::FrameRect(draw->hDC, &draw->rcItem, inverted);
        ::DeleteObject(inverted);
    }
}

void CColorPickerBtn::OnClicked() {
    // Under a parent of another class the click does nothing.
    if (auto* picker = dynamic_cast<CColorPickerDlg*>(GetParent()))
        picker->ChooseColour(static_cast<int>(m_color));
}

const char* CSysColorsComboBox::ColourName(int index) {
    return index >= 0 && index < kColourCount ? kSystemColourNames[index] : "";
}

void CSysColorsComboBox::AddColours() {
    // Index 0 sets the height of the drop-down's items; the closed field is index -1, which
    // FitListAbovePalette sets.
    SetItemHeight(0, kItemHeight);
    // The number itself is passed in place of a string. This needs an owner-drawn list without
    // CBS_HASSTRINGS, which keeps it as item data for DrawItem and OnSelectSystemColour to read
    // back.
    for (int index = 0; index < kColourCount; ++index)
        AddString(reinterpret_cast<LPCSTR>(static_cast<INT_PTR>(index)));
}

void CSysColorsComboBox::DrawItem(LPDRAWITEMSTRUCT draw) {
    // Windows passes -1 when there is no item to draw, and the item data then means nothing.
    if (draw->itemID == static_cast<UINT>(-1))
        return;
    const int index = static_cast<int>(draw->itemData);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    HDC dc = draw->hDC;
    ::FillRect(dc, &draw->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT swatch{draw->rcItem.left + kSwatchLeft, draw->rcItem.top, draw->rcItem.left + kSwatchRight,
                draw->rcItem.bottom};
    HBRUSH brush = ::CreateSolidBrush(::GetSysColor(index));
    ::FillRect(dc, &swatch, brush);
    ::DeleteObject(brush);
    ::DrawEdge(dc, &swatch, EDGE_SUNKEN, BF_RECT);
    RECT text{draw->rcItem.left + kNameLeft, draw->rcItem.top, draw->rcItem.right, draw->rcItem.bottom};
    // The mode and text colour are put back at the end, as the device context is only lent for the
    // drawing.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::DrawTextA(dc, ColourName(index), -1, &text, DT_SINGLELINE | DT_VCENTER);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
}

BEGIN_MESSAGE_MAP(CColorPickerDlg, CDialog)
ON_CBN_SELCHANGE(IDC_COLOR_SYSTEM, &CColorPickerDlg::OnSelectSystemColour)
ON_BN_CLICKED(IDC_COLOR_DEFAULT, &CColorPickerDlg::OnDefaultColour)
ON_BN_CLICKED(IDC_COLOR_OTHER, &CColorPickerDlg::OnOtherColour)
ON_WM_ACTIVATE()
ON_MESSAGE(WM_WINDOWPOSCHANGING, &CColorPickerDlg::OnWindowPosChanging)
END_MESSAGE_MAP()

CColorPickerDlg::CColorPickerDlg(CWnd* pParentWnd)
    : CDialog(IDD_COLOR_PICKER, pParentWnd), m_cells(std::make_unique<CColorPickerBtn[]>(kPaletteSize)) {}

CColorPickerDlg::~CColorPickerDlg() = default;

COLORREF CColorPickerDlg::PaletteColour(int index) {
    return index >= 0 && index < kPaletteSize ? kPalette[index] : 0;
}

void CColorPickerDlg::ChooseColour(int value) {
    m_nColor = value;
    EndDialog(IDOK);
}

BOOL CColorPickerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    PlaceAtCursor();
    for (int i = 0; i < kPaletteSize; ++i) {
        // The template must number its cells consecutively from IDC_COLOR_CELL_FIRST, row by row.
        m_cells[static_cast<size_t>(i)].SubclassDlgItem(IDC_COLOR_CELL_FIRST + i, this);
        m_cells[static_cast<size_t>(i)].m_color = kPalette[i];
    }
    m_systemColours.SubclassDlgItem(IDC_COLOR_SYSTEM, this);
    m_systemColours.AddColours();
    FitListAbovePalette();
    // Selecting by program raises no selection event.
    const int index = m_nColor < 0 ? static_cast<int>(static_cast<unsigned>(m_nColor) & 0x7FFFFFFFu) : 0;
    m_systemColours.SetCurSel(index < CSysColorsComboBox::kColourCount ? index : 0);
    // Opening at the cursor can put part of the window past the screen's edge, so this follows
    // PlaceAtCursor.
    KeepWindowOnScreen(this);
    AddTips();
    return TRUE;
}

// The closed list stays above the palette's first row, whatever the dialog's units.
void CColorPickerDlg::FitListAbovePalette() {
    RECT palette{0, kPaletteTop, 0, kPaletteTop};
    ::MapDialogRect(m_hWnd, &palette);
    RECT list;
    m_systemColours.GetWindowRect(&list);
    ScreenToClient(&list);
    // The field is its item's height and the edges around it.
    const int edges =
        (list.bottom - list.top) -
        static_cast<int>(m_systemColours.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
    // With the list at 4, a field 22 high holding a 16-high item, and the palette at 28, the edges
    // are 6 and the height is 28 - 4 - 6 - 1 = 17. The field then ends at 27, a pixel above the
    // palette.
    const int height = palette.top - list.top - edges - 1;
    if (height > 0)
        m_systemColours.SetItemHeight(-1, static_cast<UINT>(height));
}

void CColorPickerDlg::PlaceAtCursor() {
    POINT cursor;
    ::GetCursorPos(&cursor);
    // The offset of 5 pixels puts the cursor just inside the window's corner.
    SetWindowPos(nullptr, cursor.x - 5, cursor.y - 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CColorPickerDlg::AddTips() {
    if (!m_tips.Create(this))
        return;
    m_tips.Activate(TRUE);
    for (int i = 0; i < kPaletteSize; ++i) {
        const COLORREF colour = kPalette[i];
        char text[32];
        // A COLORREF keeps red in its low byte, so 0xFF9900 reads "R=0 G=153 B=255".
        std::snprintf(text, sizeof text, "R=%d G=%d B=%d", GetRValue(colour), GetGValue(colour),
                      GetBValue(colour));
        m_tips.AddTool(&m_cells[static_cast<size_t>(i)], text);
    }
    m_tips.AddTool(&m_systemColours, "Select system color");
    m_tips.AddTool(GetDlgItem(IDC_COLOR_DEFAULT), "Reset color to default value");
    m_tips.AddTool(GetDlgItem(IDC_COLOR_OTHER), "Select custom color");
}

BOOL CColorPickerDlg::PreTranslateMessage(MSG* pMsg) {
    // The tips see mouse messages before the base class can consume them; without a tip window the
    // relay is skipped.
    if (m_tips.GetSafeHwnd())
        m_tips.RelayEvent(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

void CColorPickerDlg::OnSelectSystemColour() {
    const int item = m_systemColours.GetCurSel();
    if (item < 0)
        return;
    ChooseColour(SystemColourValue(static_cast<int>(m_systemColours.GetItemData(item))));
}

void CColorPickerDlg::OnDefaultColour() {
    ChooseColour(itemlayout::kDefaultColour);
}

void CColorPickerDlg::OnOtherColour() {
    const COLORREF given = ColourForDialog(m_nColor);
    // The array must outlive DoModal, as the dialog works on it directly. Its first slot offers
    // the current colour and the other fifteen start black.
    COLORREF custom[16] = {given};
    CColorDialog dialog(given, CC_RGBINIT | CC_FULLOPEN | CC_SHOWHELP, this);
    dialog.m_cc.lpCustColors = custom;
    // The picker has already closed as cancelled when the colour dialog took the activation.
    if (dialog.DoModal() == IDOK)
        ChooseColour(static_cast<int>(dialog.GetColor()));
}

void CColorPickerDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    // Posting lets the activation change finish before the dialog is closed.
    if (nState == WA_INACTIVE)
        PostMessage(WM_COMMAND, IDCANCEL);
}

LRESULT CColorPickerDlg::OnWindowPosChanging(WPARAM, LPARAM lParam) {
    const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
    // A null hwndInsertAfter is HWND_TOP, a move to the front, which must not close the picker.
    if (position->flags == kZOrderOnly && position->hwndInsertAfter)
        PostMessage(WM_COMMAND, IDCANCEL);
    return Default();
}
