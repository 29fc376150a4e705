// The entry windows of the menu editor: their size, their picture and their input.
#include "CEntryItem.h"

#include "CDataItem.h"
#include "CMenuBar.h"
#include "CPopUpItem.h"
#include "DesignerDrawing.h"
#include "MenuEditorIds.h"

namespace {

// Without SS_NOTIFY a static control lets mouse messages fall through to the window behind it, and
// the entry would get no clicks, drags or double clicks.
constexpr DWORD kEntryStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOTIFY | SS_USERITEM;
constexpr UINT kEntryId = 0xFFFF;

// Keys by their scan codes, which do not change with the keyboard layout.
enum ScanCode : UINT {
    kEnterKey = 28,
    kUpKey = 72,
    kDownKey = 80,
    kLeftKey = 75,
    kRightKey = 77,
    kDeleteKey = 83,
};

} // namespace

BEGIN_MESSAGE_MAP(CEntryItem, CStatic)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_ENTRY_DELETE, &CEntryItem::OnDelete)
ON_COMMAND(ID_ENTRY_PROPERTIES, &CEntryItem::OnProperties)
END_MESSAGE_MAP()

CEntryItem::CEntryItem(CPopUpItem* menu, CDataItem* data) : m_pMenu(menu), m_pData(data) {}

CEntryItem::~CEntryItem() {
    CPopUpItem::ForgetEntry(this);
}

BOOL CEntryItem::CreateEntry() {
    // Measured before Create, because the window rectangle needs the size. The menu's window must
    // already exist: it is the parent, and MeasureSize borrows its device context.
    m_size = MeasureSize();
    return Create("", kEntryStyle, CRect(CPoint(0, 0), m_size), m_pMenu, kEntryId);
}

CString CEntryItem::GetShownCaption() const {
    CString caption = m_pData->GetCaption();
    // Only one "&" goes: "&File" gives "File" and "Save && Exit" gives "Save & Exit", which is the
    // text as drawn.
    const int mnemonic = caption.Find('&');
    if (mnemonic >= 0)
        caption.Delete(mnemonic);
    return caption;
}

// The placeholder flag is tested before the separator flag, and both before the caption, so a
// flagged entry is never sized by its text. The result is only returned; CreateEntry or SetSize
// stores it.
CSize CEntryItem::MeasureSize() const {
    const MenuMetrics& metrics = CMenuBar::Metrics();
    const bool bar = m_pMenu->IsHorizontal();
    const int flags = m_pData->GetFlags();
    if (flags & CDataItem::kPlaceholder)
        return CSize(bar ? MenuMetrics::kBarPlaceholder : MenuMetrics::kVerticalWidth, metrics.textHeight);
    if (flags & CDataItem::kSeparator)
        return bar ? CSize(MenuMetrics::kSeparator, metrics.textHeight)
                   : CSize(MenuMetrics::kVerticalWidth, MenuMetrics::kSeparator);
    const CString caption = GetShownCaption();
    if (caption.IsEmpty())
        return CSize(bar ? MenuMetrics::kBarEmpty : MenuMetrics::kVerticalWidth, metrics.textHeight);
    // The device context comes from the menu, since the entry has no window of its own yet when
    // CreateEntry measures it.
    HDC dc = ::GetDC(m_pMenu->GetSafeHwnd());
    HGDIOBJ old = ::SelectObject(dc, metrics.font);
    SIZE text{};
    ::GetTextExtentPoint32A(dc, caption, caption.GetLength(), &text);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_pMenu->GetSafeHwnd(), dc);
    // In a vertical menu the fixed width is added to the text: a caption 60 pixels wide takes
    // kVerticalWidth + 60, but just 60 in a bar.
    return CSize(text.cx + (bar ? 0 : MenuMetrics::kVerticalWidth), text.cy);
}

void CEntryItem::Place(int x, int y) {
    m_pos = CPoint(x, y);
    // Moves without repainting, so the caller has to see to the redraw after laying out the
    // entries.
    MoveWindow(x, y, m_size.cx, m_size.cy, FALSE);
}

// Changes the owner pointer and the window's parent together, as painting and input go by the
// pointer. The position and size stay those of the old menu until Place and SetSize are called.
void CEntryItem::MoveToMenu(CPopUpItem* menu) {
    m_pMenu = menu;
    ::SetParent(m_hWnd, menu->GetSafeHwnd());
}

void CEntryItem::OnPaint() {
    CPaintDC dc(this);
    PaintContent(dc);
}

void CEntryItem::PaintContent(CDC& dc) {
    const MenuMetrics& metrics = CMenuBar::Metrics();
    const CRect whole(CPoint(0, 0), m_size);
    dc.FillSolidRect(whole, metrics.menuColour);
    const int flags = m_pData->GetFlags();
    const bool vertical = !m_pMenu->IsHorizontal();
    if (flags & CDataItem::kPlaceholder)
        dc.DrawFocusRect(whole);
    else if (flags & CDataItem::kSeparator)
        PaintSeparator(dc, vertical);
    else
        PaintCaption(dc, vertical);
    if (CPopUpItem::GetDraggedEntry() == this) {
        // The tracker draws its dotted border one pixel outside its rectangle, so the inset of one
        // pixel keeps the border within the entry.
        CRectTracker tracker(CRect(1, 1, m_size.cx - 1, m_size.cy - 1), CRectTracker::dottedLine);
        tracker.Draw(&dc);
    }
}

void CEntryItem::PaintSeparator(CDC& dc, bool vertical) {
    // A band two pixels thick across the middle: with a height of 8 in a vertical menu it runs
    // from 3 to 5.
    CRect line = vertical ? CRect(0, m_size.cy / 2 - 1, m_size.cx, m_size.cy / 2 + 1)
                          : CRect(m_size.cx / 2 - 1, 0, m_size.cx / 2 + 1, m_size.cy);
    dc.DrawEdge(line, EDGE_ETCHED, vertical ? BF_TOP | BF_BOTTOM : BF_LEFT | BF_RIGHT);
}

void CEntryItem::PaintCaption(CDC& dc, bool vertical) {
    const MenuMetrics& metrics = CMenuBar::Metrics();
    const int flags = m_pData->GetFlags();
    const bool greyed = (flags & CDataItem::kGreyed) != 0;
    HGDIOBJ old = ::SelectObject(dc, metrics.font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(greyed ? metrics.greyTextColour : metrics.menuTextColour);
    CRect text(vertical ? MenuMetrics::kTextLeft : 0, 0, m_size.cx, m_size.cy);
    // Draws the caption with its "&", which DrawText turns into an underline; that is why the
    // width is measured without it.
    dc.DrawText(m_pData->GetCaption(), text, DT_SINGLELINE | DT_LEFT | DT_TOP);
    ::SelectObject(dc, old);
    if (!vertical)
        return;
    const COLORREF glyph = greyed ? metrics.greyTextColour : metrics.menuTextColour;
    // Centres the seven rows of a mark on the text line: a text height of 16 gives a top of 5, so
    // the rows are 5 to 11.
    const int top = metrics.textHeight / 2 - 3;
    if (flags & CDataItem::kChecked)
        DrawBitPattern(dc, CPoint(3, top), glyph, kCheckMark, 7);
    if (flags & CDataItem::kPopup)
        DrawBitPattern(dc, CPoint(m_size.cx - 8, top), glyph, kArrow, 7);
}

void CEntryItem::OnLButtonDown(UINT nFlags, CPoint point) {
    Default();
    // Stored before the menu hears of the click, and in screen coordinates, so that moving the
    // entry's window does not look like a mouse movement.
    m_pressedAt = point;
    ClientToScreen(&m_pressedAt);
    m_pMenu->OnEntryClick(this);
}

void CEntryItem::OnLButtonDblClk(UINT, CPoint) {
    Default();
    m_pMenu->OpenProperties(this);
}

void CEntryItem::OnMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON) || CPopUpItem::GetDraggedEntry())
        return;
    ClientToScreen(&point);
    // There is no threshold: after a press at (100, 50) a message for the same point is ignored,
    // and one for (101, 50) starts the drag.
    if (point != m_pressedAt)
        m_pMenu->BeginDrag(this);
}

// Each move may delete this window (a selection elsewhere closes its menu): nothing touches it after.
void CEntryItem::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CPopUpItem* menu = m_pMenu;
    // The low byte of the flags is the scan code. The extended-key bit above it is masked off, so
    // the arrows of the numeric pad work like the separate arrow keys.
    switch (nFlags & 0xFF) {
    case kEnterKey:
        return menu->OnEnterKey(this);
    case kUpKey:
        return menu->MoveUp(this);
    case kDownKey:
        return menu->MoveDown(this);
    case kLeftKey:
        return menu->MoveLeft(this);
    case kRightKey:
        return menu->MoveRight(this);
    case kDeleteKey:
        return menu->DeleteEntry(this);
    default:
        Default();
    }
}

void CEntryItem::OnContextMenu(CWnd*, CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_ENTRY))
        return;
    // The loaded resource is a menu bar, which cannot be tracked itself; its first submenu is the
    // popup to show.
    CMenu* popup = menu.GetSubMenu(0);
    if (m_pData->IsPlaceholder())
        popup->EnableMenuItem(ID_ENTRY_DELETE, MF_BYCOMMAND | MF_GRAYED);
    // Both coordinates are -1 when the menu was asked for from the keyboard; it then opens at the
    // entry's lower left corner.
    if (point.x == -1 && point.y == -1) {
        point = CPoint(0, m_size.cy);
        ClientToScreen(&point);
    }
    ::TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
}

void CEntryItem::OnDelete() {
    // Nothing may follow this call, since the menu can delete the entry's window while it handles
    // it.
    m_pMenu->DeleteEntry(this);
}

void CEntryItem::OnProperties() {
    m_pMenu->OpenProperties(this);
}
