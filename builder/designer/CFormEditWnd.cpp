// The form editor window: the surface's place, the form's size and position, and the routing of
// commands.
#include "CFormEditWnd.h"

#include "CFormPanelWnd.h"
#include "CMainFrame.h"
#include "CMenuBar.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "IBAppResource.h"
#include "MdiClientScroll.h"
#include "PropertyIds.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

using namespace zvid;

BEGIN_MESSAGE_MAP(CFormEditWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_GETMINMAXINFO()
ON_WM_CLOSE()
ON_COMMAND(ID_CLOSE_FORM, &CFormEditWnd::OnCloseForm)
ON_COMMAND(ID_TRACER, &CFormEditWnd::ToggleTracer)
ON_UPDATE_COMMAND_UI(ID_TRACER, &CFormEditWnd::OnUpdateTracer)
ON_COMMAND(ID_CLEAR_SELECTION, &CFormEditWnd::OnClearSelection)
ON_COMMAND(ID_SHOW_PROPERTIES, &CFormEditWnd::OnShowProperties)
ON_COMMAND(ID_FIT_HEIGHT, &CFormEditWnd::FitHeight)
ON_COMMAND(ID_REPORT_FORM, &CFormEditWnd::OnReportForm)
END_MESSAGE_MAP()

CFormEditWnd::CFormEditWnd(CZVProjDoc* document, CZVDefaultWidget* form)
    : m_pSurface(new CFormPanelWnd(document, this, form)), m_pDocument(document), m_pForm(form) {
    // Paired with RemoveFormWindow in the destructor. The document may be null, and the later uses
    // of it check for that.
    if (m_pDocument)
        m_pDocument->AddFormWindow(this);
    m_hAccelerators = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_FORM_EDITOR));
}

CFormEditWnd::~CFormEditWnd() {
    // Leaves the document's list before the menu bar and the surface go, so the document does not
    // reach a half-destroyed window. Both parts are owned by this window, and the menu bar may be
    // null.
    if (m_pDocument)
        m_pDocument->RemoveFormWindow(this);
    delete m_pMenuBar;
    delete m_pSurface;
}

BOOL CFormEditWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CFormEditWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the window's creation fail. The surface comes before the menu bar, and
    // OnSize does nothing until the surface has its window.
    if (!m_pSurface->CreateSurface(m_hWnd))
        return -1;
    // A form without a Menu property gets no bar; the pointer then stays null and the strip height
    // is 0.
    if (stobject* menu = PropertyServer::GetProp(m_pForm->GetNode(), Menu))
        m_pMenuBar = new CMenuBar(this, menu);
    return 0;
}

int CFormEditWnd::GetMenuStripHeight() const {
    return m_pMenuBar ? m_pMenuBar->GetBarHeight() : 0;
}

CDocument* CFormEditWnd::GetActiveDocument() {
    return m_pDocument;
}

BOOL CFormEditWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The surface is asked first, then the document, and this window's own message map last; the
    // first to handle the command ends the search. The surface is skipped until its window exists.
    if (m_pSurface->GetSafeHwnd() && m_pSurface->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFormEditWnd::PreTranslateMessage(MSG* pMsg) {
    // Only keyboard messages are offered to the accelerator table. A key that matches becomes a
    // command to this window and is not dispatched as a key as well.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelerators &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelerators, pMsg))
        return TRUE;
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

bool CFormEditWnd::IsActiveChild() const {
    CMDIFrameWnd* frame = GetMDIFrame();
    return frame && frame->MDIGetActive() == this;
}

void CFormEditWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    // The project is made current before the surface is activated, so that whatever the activation
    // starts already finds this form's project.
    if (bActivate && g_pResourceProjectManager && m_pDocument)
        g_pResourceProjectManager->SetCurrentProject(m_pDocument->GetProject());
    m_pSurface->Activate(bActivate != FALSE);
    if (bActivate)
        m_pSurface->SetFocus();
    else if (m_pMenuBar)
        m_pMenuBar->CloseAll();
}

// The form follows what happens to its window's size and place, not the size and place the
// window first gets: the system keeps a window within the largest size it may be tracked to, so a
// form wider than that shows clipped and keeps its own size until the user resizes the window.
void CFormEditWnd::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_RESTORED || !m_pSurface->GetSafeHwnd())
        return;
    // The bar is laid out before its height is read, so that the surface is placed by the bar's
    // present height.
    if (m_pMenuBar)
        m_pMenuBar->Relayout();
    const int strip = GetMenuStripHeight();
    // The surface takes what the strip leaves: a client area of 400 by 300 with a strip of 20 puts
    // it at (0, 20) with a size of 400 by 280. The form itself is given the whole 400 by 300.
    m_pSurface->MoveWindow(0, strip, cx, cy - strip);
    const CSize size(cx, cy);
    // The first size is only remembered. After a first 640 by 480, the same size again changes
    // nothing, while 650 by 480 resizes the form.
    const bool resized = m_bSized && size != m_restoredSize;
    m_bSized = true;
    m_restoredSize = size;
    if (resized)
        m_pForm->SetSize(cx, cy);
}

// A minimised or maximised window stands where the system puts it, not where the form does. A
// scroll of the frame's MDI area moves the window on the screen but not within the area, so the
// form stays where it is and the window's place is read past the scroll from then on.
void CFormEditWnd::OnMove(int x, int y) {
    Default();
    if (IsIconic() || IsZoomed())
        return;
    RECT window;
    // Screen coordinates are turned into those of the parent, the MDI area, in which the form's
    // position is kept.
    GetWindowRect(&window);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&window), 2);
    const CPoint place(window.left, window.top);
    const bool moved = m_bPlaced && place != m_restoredPlace;
    // Taken before the remembered place is overwritten. That place is updated on scrolls too, so
    // each step covers one move only.
    const CSize step = place - m_restoredPlace;
    m_bPlaced = true;
    m_restoredPlace = place;
    if (!moved)
        return;
    if (IsMdiClientScrolling(::GetParent(m_hWnd))) {
        // Scroll steps add up, and the sum is taken off later places. If a scroll brings the
        // window from (100, 80) to (100, 50), the sum is (0, -30); dragging it on to (120, 50)
        // then moves the form to (120, 80).
        m_scrolled = CSize(m_scrolled.cx + step.cx, m_scrolled.cy + step.cy);
        return;
    }
    m_pForm->MoveTo(window.left - m_scrolled.cx, window.top - m_scrolled.cy);
    m_pSurface->UpdateStatusBar();
}

void CFormEditWnd::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    // A press on the caption or frame clears the selection only when this is the active child;
    // otherwise the selection is kept.
    if (IsActiveChild() && m_pSurface->GetSelection())
        m_pSurface->GetSelection()->RemoveAll(true);
    CMDIChildWnd::OnNcLButtonDown(nHitTest, point);
}

void CFormEditWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point) {
    if (IsActiveChild() && m_pSurface->GetSelection()) {
        // Cleared before the sheet is shown, so that it opens with no widget selected.
        m_pSurface->GetSelection()->RemoveAll(true);
        OnShowProperties();
    }
    CMDIChildWnd::OnNcLButtonDblClk(nHitTest, point);
}

// The smallest window that still shows the far edges of the children. With children reaching 200
// and 150, a frame of 3, a caption of 19 and a strip of 20, it is 207 wide and 196 high.
CSize CFormEditWnd::MinimumTrackSize() const {
    int right = 0;
    int bottom = 0;
    for (const CZVUsedWidget* child : m_pForm->GetChildren()) {
        right = std::max(right, static_cast<int>(child->GetRect().right));
        bottom = std::max(bottom, static_cast<int>(child->GetRect().bottom));
    }
    const int frame = ::GetSystemMetrics(SM_CXDLGFRAME);
    const int caption = ::GetSystemMetrics(SM_CYCAPTION);
    return CSize(right + 2 * frame + 1, bottom + caption + 2 * frame + 1 + GetMenuStripHeight());
}

void CFormEditWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    if (!m_pForm->GetChildren().empty()) {
        const CSize minimum = MinimumTrackSize();
        // The limits are only raised, never lowered below what the system proposes. A form without
        // children keeps the system's own.
        lpMMI->ptMinTrackSize.x = std::max(lpMMI->ptMinTrackSize.x, minimum.cx);
        lpMMI->ptMinTrackSize.y = std::max(lpMMI->ptMinTrackSize.y, minimum.cy);
    }
    Default();
}

void CFormEditWnd::OnClose() {
    // Destroys the window directly, without the base handler's question to the document whether
    // the frame may close.
    DestroyWindow();
}

void CFormEditWnd::OnCloseForm() {
    // Posted, not sent: a frame window deletes its object when destroyed, and the command routing
    // through that object must have returned by then.
    PostMessage(WM_CLOSE);
}

bool CFormEditWnd::IsTracing() const {
    stobject* tracer = PropertyServer::GetProp(m_pForm->GetNode(), Tracer);
    // Only the lowest bit tells whether tracing is on, and a missing property counts as off.
    return tracer && (zvf_get_prop_int(tracer) & 1) != 0;
}

void CFormEditWnd::ToggleTracer() {
    stobject* tracer = PropertyServer::GetProp(m_pForm->GetNode(), Tracer);
    // Flips the lowest bit and leaves the others alone: 6 becomes 7, and 7 becomes 6 again. A
    // missing property means off, so it is added with the value 1.
    if (tracer)
        zvf_set_prop_int(tracer, zvf_get_prop_int(tracer) ^ 1);
    else
        zvf_set_prop_int(PropertyServer::GetOrAddProp(m_pForm->GetNode(), Tracer, IntegerTag), 1);
    m_pSurface->MarkModified();
}

void CFormEditWnd::OnUpdateTracer(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(IsTracing());
}

void CFormEditWnd::OnClearSelection() {
    if (m_pSurface->GetSelection())
        m_pSurface->GetSelection()->RemoveAll(true);
}

void CFormEditWnd::OnShowProperties() {
    if (g_pMainFrame)
        g_pMainFrame->ShowPropertySheet(this);
}

void CFormEditWnd::FitHeight() {
    RECT client;
    RECT surface;
    RECT window;
    GetClientRect(&client);
    m_pSurface->GetClientRect(&surface);
    GetWindowRect(&window);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&window), 2);
    // Keeps the borders and makes the client area the surface's height plus the strip. With a
    // window of 330, a client area of 300, a surface of 260 and a strip of 20, the new height is
    // 310, which leaves a client area of 280.
    const int height = window.bottom - window.top + GetMenuStripHeight() - (client.bottom - surface.bottom);
    // If this changes the client area, OnSize runs and passes the new size on to the form.
    SetWindowPos(nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER);
}

void CFormEditWnd::OnReportForm() {
    if (m_pDocument)
        m_pDocument->WriteReport(m_pForm);
}
