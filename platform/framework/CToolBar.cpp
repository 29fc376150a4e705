// Tool bars: buttons from resources, their layout in rows and columns, their idle update.
#include "CToolBar.h"

#include "CCmdUI.h"
#include "CFrameWnd.h"

#include <algorithm>
#include <iterator>
#include <vector>

// Builds a tool bar from a resource and keeps the control, its image bitmap and its layout in
// step. LoadToolBar parses the resource, then sets buttons, sizes and images in that order. Layout
// works by really resizing the window: WrapButtons sets a width, the control breaks its rows
// there, and LaidOutSize measures the result. At idle time OnUpdateCmdUI passes each button
// through CToolCmdUI, and tip requests are handed to the owner.
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {
const int kSeparatorWidth = 8;
const WORD kToolBarResourceVersion = 1;
// Bounds both width and height; a resource with a larger image is rejected.
const WORD kLargestImage = 256;

// A tool-bar resource: version, image width and height, count, then one command id per button.
bool ReadToolBarResource(const BYTE* data, DWORD size, std::vector<UINT>& ids, CSize& image) {
    // The header is copied out bytewise, so data needs no particular alignment. The outputs stay
    // untouched until every check has passed.
    WORD header[4];
    if (!data || size < sizeof(header))
        return false;
    std::copy(data, data + sizeof(header), reinterpret_cast<BYTE*>(header));
    const WORD count = header[3];
    // The size check covers the ids read below: 3 buttons need 8 + 6 = 14 bytes.
    if (header[0] != kToolBarResourceVersion || header[1] == 0 || header[2] == 0 ||
        header[1] > kLargestImage || header[2] > kLargestImage ||
        size < sizeof(header) + count * sizeof(WORD))
        return false;
    ids.resize(count);
    for (WORD i = 0; i < count; ++i) {
        const BYTE* item = data + sizeof(header) + i * sizeof(WORD);
        // Ids are stored low byte first: the bytes 0x34, 0x12 give 0x1234.
        ids[i] = static_cast<UINT>(item[0] | (item[1] << 8));
    }
    image = CSize(header[1], header[2]);
    return true;
}

// A button's state as its command's update handler sets it.
class CToolCmdUI : public CCmdUI {
public:
    // Buttons are addressed by command id, not by index, so m_nID has to be set before a handler
    // runs.
    explicit CToolCmdUI(CToolBarCtrl& bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        // Only changes are sent: every idle update would repaint the bar otherwise.
        if ((m_bar.IsButtonEnabled(static_cast<int>(m_nID)) != FALSE) != (bOn != FALSE))
            m_bar.EnableButton(static_cast<int>(m_nID), bOn);
    }
    // Maps 0, 1 and 2 onto two separate button states: 1 is checked, 2 is indeterminate and not
    // checked, 0 is neither. Each state is sent only when it differs.
    void SetCheck(int nCheck) override {
        const int id = static_cast<int>(m_nID);
        if ((m_bar.IsButtonChecked(id) != FALSE) != (nCheck == 1))
            m_bar.CheckButton(id, nCheck == 1);
        if ((m_bar.IsButtonIndeterminate(id) != FALSE) != (nCheck == 2))
            m_bar.Indeterminate(id, nCheck == 2);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR) override {}

private:
    CToolBarCtrl& m_bar;
};
} // namespace

// m_toolBarCtrl only borrows this bar's handle. Clearing it here leaves its own destructor, which
// runs after this body, no window to act on.
CToolBar::~CToolBar() {
    // The control keeps copies of the images: the bitmap can go before the window.
    m_toolBarCtrl.m_hWnd = nullptr;
    if (m_hbmImageWell)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The bar places the control itself, in rows the bar chooses. The control always has its tool
    // tip, as CBRS_TOOLTIPS may come later; the bar's style decides whether it shows.
    const DWORD controlStyle = CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE | TBSTYLE_FLAT |
                               TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS;
    if (!CreateBar(0, TOOLBARCLASSNAMEA, dwStyle, controlStyle, pParentWnd, nID))
        return FALSE;
    // The control has to know the TBBUTTON size before any button or bitmap is added.
    GetToolBarCtrl().SetButtonStructSize(sizeof(TBBUTTON));
    return TRUE;
}

// The handle is copied on every call, so the wrapper follows m_hWnd through creation and
// destruction.
CToolBarCtrl& CToolBar::GetToolBarCtrl() const {
    m_toolBarCtrl.m_hWnd = m_hWnd;
    return m_toolBarCtrl;
}

BOOL CToolBar::LoadToolBar(LPCSTR lpszResourceName) {
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(instance, lpszResourceName, RT_TOOLBAR);
    HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    std::vector<UINT> ids;
    CSize image;
    // The resource is checked before any button is touched, so a bad one leaves the bar as it was.
    if (!m_hWnd ||
        !ReadToolBarResource(data, resource ? ::SizeofResource(instance, resource) : 0, ids, image))
        return FALSE;
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    // A 16 by 15 image gives a 23 by 22 button. The sizes must be set before LoadBitmap, which
    // divides the bitmap's width by the image width.
    SetSizes(CSize(image.cx + 7, image.cy + 7), image);
    return LoadBitmap(lpszResourceName);
}

// The strip must hold at least one whole image: 100 pixels at 16 per image count as 6. This method
// deletes the bitmap on failure; on success the bar keeps it.
BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName) {
    auto* bitmap = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetResourceHandle(), lpszResourceName, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    BITMAP info{};
    const bool measured = bitmap && m_sizeImage.cx > 0 && ::GetObjectA(bitmap, sizeof(info), &info);
    const int count = measured ? info.bmWidth / m_sizeImage.cx : 0;
    if (!m_hWnd || count <= 0) {
        if (bitmap)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    if (!SetImageWell(bitmap, count)) {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    return TRUE;
}

// Takes ownership of hBitmap only when it returns TRUE. The first bitmap is added and later ones
// replace it, so the buttons' image indexes keep starting at 0.
BOOL CToolBar::SetImageWell(HBITMAP hBitmap, int nImages) {
    if (!m_hbmImageWell) {
        if (GetToolBarCtrl().AddBitmap(nImages, hBitmap) == -1)
            return FALSE;
    } else {
        // With a null instance the control takes the values as bitmap handles. The old bitmap is
        // deleted only after the swap succeeded, since until then it is still the one in use.
        TBREPLACEBITMAP replace{nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell), nullptr,
                                reinterpret_cast<UINT_PTR>(hBitmap), nImages};
        if (!SendMessage(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)))
            return FALSE;
        ::DeleteObject(m_hbmImageWell);
    }
    m_hbmImageWell = hBitmap;
    return TRUE;
}

// Replaces every button. A null lpIDArray makes nIDCount separators, and a count of 0 just empties
// the bar.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    CToolBarCtrl& bar = GetToolBarCtrl();
    if (!m_hWnd || nIDCount < 0)
        return FALSE;
    // Deleting from the end keeps the remaining indexes valid.
    for (int i = bar.GetButtonCount(); i-- > 0;)
        bar.DeleteButton(i);
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        if (lpIDArray && lpIDArray[i] != ID_SEPARATOR) {
            // Separators use up no image: a button, a separator and a button get images 0 and 1.
            button.iBitmap = image++;
            button.idCommand = static_cast<int>(lpIDArray[i]);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        } else {
            // For a separator this field is its width in pixels, which RowWidth reads back.
            button.iBitmap = kSeparatorWidth;
            button.fsStyle = TBSTYLE_SEP;
        }
    }
    return nIDCount == 0 || bar.AddButtons(nIDCount, buttons.data());
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    CToolBarCtrl& bar = GetToolBarCtrl();
    m_sizeImage = sizeImage;
    bar.SetBitmapSize(sizeImage);
    bar.SetButtonSize(sizeButton);
}

UINT CToolBar::GetItemID(int nIndex) const {
    TBBUTTON button{};
    return GetToolBarCtrl().GetButton(nIndex, &button) ? static_cast<UINT>(button.idCommand) : ID_SEPARATOR;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!GetToolBarCtrl().GetItemRect(nIndex, lpRect))
        ::SetRectEmpty(lpRect);
}

// Joins the rectangles of the buttons not hidden and adds the borders. It uses right and bottom,
// not width and height, so the space before the first button counts too.
CSize CToolBar::LaidOutSize() const {
    CToolBarCtrl& bar = GetToolBarCtrl();
    CRect all;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        TBBUTTON button{};
        CRect item;
        if (bar.GetButton(i, &button) && !(button.fsState & TBSTATE_HIDDEN) && bar.GetItemRect(i, &item))
            ::UnionRect(&all, &all, &item);
    }
    const CRect borders = BorderRect();
    return CSize(all.right + borders.left + borders.right, all.bottom + borders.top + borders.bottom);
}

// The width of all visible buttons in a single row: three of 23 pixels and one separator of 8 give
// 77.
int CToolBar::RowWidth() const {
    CToolBarCtrl& bar = GetToolBarCtrl();
    const int buttonWidth = bar.GetButtonSize().cx;
    int width = 0;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        TBBUTTON button{};
        if (bar.GetButton(i, &button) && !(button.fsState & TBSTATE_HIDDEN))
            width += (button.fsStyle & TBSTYLE_SEP) ? button.iBitmap : buttonWidth;
    }
    return width;
}

CSize CToolBar::WrapButtons(int nWidth) {
    // The control breaks its rows where its window ends.
    const int buttonWidth = GetToolBarCtrl().GetButtonSize().cx;
    int width = nWidth;
    // Half a button of slack keeps the last button from wrapping: 77 becomes 88 with 23-pixel
    // buttons. Negative means one row, 0 one column, and a positive value is the width wanted.
    if (nWidth < 0)
        width = RowWidth() + buttonWidth / 2;
    else if (nWidth == 0)
        width = buttonWidth;
    const CRect borders = BorderRect();
    CRect window;
    GetWindowRect(&window);
    // The window is never narrower than one button plus borders.
    const int windowWidth = std::max(width, buttonWidth) + borders.left + borders.right;
    if (window.Width() != windowWidth)
        SetWindowPos(nullptr, 0, 0, windowWidth, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return LaidOutSize();
}

// Tries widths from one button upwards and stops at the first whose rows fit nHeight, which gives
// the narrowest fit among them. If none fits, it falls back to one row. The window is left at the
// width whose size is returned.
CSize CToolBar::WrapToHeight(int nHeight) {
    // The step must be at least 1, or the loop would not advance.
    const int buttonWidth = std::max<int>(1, GetToolBarCtrl().GetButtonSize().cx);
    const CSize oneRow = WrapButtons(-1);
    for (int width = buttonWidth; width < oneRow.cx; width += buttonWidth) {
        const CSize size = WrapButtons(width);
        if (size.cy <= nHeight)
            return size;
    }
    return WrapButtons(-1);
}

// Lays out one row when horizontal and one column when vertical; a stretched side reports 32767 in
// place of the measured length.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CSize size = WrapButtons(bHorz ? -1 : 0);
    if (bStretch && bHorz)
        size.cx = 32767;
    else if (bStretch)
        size.cy = 32767;
    return size;
}

// The docking modes are tested first and ignore nLength. Otherwise a negative length or
// LM_MRUWIDTH reuses the remembered width, LM_LENGTHY reads nLength as a height, and anything else
// reads it as a width.
CSize CToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    if (dwMode & LM_HORZDOCK)
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, TRUE);
    if (dwMode & LM_VERTDOCK)
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, FALSE);
    CSize size;
    if ((dwMode & LM_MRUWIDTH) || nLength < 0)
        size = WrapButtons(m_nMRUWidth);
    else if (dwMode & LM_LENGTHY)
        size = WrapToHeight(nLength);
    else
        size = WrapButtons(std::max(nLength, 1));
    // Only a committed layout is remembered, so trial sizes leave the last chosen width alone.
    if (dwMode & LM_COMMIT)
        m_nMRUWidth = size.cx;
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolBarCtrl& bar = GetToolBarCtrl();
    CToolCmdUI state(bar);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(bar.GetButtonCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        TBBUTTON button{};
        if (!bar.GetButton(static_cast<int>(state.m_nIndex), &button) || (button.fsStyle & TBSTYLE_SEP))
            continue;
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

// Leaves pHeader's structure unfilled when the bar's style has no tips or there is no owner.
void CToolBar::AskOwnerForTip(NMHDR* pHeader) {
    CWnd* owner = GetOwner();
    if (!(m_dwStyle & CBRS_TOOLTIPS) || !owner)
        return; // no text: no tip
    if (pHeader->code == TTN_GETDISPINFOA) {
        owner->SendMessage(WM_NOTIFY, pHeader->idFrom, reinterpret_cast<LPARAM>(pHeader));
        return;
    }
    // A tip of wide characters gets the owner's text converted.
    auto* wide = reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    NMTTDISPINFOA ansi{};
    // The owner sees an ordinary ANSI request with the same window and id, so one handler serves
    // both character forms.
    ansi.hdr = {pHeader->hwndFrom, pHeader->idFrom, static_cast<UINT>(TTN_GETDISPINFOA)};
    ansi.uFlags = wide->uFlags;
    ansi.lParam = wide->lParam;
    owner->SendMessage(WM_NOTIFY, pHeader->idFrom, reinterpret_cast<LPARAM>(&ansi));
    // A null pointer or a resource id in lpszText is not readable text; szText is used then, and
    // it starts out empty.
    LPCSTR text = ansi.lpszText && !IS_INTRESOURCE(ansi.lpszText) ? ansi.lpszText : ansi.szText;
    // The conversion returns 0 also when the text does not fit the buffer, whose contents may then
    // lack a terminator, so the tip is blanked.
    if (::MultiByteToWideChar(CP_ACP, 0, text, -1, wide->szText, static_cast<int>(std::size(wide->szText))) ==
        0)
        wide->szText[0] = L'\0';
    wide->lpszText = wide->szText;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tips of the control's buttons come from the owner, which the control may not ask itself.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // lParam is a header pointer only for WM_NOTIFY, so the message must be tested before the code
    // is read.
    if (message == WM_NOTIFY && (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW)) {
        AskOwnerForTip(header);
        return 0;
    }
    // The control sends its own commands and notifications to the frame: nothing is forwarded.
    if (message == WM_COMMAND || message == WM_NOTIFY)
        return CWnd::WindowProc(message, wParam, lParam);
    return CControlBar::WindowProc(message, wParam, lParam);
}

// Shows the hot button's prompt on the dock site when CBRS_FLYBY is set, using the command id as
// the message's id. The notification still goes on to the base class, which supplies the result.
BOOL CToolBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header->code == TBN_HOTITEMCHANGE && (m_dwStyle & CBRS_FLYBY) &&
        m_pDockSite) {
        const auto* hot = reinterpret_cast<const NMTBHOTITEM*>(lParam);
        // When the pointer leaves the bar there is no new hot button, so the idle message returns.
        if (hot->dwFlags & HICF_LEAVING)
            m_pDockSite->SetMessageText(AFX_IDS_IDLEMESSAGE);
        else
            m_pDockSite->SetMessageText(static_cast<UINT>(hot->idNew));
    }
    return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
}
