// The MDI frame.
#include "CMDIFrameWnd.h"

#include "AfxMsgMap.h"
#include "CMDIChildWnd.h"
#include "MdiClientScroll.h"

// Holds the MDI client and takes its lead from the active child. MDIGetActive asks the client each
// time, and commands, accelerators, the document and the title are then resolved through that
// child, with the frame as fallback where it has one. SetFrameMenu swaps the menu bar and tells
// the client which popup lists the children. The client handle is null until CreateClient has run,
// so several calls test it first.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_SIZE()
ON_COMMAND_EX(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {
// ID_WINDOW_NEW marks a window popup too, although this frame's message map has no entry for it.
bool IsWindowCommand(UINT id) {
    return id == ID_WINDOW_NEW || id == ID_WINDOW_ARRANGE || id == ID_WINDOW_CASCADE ||
           id == ID_WINDOW_TILE_HORZ || id == ID_WINDOW_TILE_VERT;
}
} // namespace

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext*) {
    // Without a default menu, or without a window popup in it, null is passed and the client is
    // still created, just with no list of children.
    return CreateClient(lpcs, CMenu::FromHandle(GetWindowMenuPopup(m_hMenuDefault)));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCTA, CMenu* pWindowMenu) {
    // The client numbers children upwards from this first ID and uses the numbers as menu commands
    // in the window list, so other commands must stay clear of that range.
    CLIENTCREATESTRUCT client{pWindowMenu ? pWindowMenu->m_hMenu : nullptr, AFX_IDM_FIRST_MDICHILD};
    // MDIS_ALLCHILDSTYLES lets children have the styles they ask for instead of the client's
    // limited set.
    constexpr DWORD kClientStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL |
                                   WS_HSCROLL | MDIS_ALLCHILDSTYLES;
    // Zero size is enough here, as the frame's layout sizes the client later.
    m_hWndMDIClient =
        ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, kClientStyle, 0, 0, 0, 0, m_hWnd,
                          reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
    KeepMdiClientScrollBars(m_hWndMDIClient, kClientStyle);
    return m_hWndMDIClient != nullptr;
}

// Finds the popup by the commands in it, not by caption or place, so translated menus work. With
// File, Edit, Window and Help, and a cascade command in Window, the popup at position 2 is
// returned. Only the direct items of each popup are examined, and the first match wins.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    const int count = hMenuBar ? ::GetMenuItemCount(hMenuBar) : 0;
    for (int i = 0; i < count; ++i) {
        HMENU popup = ::GetSubMenu(hMenuBar, i);
        const int items = popup ? ::GetMenuItemCount(popup) : 0;
        for (int j = 0; j < items; ++j) {
            if (IsWindowCommand(::GetMenuItemID(popup, j)))
                return popup;
        }
    }
    return nullptr;
}

// pbMaximized, if given, is always written, and is FALSE when there is no client. An active window
// that has no CMDIChildWnd object counts as no active child.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    BOOL maximized = FALSE;
    HWND active = m_hWndMDIClient
                      ? reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                              reinterpret_cast<LPARAM>(&maximized)))
                      : nullptr;
    if (pbMaximized)
        *pbMaximized = maximized;
    CWnd* child = FromHandlePermanent(active);
    return child && child->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(child)
                                                                 : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (pWndActivate)
        ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

void CMDIFrameWnd::SetFrameMenu(HMENU hMenu) {
    if (!hMenu)
        hMenu = m_hMenuDefault;
    // Nothing is done if the menu is already on the bar, which avoids a needless redraw when
    // moving between children of one document type.
    if (!m_hWndMDIClient || !hMenu || ::GetMenu(m_hWnd) == hMenu)
        return;
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                   reinterpret_cast<LPARAM>(GetWindowMenuPopup(hMenu)));
    // A window popup new to the client lists none of the children that were already open.
    RefreshWindowMenu();
    // WM_MDISETMENU changes the menu without drawing it.
    DrawMenuBar();
}

void CMDIFrameWnd::RefreshWindowMenu() {
    if (m_hWndMDIClient)
        ::SendMessageA(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

// Never null: without a child the frame itself is the active one. GetActiveDocument differs, as it
// has no document to fall back on.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : nullptr;
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    BOOL maximized = FALSE;
    CMDIChildWnd* child = MDIGetActive(&maximized);
    // A maximised child shows its own title in the frame's caption already.
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle && child && !maximized);
}

// The child's table replaces the frame's and is not merged with it. A key found only in the
// frame's table does nothing while the child has its own.
HACCEL CMDIFrameWnd::GetDefaultAccelerator() {
    CMDIChildWnd* child = MDIGetActive();
    return child && child->m_hAccelTable ? child->m_hAccelTable : m_hAccelTable;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Accelerators come only from keyboard messages, so the rest skip the search for the active
    // child.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The MDI keys, such as Ctrl+F4 and Ctrl+F6, go first, so an accelerator table cannot take
    // them over.
    if (MDIGetActive() && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    HACCEL accelerators = GetDefaultAccelerator();
    // The command is sent to the frame even if the child's table matched; OnCmdMsg then offers it
    // to the child first.
    return accelerators && ::TranslateAcceleratorA(m_hWnd, accelerators, pMsg);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CMDIChildWnd* child = MDIGetActive();
    // A handler in the active child hides one for the same command in the frame.
    if (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // DefFrameProc needs the client's handle to activate a child picked from the window list.
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnSize(UINT nType, int, int) {
    // Not the default handling: it would stretch the client over the bars.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// Returning FALSE tells the ON_COMMAND_EX entry that the command was not handled, so routing goes
// on.
BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    // With no active child there is nothing to arrange, so all four commands are greyed.
    pCmdUI->Enable(MDIGetActive() != nullptr);
}
