// Frame windows.
#include "CFrameWnd.h"

#include "AfxMsgMap.h"
#include "CControlBar.h"
#include "CDockBar.h"
#include "CDocument.h"
#include "CMiniFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "PathText.h"

#include <algorithm>
#include <commctrl.h>
#include <cstring>
#include <shellapi.h>

// Runs a frame window: creates it with menu, title and client view, lays out the bars around the
// view, routes commands, and docks, floats and toggles control bars. Create leads into OnCreate
// while the window is being made, and the creation context travels in the create parameters to
// OnCreateClient. The active view is the way to the document for titles and closing. Bars are
// looked up by control ID in m_listControlBars, and docking, floating or showing one ends in
// RecalcLayout. The object deletes itself after its window is gone.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_WM_DROPFILES()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {
// One list per thread, so a thread sees just the frames constructed on it.
std::vector<CFrameWnd*>& FrameList() {
    thread_local std::vector<CFrameWnd*> frames;
    return frames;
}
} // namespace

CFrameWnd::CFrameWnd() {
    FrameList().push_back(this);
}

CFrameWnd::~CFrameWnd() {
    // A bar that outlives its frame no longer sends it anything.
    for (CControlBar* bar : m_listControlBars)
        bar->m_pDockSite = nullptr;
    auto& frames = FrameList();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

// Returns a copy, so frames may come and go while a caller walks it; a frame destroyed meanwhile
// still leaves its old pointer in that copy.
std::vector<CFrameWnd*> CFrameWnd::AllFrames() {
    return FrameList();
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    HMENU menu = nullptr;
    // A child window cannot have a menu bar, so a child frame goes without one even when a name is
    // given.
    if (lpszMenuName && !(dwStyle & WS_CHILD))
        menu = ::LoadMenuA(AfxGetResourceHandle(), lpszMenuName);
    // The members are set before CreateEx, because after a failure this object may no longer
    // exist.
    m_hMenuDefault = menu;
    m_strTitle = lpszWindowName;
    const Placement at = PlacementOf(rect);
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, at.x, at.y, at.cx, at.cy,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext)) {
        // The frame may have deleted itself: only the menu, a local, is cleaned up.
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

CString CFrameWnd::LoadFrameTitle(UINT nIDResource) {
    CString title;
    title.LoadString(nIDResource);
    return zvfw::FirstLine(title);
}

// The icon shares the frame's resource ID. The background is given in the system's form for a
// class colour, the colour index plus one.
LPCSTR CFrameWnd::RegisterFrameClass(UINT nIDResource) {
    HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
}

// The default rectangle is recognised as a whole, since taking its left edge CW_USEDEFAULT from
// zero would overflow. An ordinary one is turned into a size: left 10, top 20, right 110, bottom
// 70 gives 100 by 50 at 10, 20.
CFrameWnd::Placement CFrameWnd::PlacementOf(const RECT& rect) {
    if (CRect(rect) == rectDefault)
        return {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// One resource ID names the menu, accelerators, icon and title string.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    HACCEL accelerators = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
    if (!Create(RegisterFrameClass(nIDResource), LoadFrameTitle(nIDResource), dwDefaultStyle, rectDefault,
                pParentWnd, MAKEINTRESOURCEA(nIDResource), 0, pContext))
        return FALSE;
    // Stored only after success: a frame whose creation failed may already be deleted, so the
    // table waits in a local.
    m_hAccelTable = accelerators;
    // Without a context the views get their initial update here; otherwise that is left to
    // InitialUpdateFrame.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

// Returning -1 makes the system abandon the window, so a failed client view fails the whole
// Create.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCTA lpcs, CCreateContext* pContext) {
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // Remembers the caption the frame starts with, so that SetAutomaticTitle can tell it from one
    // set by somebody else.
    m_strAutomaticTitle = lpcs->lpszName;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // Comes after the client is made, so that the new view takes part in the first layout.
    RecalcLayout();
    return 0;
}

// A frame without a context or view class is valid and simply starts with no view.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* pContext) {
    return !pContext || !pContext->m_pNewViewClass || CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    // The type is checked before the cast; an object of another kind is deleted, and a null one
    // passes through the same branch harmlessly.
    CWnd* view = object && object->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(object) : nullptr;
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that fails to be created deletes itself through PostNcDestroy.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    // Switched before either notification, so a view that asks the frame from OnActivateView
    // already finds the new one. The old view hears of it first.
    m_pViewActive = pViewNew;
    if (bNotify && old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

// With -1 the state decides: a hidden frame is shown normally, a minimised one restored, and any
// other keeps its present state.
void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1)
        nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : (IsIconic() ? SW_RESTORE : -1);
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    // Child frames are not raised here.
    if (!(GetStyle() & WS_CHILD))
        BringWindowToTop();
}

// Finishes a new frame in a fixed order: choose the view, send the initial update, activate, then
// bring the frame counts and title up to date.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* view = GetActiveView();
    if (!view) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) {
            view = static_cast<CView*>(pane);
            // No notification yet, because the view has not had its initial update; OnActivateView
            // follows below once it has.
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        ActivateFrame();
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// Moving the bars can lead back here through size messages, so a nested call returns at once and
// leaves the work to the outer one.
void CFrameWnd::RecalcLayout(BOOL) {
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = FALSE;
}

// Frames without FWS_ADDTOTITLE keep their caption. For frame title "Editor" and document "notes",
// FWS_PREFIXTITLE gives "notes - Editor" and its absence "Editor - notes".
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    if (!bAddToTitle || !doc) {
        SetAutomaticTitle(m_strTitle);
        return;
    }
    const CString& docTitle = doc->GetTitle();
    if (m_strTitle.IsEmpty())
        SetAutomaticTitle(docTitle);
    else if (GetStyle() & FWS_PREFIXTITLE)
        SetAutomaticTitle(docTitle + " - " + m_strTitle);
    else
        SetAutomaticTitle(m_strTitle + " - " + docTitle);
}

// A caption that differs from the last automatic one was set by other code and is left alone from
// then on.
void CFrameWnd::SetAutomaticTitle(const CString& title) {
    CString current;
    GetWindowText(current);
    if (current != m_strAutomaticTitle)
        return;
    // Idle updates come through here again and again, so an unchanged caption is not set anew.
    if (current != title)
        SetWindowText(title);
    m_strAutomaticTitle = title;
}

// The status bar is looked for in the top-level frame, so a child frame's messages appear there
// too.
CWnd* CFrameWnd::GetMessageBar() {
    CFrameWnd* top = GetTopLevelFrame();
    return (top ? top : this)->GetDlgItem(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCSTR lpszText) {
    if (CWnd* bar = GetMessageBar())
        bar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
    CString text;
    // The idle message falls back to a fixed text when the resource is absent. An ID of zero
    // leaves the text empty and so clears the bar.
    if (nID == AFX_IDS_IDLEMESSAGE) {
        if (!text.LoadString(nID))
            text = "Ready";
    } else if (nID != 0) {
        GetMessageString(nID, text);
    }
    SetMessageText(text);
}

// A command's string holds the status text, a newline, then the tool tip that ToolTipText reads:
// "Save the file\nSave" puts "Save the file" on the bar.
void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    CString prompt;
    prompt.LoadString(nID);
    rMessage = zvfw::FirstLine(prompt);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    // A text pointer in lParam takes precedence; the ID in wParam counts only when there is none.
    if (lParam)
        SetMessageText(reinterpret_cast<LPCSTR>(lParam));
    else
        SetMessageText(static_cast<UINT>(wParam));
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    // This pair of values is how the system reports that the menu has closed.
    if (nFlags == 0xFFFF && !hSysMenu)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    else if (nFlags & (MF_POPUP | MF_SEPARATOR))
        SetMessageText(0u);
    else
        SetMessageText(nItemID);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    // The count is read again each time: an update handler (the recent-file list) may add entries.
    for (state.m_nIndex = 0; state.m_nIndex < static_cast<UINT>(pPopupMenu->GetMenuItemCount());
         ++state.m_nIndex) {
        // Refreshed along with the loop's own limit, so that handlers see the menu's current
        // length after entries were added.
        state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators and popups; system commands are left to the system.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;
        state.m_pSubMenu = nullptr;
        // System command IDs start at 0xF000 (SC_CLOSE is 0xF060), so these are kept out of the
        // automatic disabling.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
}

// Lets a changed document title reach the caption at idle time without a direct call.
LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    OnUpdateFrameTitle(TRUE);
    return 0;
}

// The active view gets the first chance, then the frame's own handlers; the first to handle the
// command ends the search.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only the outermost frame passes commands on to the application, so that it comes last.
    CWinApp* app = AfxGetApp();
    return !GetParentFrame() && app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Only keyboard messages can be accelerators. A frame inside another leaves them to the outer one,
// and FALSE lets the message go on as usual.
BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || GetParentFrame())
        return FALSE;
    HACCEL accelerators = GetDefaultAccelerator();
    return accelerators && ::TranslateAcceleratorA(m_hWnd, accelerators, pMsg);
}

// A refusal from the document or from SaveAllModified leaves the frame open. For the main window,
// all documents are asked before any is closed, so cancelling loses nothing.
void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
    } else if (doc) {
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

// The system destroys the menu a window still carries. Putting the default back first means the
// frame's own menu goes with it and the shared one survives.
void CFrameWnd::OnDestroy() {
    // The menu on the bar may be a document type's shared menu, which its template owns.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && !(GetStyle() & WS_CHILD))
        ::SetMenu(m_hWnd, m_hMenuDefault);
    Default();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame has no room to share out, and laying it out would squeeze the bars and
    // view to nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // Focus moves on to the active view, so that typing reaches it when the frame is activated.
    if (m_pViewActive)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    CWinApp* app = AfxGetApp();
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = ::DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    // Without an application nothing is opened, but the drop handle is still released below.
    for (UINT i = 0; app && i < count; ++i) {
        char path[MAX_PATH];
        if (::DragQueryFileA(hDropInfo, i, path, MAX_PATH))
            app->OpenDocumentFile(path);
    }
    ::DragFinish(hDropInfo);
}

void CFrameWnd::PostNcDestroy() {
    // The frame must therefore come from new, and pointers to it are dead once its window is
    // destroyed.
    delete this;
}

namespace {
// Pairs a side's alignment flag with the control ID of the dock bar lying there.
struct DockSide {
    DWORD align;
    UINT id;
};
// Top and bottom come first in the layout, so that the left and right sides lie between them.
const DockSide kDockSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                               {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                               {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                               {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};
} // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    for (const DockSide& side : kDockSides) {
        // A side that already has its dock bar is passed over, so docking can be enabled again for
        // further sides.
        if (!(dwDockStyle & side.align) || GetControlBar(side.id))
            continue;
        auto* dockBar = new CDockBar;
        if (!dockBar->Create(this, side.align, side.id)) {
            delete dockBar;
            continue;
        }
        // Set only after creation succeeded, since a bar that failed is deleted by hand above.
        dockBar->m_bAutoDelete = TRUE;
    }
    // After the bars laid out in place (the status bar), in the order of the sides.
    for (const DockSide& side : kDockSides)
        if (CControlBar* dockBar = GetControlBar(side.id))
            dockBar->SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    // Bars without a window have no control ID to ask for and are skipped.
    for (CControlBar* bar : m_listControlBars)
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    return nullptr;
}

// A bar is entered once however often it is added, so one removal is enough.
void CFrameWnd::AddControlBar(CControlBar* pBar) {
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    m_listControlBars.erase(std::remove(m_listControlBars.begin(), m_listControlBars.end(), pBar),
                            m_listControlBars.end());
}

// The first pass tries the bar's own alignment, the second any side its dock style allows. A
// left-aligned bar that may go left or top, in a frame with only a top dock bar, is found a place
// in the second pass.
CDockBar* CFrameWnd::ChooseDockBar(const CControlBar* pBar) const {
    const DWORD own = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
    for (int pass = 0; pass < 2; ++pass)
        for (const DockSide& side : kDockSides) {
            const BOOL wanted = pass == 1 || (own & side.align);
            CControlBar* dockBar = GetControlBar(side.id);
            if (wanted && dockBar && (pBar->m_dwDockStyle & side.align))
                return static_cast<CDockBar*>(dockBar);
        }
    return nullptr;
}

// ID 0 leaves the choice to ChooseDockBar. A named bar must exist, be a dock bar and lie on a side
// the bar allows; otherwise the call does nothing and the bar stays where it is.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    CDockBar* dockBar = nullptr;
    if (nDockBarID == 0) {
        dockBar = ChooseDockBar(pBar);
    } else {
        CControlBar* named = GetControlBar(nDockBarID);
        if (named && named->IsKindOf(RUNTIME_CLASS(CDockBar)) &&
            (pBar->m_dwDockStyle & named->GetBarStyle() & CBRS_ALIGN_ANY))
            dockBar = static_cast<CDockBar*>(named);
    }
    if (dockBar)
        DockControlBar(pBar, dockBar, lpRect);
}

// The point is in screen coordinates, as GetWindowRect gives them. Where zones overlap at a
// corner, the earlier side in kDockSides wins.
CDockBar* CFrameWnd::DockBarAt(CPoint point, DWORD dwDockStyle) const {
    // Near enough: within this distance of the side's dock bar, which is empty when no bar is there.
    const int kReach = 16;
    for (const DockSide& side : kDockSides) {
        CControlBar* dockBar = GetControlBar(side.id);
        if (!dockBar || !(dwDockStyle & side.align))
            continue;
        CRect zone;
        dockBar->GetWindowRect(&zone);
        // An empty top dock bar from (0, 40) to (600, 40) becomes a zone from (-16, 24) to (616,
        // 56), so a point at height 50 still finds it.
        zone.InflateRect(kReach, kReach);
        if (zone.PtInRect(point))
            return static_cast<CDockBar*>(dockBar);
    }
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) {
    pBar->m_nLastDockBarID = static_cast<UINT>(pDockBar->GetDlgCtrlID());
    CDockBar* old = pBar->m_pDockBar;
    // Docking again on the same dock bar skips the removal and just places the bar anew.
    if (old && old != pDockBar)
        old->RemoveControlBar(pBar);
    pDockBar->DockControlBar(pBar, lpRect);
    // Has to follow the docking: destroying the floating frame while the bar still sat in it would
    // take the bar's window along.
    DestroyIfEmptyFloating(old);
    RecalcLayout();
}

// The dock bars at the frame's sides stay even when empty; just a floating one takes its mini
// frame away with it.
void CFrameWnd::DestroyIfEmptyFloating(CDockBar* pDockBar) {
    if (!pDockBar || !pDockBar->IsFloatingDockBar() || pDockBar->HoldsBars())
        return;
    if (CWnd* frame = pDockBar->GetParent())
        frame->DestroyWindow();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    CDockBar* old = pBar->m_pDockBar;
    CMiniDockFrameWnd* frame = nullptr;
    // A bar that already floats keeps its mini frame, which is moved to the new point.
    if (old && old->IsFloatingDockBar()) {
        frame = static_cast<CMiniDockFrameWnd*>(old->GetParent());
    } else {
        // Deletes itself with its window, also when it could not be created.
        frame = new CMiniDockFrameWnd;
        // On failure the bar is still docked where it was, because it leaves its old dock bar only
        // after the new frame exists.
        if (!frame->Create(this, pBar->GetBarStyle()))
            return;
        if (old)
            old->RemoveControlBar(pBar);
    }
    // Replaces the alignment bits and keeps the other style bits as they were.
    pBar->SetBarStyle((pBar->GetBarStyle() & ~static_cast<DWORD>(CBRS_ALIGN_ANY)) |
                      (dwStyle & CBRS_ALIGN_ANY));
    frame->m_wndDockBar.DockControlBar(pBar);
    CString caption;
    pBar->GetWindowText(caption);
    frame->SetWindowText(caption);
    // Sized after the bar is inside and before the frame is shown.
    frame->FitToBar();
    // A bar just floated comes up over the other windows of the application.
    frame->SetWindowPos(&wndTop, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // A hidden bar floats in a hidden frame until ShowControlBar shows both. SW_SHOWNA leaves the
    // activation where it is.
    if (pBar->IsVisible())
        frame->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

// The View menu's bar commands carry the id of their bar. A frame without that bar (a child frame on
// the route) leaves the command to the frames after it.
BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        // Passes the update on, as OnBarCheck does with the command by returning FALSE.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    const int show = bShow ? SW_SHOWNA : SW_HIDE;
    pBar->ShowWindow(show);
    // A floating bar's mini frame is shown and hidden with it, since an empty frame would
    // otherwise stay on the screen.
    CDockBar* dockBar = pBar->m_pDockBar;
    if (dockBar && dockBar->IsFloatingDockBar())
        if (CWnd* frame = dockBar->GetParent())
            frame->ShowWindow(show);
    RecalcLayout();
}

// Supplies tool tips from the command strings for what the base class leaves unhandled.
BOOL CFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        // With this flag idFrom is a window handle, not a command ID, so there is no string to
        // look up.
        if (info->uFlags & TTF_IDISHWND)
            return FALSE;
        // The text goes into the structure's own buffer, so it need not outlive this call
        // elsewhere.
        info->lpszText = info->szText;
        return ToolTipText(static_cast<UINT>(header->idFrom), info->szText, sizeof(info->szText));
    }
    if (header->code == TBN_GETINFOTIPA) {
        // Here the toolbar supplies the buffer and its size, and iItem is the button's command ID.
        auto* info = reinterpret_cast<NMTBGETINFOTIPA*>(lParam);
        return info->pszText && ToolTipText(static_cast<UINT>(info->iItem), info->pszText, info->cchTextMax);
    }
    return FALSE;
}

// Copies what follows the newline, cut to cchText with its closing zero. A missing string or one
// without a newline gives FALSE and leaves the buffer untouched.
BOOL CFrameWnd::ToolTipText(UINT nID, LPSTR lpszText, int cchText) const {
    CString prompt;
    if (cchText <= 0 || !prompt.LoadString(nID))
        return FALSE;
    const char* tip = std::strchr(static_cast<LPCSTR>(prompt), '\n');
    if (!tip)
        return FALSE;
    ::lstrcpynA(lpszText, tip + 1, cchText);
    return TRUE;
}
