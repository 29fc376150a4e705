// Status bars: panes, their widths and texts, and their idle update.
#include "CStatusBar.h"

#include "AfxMsgMap.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"

#include <algorithm>
#include <commctrl.h>
#include <cstring>

// Keeps a list of panes and mirrors it into the status-bar control: UpdateParts sends the right
// edges, ShowPane sends one pane's text and drawing style. The list is the master copy, so the
// setters change it first and then push the change to the window. At idle time OnUpdateCmdUI walks
// the panes and lets command handlers set them through CStatusCmdUI. The window's own text
// messages are redirected to the first ID_SEPARATOR pane.
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_SIZE()
ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetText)
ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLength)
END_MESSAGE_MAP()

namespace {
const int kPaneMargin = 4; // each side of a pane's text, its border included

// A pane's state as its command's update handler sets it.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar& bar) : m_bar(bar) {}
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        SetStyleBit(SBPS_DISABLED, !bOn);
    }
    // Every nonzero check value gives the same popped-out look, so an indeterminate 2 shows like
    // 1.
    void SetCheck(int nCheck) override { SetStyleBit(SBPS_POPOUT, nCheck != 0); }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR lpszText) override { m_bar.SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    // Changes one bit and keeps the rest of the style. SetPaneStyle returns early when the style
    // is unchanged, so repeated idle updates send nothing to the control.
    void SetStyleBit(UINT bit, bool on) {
        const int index = static_cast<int>(m_nIndex);
        const UINT style = m_bar.GetPaneStyle(index);
        m_bar.SetPaneStyle(index, on ? style | bit : style & ~bit);
    }
    CStatusBar& m_bar;
};
} // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The control draws its own edges.
    dwStyle &= ~static_cast<DWORD>(CBRS_BORDER_ANY);
    DWORD controlStyle = 0;
    // The size grip is added only when the parent has a sizing border; UpdateParts later reserves
    // room for it.
    if (pParentWnd && (pParentWnd->GetStyle() & WS_THICKFRAME))
        controlStyle |= SBARS_SIZEGRIP;
    if (!CreateBar(0, STATUSCLASSNAMEA, dwStyle, controlStyle, pParentWnd, nID))
        return FALSE;
    // The control chose its height from its font; from now on the frame's layout places it.
    CRect window;
    // The height has to be read while the control still sizes itself, before CCS_NORESIZE is set;
    // CalcFixedLayout reports it from then on.
    GetWindowRect(&window);
    m_cyBar = window.Height();
    ModifyStyle(0, CCS_NORESIZE | CCS_NOPARENTALIGN);
    return TRUE;
}

// Measures with the font the control itself uses, so that pane widths fit what it draws. Gives 0
// when there is no device context.
int CStatusBar::TextWidth(const CString& text) const {
    HDC dc = ::GetDC(m_hWnd);
    if (!dc)
        return 0;
    // WM_GETFONT may answer null, in which case the stock GUI font is measured instead.
    auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return extent.cx;
}

// Replaces all panes. A missing string does not stop the loop: the pane is still added with empty
// text, and only the result turns FALSE.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    m_panes.clear();
    BOOL loaded = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane{lpIDArray[i], SBPS_NORMAL, 0, CString()};
        // Only a separator in first place stretches; one further along becomes a fixed pane with
        // empty text, 8 pixels wide from its margins alone.
        if (pane.nID == ID_SEPARATOR && i == 0)
            pane.nStyle = SBPS_STRETCH;
        else if (pane.nID != ID_SEPARATOR && !pane.strText.LoadString(pane.nID))
            loaded = FALSE;
        pane.cxText = TextWidth(pane.strText);
        m_panes.push_back(pane);
    }
    // The parts must exist before texts are sent, as the control takes a text only for a part it
    // has.
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i)
        ShowPane(i);
    return loaded;
}

// The first pane with the id wins; with several separators this is the leftmost one.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < GetCount(); ++i)
        if (PaneAt(i).nID == nIDFind)
            return i;
    return -1;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!IsPane(nIndex) ||
        !SendMessage(SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

// Changes id, style and width but keeps the pane's text. A negative width counts as 0.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!IsPane(nIndex))
        return;
    Pane& pane = PaneAt(nIndex);
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = std::max(0, cxWidth);
    UpdateParts();
    ShowPane(nIndex);
}

// An index out of range reports a separator with no style and no width, so the outputs are always
// set.
void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    const Pane none{ID_SEPARATOR, 0, 0, CString()};
    const Pane& pane = IsPane(nIndex) ? PaneAt(nIndex) : none;
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (!IsPane(nIndex) || PaneAt(nIndex).nStyle == nStyle)
        return;
    // XOR leaves the bits that differ. Only a changed stretch bit moves pane edges; other bits
    // need just a redraw.
    const bool stretchChanged = ((PaneAt(nIndex).nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    PaneAt(nIndex).nStyle = nStyle;
    if (stretchChanged)
        UpdateParts();
    ShowPane(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
    if (!IsPane(nIndex))
        return FALSE;
    const CString text(lpszNewText);
    Pane& pane = PaneAt(nIndex);
    // A pane holding UTF-16 text is never taken as unchanged, since its code-page copy may equal
    // the new text while the shown letters differ.
    if (!pane.bWide && pane.strText == text)
        return TRUE;
    pane.strText = text;
    pane.wideText.clear();
    pane.bWide = false;
    if (bUpdate)
        ShowPane(nIndex);
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate) {
    if (!IsPane(nIndex))
        return FALSE;
    const std::wstring text = lpszNewText ? lpszNewText : L"";
    Pane& pane = PaneAt(nIndex);
    if (pane.bWide && pane.wideText == text)
        return TRUE;
    // With length -1 the count includes the terminator, so "A" needs 2 bytes. A failed call gives
    // 0, and the minimum of 1 keeps a terminated buffer for the assignment below, where c_str()
    // drops the padding.
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(std::max(bytes, 1)), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &ansi[0], bytes, nullptr, nullptr);
    pane.strText = ansi.c_str();
    pane.wideText = text;
    pane.bWide = true;
    if (bUpdate)
        ShowPane(nIndex);
    return TRUE;
}

// nIndex must be valid: the callers check it. The drawing bits travel in the same WPARAM as the
// index, while the disabled and stretch bits are handled by this class and masked out.
void CStatusBar::ShowPane(int nIndex) {
    const Pane& pane = PaneAt(nIndex);
    const UINT drawing = pane.nStyle & (SBPS_NOBORDERS | SBPS_POPOUT | SBPS_OWNERDRAW);
    const WPARAM where = static_cast<WPARAM>(nIndex) | drawing;
    if (pane.nStyle & SBPS_DISABLED)
        SendMessage(SB_SETTEXTA, where, reinterpret_cast<LPARAM>(""));
    else if (pane.bWide)
        ::SendMessageW(m_hWnd, SB_SETTEXTW, where, reinterpret_cast<LPARAM>(pane.wideText.c_str()));
    else
        SendMessage(SB_SETTEXTA, where, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(pane.strText)));
}

// Gives fixed panes their text plus margins and splits the rest. With a client width of 400, a
// grip of 17 and a 40-pixel text between two stretching panes, fixed is 48 and spare 335; the
// panes get 167, 48 and 168, so the edges are 167, 215 and 383.
void CStatusBar::UpdateParts() {
    if (m_panes.empty())
        return;
    CRect client;
    GetClientRect(&client);
    const int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    int fixed = 0, stretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.nStyle & SBPS_STRETCH)
            ++stretching;
        else
            fixed += pane.cxText + 2 * kPaneMargin;
    }
    // When the fixed panes alone fill the window, stretching panes shrink to nothing instead of
    // getting a negative width.
    const int spare = std::max(0, client.Width() - grip - fixed);
    std::vector<int> edges;
    int right = 0, stretched = 0;
    for (const Pane& pane : m_panes) {
        if (pane.nStyle & SBPS_STRETCH) {
            // The last stretching pane takes what division leaves over.
            ++stretched;
            // The division is reached only for a stretching pane, so the divisor is at least 1.
            right +=
                stretched == stretching ? spare - spare / stretching * (stretching - 1) : spare / stretching;
        } else {
            right += pane.cxText + 2 * kPaneMargin;
        }
        edges.push_back(right);
    }
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL) {
    int width = 0;
    for (const Pane& pane : m_panes)
        width += pane.cxText + 2 * kPaneMargin;
    return CSize(bStretch ? 32767 : width, m_cyBar);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state(*this);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // The handler's calls find their pane through m_nIndex, so it has to be current before
    // DoUpdate.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = PaneAt(static_cast<int>(state.m_nIndex)).nID;
        // An indicator without an update handler keeps its state.
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int, int) {
    // The control handles its new size first; the edges are then computed from the new client
    // area.
    Default();
    if (nType != SIZE_MINIMIZED)
        UpdateParts();
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    const int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0)
        return Default();
    return SetPaneText(index, reinterpret_cast<LPCSTR>(lParam));
}

// Copies at most wParam - 1 characters and a terminator: "Ready" with wParam 5 gives "Read" and
// returns 4.
LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    const int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0)
        return Default();
    auto* buffer = reinterpret_cast<LPSTR>(lParam);
    if (!buffer || wParam == 0)
        return 0;
    ::lstrcpynA(buffer, PaneAt(index).strText, static_cast<int>(wParam));
    return static_cast<LRESULT>(std::strlen(buffer));
}

// Counts code-page bytes, also for a pane set in UTF-16, which matches what OnGetText copies.
LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) {
    const int index = CommandToIndex(ID_SEPARATOR);
    return index < 0 ? Default() : PaneAt(index).strText.GetLength();
}
