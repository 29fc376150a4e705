// MDI child frames.
#include "CMDIChildWnd.h"

#include "AfxMsgMap.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CMDIFrameWnd.h"
#include "CView.h"

// Runs a document window inside the MDI client, which is asked by message to create, activate,
// size and destroy it. LoadFrame takes the template's menu and accelerators, then Create passes
// the creation context through the client to OnCreate. When the client changes the active child,
// OnMDIActivate tells the view, switches the frame's menu and refreshes its title. Title changes
// go back to the frame so that its window list stays current.
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
ON_MESSAGE(WM_SETTEXT, &CMDIChildWnd::OnSetText)
END_MESSAGE_MAP()

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    // Without a parent the main window serves, but only if it is an MDI frame. Either way the
    // client window must already exist, or creation fails.
    if (!pParentWnd) {
        CWnd* main = AfxGetMainWnd();
        pParentWnd =
            main && main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(main) : nullptr;
    }
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient)
        return FALSE;
    m_strTitle = lpszWindowName;
    const Placement at = PlacementOf(rect);
    // The initialiser follows the field order of CREATESTRUCT, with height before width and y
    // before x. The MDI structure below runs the other way, x, y, cx, cy, so values must not be
    // copied across by position.
    CREATESTRUCTA cs{pContext,
                     AfxGetInstanceHandle(),
                     nullptr,
                     pParentWnd->m_hWndMDIClient,
                     at.cy,
                     at.cx,
                     at.y,
                     at.x,
                     static_cast<LONG>(dwStyle | WS_CHILD),
                     lpszWindowName,
                     lpszClassName,
                     WS_EX_CLIENTEDGE};
    // PreCreateWindow may change the class, style or place, so the MDI structure is built from cs
    // only after it.
    if (!PreCreateWindow(cs)) {
        // With no window there will be no WM_NCDESTROY, so the cleanup tied to it is run by hand.
        PostNcDestroy();
        return FALSE;
    }
    // The client shows the window itself below; created hidden, it does not flash in its default size.
    MDICREATESTRUCTA mdi{cs.lpszClass,
                         cs.lpszName,
                         cs.hInstance,
                         cs.x,
                         cs.y,
                         cs.cx,
                         cs.cy,
                         static_cast<DWORD>(cs.style) & ~static_cast<DWORD>(WS_MAXIMIZE | WS_VISIBLE),
                         reinterpret_cast<LPARAM>(cs.lpCreateParams)};
    HWND hWnd = nullptr;
    {
        // The new window gets WM_CREATE before WM_MDICREATE returns, so this object must be
        // announced around the call.
        CreationScope scope(this);
        hWnd = reinterpret_cast<HWND>(
            ::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mdi)));
    }
    if (!hWnd)
        return FALSE;
    // The client takes no extended style, so the one PreCreateWindow chose is applied here.
    const DWORD edge = cs.dwExStyle & WS_EX_CLIENTEDGE;
    // Adds the sunken edge if it was kept in cs and removes it otherwise. SWP_FRAMECHANGED makes
    // the system work out the border again.
    ModifyStyleEx(edge ? 0 : WS_EX_CLIENTEDGE, edge, SWP_FRAMECHANGED);
    // cs.style still holds the visibility that was masked out for the client. LoadFrame's default
    // style lacks WS_VISIBLE, so unless PreCreateWindow adds it, such a child stays hidden until
    // it is shown later, as ActivateFrame does.
    if (cs.style & WS_VISIBLE) {
        ShowWindow(cs.style & WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        MDIActivate();
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    // Set before Create, because activation during creation already looks for the menu.
    if (pContext && pContext->m_pNewDocTemplate) {
        m_hMenuShared = pContext->m_pNewDocTemplate->m_hMenuShared;
        m_hAccelTable = pContext->m_pNewDocTemplate->m_hAccelTable;
    }
    // A parent of another kind becomes null, and Create then falls back to the main window.
    CMDIFrameWnd* parent = pParentWnd && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                               ? static_cast<CMDIFrameWnd*>(pParentWnd)
                               : nullptr;
    return Create(RegisterFrameClass(nIDResource), LoadFrameTitle(nIDResource), dwDefaultStyle, rectDefault,
                  parent, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    // For an MDI child lpCreateParams points to the MDICREATESTRUCT, not to the context; the
    // context is one step further, in its lParam.
    auto* mdi = static_cast<MDICREATESTRUCTA*>(lpCreateStruct->lpCreateParams);
    return OnCreateHelper(lpCreateStruct, mdi ? reinterpret_cast<CCreateContext*>(mdi->lParam) : nullptr);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    // The client does the destroying, because it keeps the list of children and chooses the next
    // active one.
    MDIDestroy();
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    // Two steps up: the child's parent is the client, and the client's parent is the frame.
    CWnd* frame = FromHandlePermanent(::GetParent(::GetParent(m_hWnd)));
    return frame && frame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(frame)
                                                                 : nullptr;
}

void CMDIChildWnd::MDIActivate() {
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize() {
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore() {
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    // -1 means "leave the size as it is": a hidden child is shown normally, while a visible one,
    // even if maximised, is only activated.
    if (nCmdShow == -1 && !IsWindowVisible())
        nCmdShow = SW_SHOWNORMAL;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* doc = GetActiveDocument();
    SetAutomaticTitle(bAddToTitle && doc ? doc->GetTitle() : m_strTitle);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt) {
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame)
        return;
    // On deactivation the default menu returns only when no other child follows. Otherwise the
    // next child sets its own menu, and the bar does not change twice.
    if (bActive)
        frame->SetFrameMenu(hMenuAlt ? hMenuAlt : DocumentTypeMenu());
    else if (!pActivateWnd)
        frame->SetFrameMenu(nullptr);
}

// A child that its template did not make (a second window on a document) still has the menu of
// the document it shows.
HMENU CMDIChildWnd::DocumentTypeMenu() {
    // The child's own menu wins; the template is searched only when it is null.
    if (m_hMenuShared)
        return m_hMenuShared;
    CDocument* document = GetActiveDocument();
    CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
    return docTemplate ? docTemplate->m_hMenuShared : nullptr;
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd*) {
    CView* view = GetActiveView();
    if (view)
        view->OnActivateView(bActivate, view, view);
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    if (CMDIFrameWnd* frame = bActivate ? GetMDIFrame() : nullptr)
        frame->OnUpdateFrameTitle(TRUE);
}

// The client lists a child by the title it had when the list was made, and makes the list only
// as children come and go.
LRESULT CMDIChildWnd::OnSetText(WPARAM, LPARAM) {
    // The new text must be stored first, since the refreshed list reads the titles.
    const LRESULT result = Default();
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->RefreshWindowMenu();
    return result;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // MDI children need this procedure instead of DefWindowProc; it handles maximising, the system
    // menu and activation together with the client.
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}
