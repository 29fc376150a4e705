// Windows as objects: handle map, creation hook, window procedure, reflection, window calls.
#include "CWnd.h"

#include "AfxMsgMap.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "ExceptionCause.h"
#include "TempMap.h"

#include <exception>
#include <unordered_map>

// Ties window objects to system windows and routes each window's messages to its object. CreateEx
// arms a thread hook that attaches the object and installs AfxWndProc before the first message.
// AfxWndProc then finds the object by handle, records the message and calls WindowProc, which
// tries OnWndMsg and falls back to DefWindowProc. Control notifications are offered to the sending
// child before they go to OnCmdMsg. The handle map, the current message and the creation state are
// per thread, so a window's object is found just on the thread that attached it. Destruction ends
// in FinishNcDestroy, which detaches the handle before PostNcDestroy may delete the object.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace {

// Built at a thread's first use. A lookup from another thread finds nothing there, so FromHandle
// would give that thread a temporary object for the same window.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
    thread_local std::unordered_map<HWND, CWnd*> map;
    return map;
}

// The message being handled now, for Default and ReflectLastMsg.
thread_local MSG t_currentMsg;

// Window creation: the object waiting for its handle, and the CBT hook that hands it over.
thread_local CWnd* t_windowBeingCreated = nullptr;
thread_local HHOOK t_creationHook = nullptr;
// Counts the open CreationScope objects, so that nested creations share one hook and the outermost
// scope removes it.
thread_local int t_creationDepth = 0;

// Called from the catch blocks of AfxWndProc. Without an application object the text goes to the
// debugger.
void ReportException(const char* what, UINT message) {
    CWinApp* app = AfxGetApp();
    if (app) {
        app->ProcessWndProcException(what, message);
        return;
    }
    ::OutputDebugStringA(what);
}

} // namespace

// Windows calls this with HCBT_CREATEWND once the handle exists but before WM_NCCREATE, so even
// the earliest messages reach the object's own map.
LRESULT CALLBACK zvCreationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && t_windowBeingCreated) {
        CWnd* wnd = t_windowBeingCreated;
        // Cleared first, because PreSubclassWindow may create windows of its own and their hook
        // calls must not find this object still waiting.
        t_windowBeingCreated = nullptr;
        wnd->Attach(reinterpret_cast<HWND>(wParam));
        wnd->PreSubclassWindow();
        wnd->HookProcedure();
    }
    // A nonzero result would cancel the creation, so the decision is left to the other hooks in
    // the chain.
    return ::CallNextHookEx(t_creationHook, code, wParam, lParam);
}

// When a frame creates a child while handling WM_CREATE, the depth runs 1, 2, 1, 0 and the hook is
// installed and removed once. The inner scope may overwrite the waiting pointer because the hook
// has already consumed the outer one.
CWnd::CreationScope::CreationScope(CWnd* wnd) {
    if (t_creationDepth++ == 0)
        t_creationHook = ::SetWindowsHookExA(WH_CBT, &zvCreationHook, nullptr, ::GetCurrentThreadId());
    t_windowBeingCreated = wnd;
}

CWnd::CreationScope::~CreationScope() {
    // If creation failed before the hook ran, the object would still be waiting and the next
    // window created on this thread would be attached to it.
    t_windowBeingCreated = nullptr;
    if (--t_creationDepth == 0 && t_creationHook) {
        ::UnhookWindowsHookEx(t_creationHook);
        t_creationHook = nullptr;
    }
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    // Handlers can send messages that re-enter this procedure. Restoring the outer message
    // afterwards keeps a later Default call in the outer handler on its own message.
    const MSG saved = t_currentMsg;
    t_currentMsg = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    // Exceptions stop here because they must not unwind through the system's frames that called
    // this procedure.
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (const std::exception& e) {
        ReportException(e.what(), message);
        // From WM_CREATE, -1 makes the system destroy the window and CreateWindowEx return null; 0
        // would let creation go on after the failure.
        result = message == WM_CREATE ? -1 : 0;
    } catch (...) {
        ReportException(AfxCurrentExceptionCause().c_str(), message);
        result = message == WM_CREATE ? -1 : 0;
    }
    t_currentMsg = saved;
    // Runs even when the handler threw, so the map does not keep a dead handle. The object may be
    // deleted in this call, which is why the result is held in a local and wnd is not used again.
    if (message == WM_NCDESTROY)
        wnd->FinishNcDestroy();
    return result;
}

CWnd::~CWnd() {
    // The insert-after values are not windows, and outlive the thread's handle map.
    if (this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost)
        return;
    // A temporary object fails this test and leaves the window alone. Derived parts are already
    // gone here, so messages sent during the destruction reach CWnd's own virtual methods, and its
    // empty PostNcDestroy cannot delete the object a second time.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (CWnd* wnd = FromHandlePermanent(hWnd))
        return wnd;
    return zvfw::TempMap<CWnd, HWND, &CWnd::m_hWnd>::Get(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    auto& map = PermanentMap();
    auto found = map.find(hWnd);
    return found == map.end() ? nullptr : found->second;
}

// Refuses null and handles that already have an object, which keeps one permanent object per
// window. It does not remove an entry for a handle this object held before, so detach that one
// first.
BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew || FromHandlePermanent(hWndNew))
        return FALSE;
    PermanentMap()[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    auto& map = PermanentMap();
    auto found = map.find(hWnd);
    // The entry may belong to another object when this one is temporary, and must then stay.
    if (found != map.end() && found->second == this)
        map.erase(found);
    m_hWnd = nullptr;
    return hWnd;
}

// Needs m_hWnd set and must run once per window: a second call would save AfxWndProc itself as
// m_pfnSuper, and DefWindowProc would then call back into it without end.
void CWnd::HookProcedure() {
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
}

// The window already exists, so WM_CREATE has passed and PreSubclassWindow is the place for
// set-up. It runs after Attach so that m_hWnd is valid, and before messages are rerouted.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    HookProcedure();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND control = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return control && SubclassWindow(control);
}

// The old procedure goes back before Detach clears m_hWnd. With AfxWndProc left in place, the
// detached window would get DefWindowProcA instead of its class's behaviour.
HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::FinishNcDestroy() {
    CWinApp* app = AfxGetApp();
    // The end of the main window ends the message loop. The pointer is cleared so that nothing
    // later reaches the dying object through the application.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    if (m_pfnSuper && ::IsWindow(m_hWnd))
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
    // An override may delete the object here, so this stays the last step.
    PostNcDestroy();
}

// WS_CHILD is added whatever the caller passes. pContext travels as the creation parameter and
// shows up as lpCreateParams in WM_CREATE.
BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // Turns edges into position and size: the rectangle 10, 20, 110, 70 becomes x 10, y 20, width
    // 100, height 50. For a child window the system reads the menu argument as the control ID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // Filled by position in the structure's order, which puts height before width and y before x.
    CREATESTRUCTA cs{lpParam, AfxGetInstanceHandle(),     nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                     x,       static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        // No window means no WM_NCDESTROY, so the object is told here. A self-deleting object is
        // gone when FALSE comes back.
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = nullptr;
    {
        // The inner block ends the scope as soon as the call returns. A self-deleting object may
        // be gone by then, so the result comes from the local handle and not from m_hWnd.
        CreationScope scope(this);
        hWnd =
            ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                              cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    // A window whose creation failed after its handle existed was destroyed and told PostNcDestroy.
    return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    // Overrides can set the class, styles or size in cs before creation. With no class given, a
    // default one is registered; adding 1 to the colour index is the system's convention for a
    // system colour used as a brush, and keeps index 0 apart from a null brush.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return cs.lpszClass != nullptr;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    // For a temporary object no FinishNcDestroy will clear m_hWnd, since that reaches the
    // permanent object if there is one, so it is cleared by hand.
    if (FromHandlePermanent(m_hWnd) != this) {
        const BOOL destroyed = ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
        return destroyed;
    }
    // A self-deleting window is gone once this returns: nothing of it may be touched after.
    return ::DestroyWindow(m_hWnd);
}

// Grows a client rectangle to the window rectangle for the current styles, without room for a
// menu. Type 0 leaves out the sunken client edge.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) {
    DWORD exStyle = GetExStyle();
    if (nAdjustType == 0)
        exStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, exStyle);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// TRUE means the message is finished and *pResult holds the answer; FALSE sends it on to the
// default handling. Commands and notifications bypass the map lookup here and go to their own
// virtual methods.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    // Reflected messages are also matched by notification code. The code is cut to 16 bits:
    // NM_CLICK, which is -2, is looked up as 0xFFFE.
    UINT code = 0;
    if (message == WM_REFLECT_BASE + WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_REFLECT_BASE + WM_NOTIFY)
        code = LOWORD(reinterpret_cast<NMHDR*>(lParam)->code);
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, code, 0);
    if (!entry)
        return FALSE;
    zvfw::HandlerCall call{0, code, nullptr, wParam, lParam, 0};
    // A handler can decline by returning FALSE, and the message then counts as unhandled although
    // an entry was found.
    if (!entry->pfn(this, call))
        return FALSE;
    *pResult = call.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // CallWindowProcA is required because the saved value can be a system token for text
    // conversion rather than a callable address.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Uses the parameters as they arrived, so changing a handler's arguments does not affect it. Call
// it on the window whose message is being handled, as the message is taken from the thread's
// current one.
LRESULT CWnd::Default() {
    return DefWindowProc(t_currentMsg.message, t_currentMsg.wParam, t_currentMsg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Goes from the innermost window outwards until one consumes the message. hWndStop gets its own
// turn before the walk ends; if it is not among the ancestors, the walk runs to the top.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

namespace {
// The enabled state an update handler gives a command, without touching any menu.
class CEnabledStateCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    // Starts as TRUE, so a command without an update handler is still carried out.
    BOOL m_bEnabled = TRUE;
};
} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    UINT code = HIWORD(wParam);
    if (!control) {
        // A menu entry or accelerator whose update handler disables it does nothing.
        CEnabledStateCmdUI state;
        state.m_nID = id;
        // Asks the update handler at the moment of the command, since an accelerator can fire
        // without its menu ever having been opened and updated.
        OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        // The high word is 0 for a menu and 1 for an accelerator; replacing it lets both reach the
        // same command handler.
        code = CN_COMMAND;
    } else if (ReflectTo(control, WM_COMMAND, wParam, lParam, nullptr)) {
        return TRUE;
    }
    return OnCmdMsg(id, static_cast<int>(code), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectTo(header->hwndFrom, WM_NOTIFY, header->idFrom, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, header};
    // The message number in the high word keeps notify codes apart from WM_COMMAND codes: NM_CLICK
    // becomes 0x004EFFFE. A handler answers through the result pointer in notify.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)),
                    &notify, nullptr);
}

// FALSE when the child has no permanent object, so the parent handles the message itself. The
// local result gives the child's handler somewhere to write when the caller wants no answer.
BOOL CWnd::ReflectTo(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    LRESULT ignored = 0;
    return child && child->OnChildNotify(message, wParam, lParam, pResult ? pResult : &ignored);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    return ReflectTo(hWndChild, t_currentMsg.message, t_currentMsg.wParam, t_currentMsg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// The offset separates a notification the child sent from one its own children send to it.
// OnWndMsg is called rather than WindowProc so that an unhandled message returns FALSE to the
// parent instead of falling into the child's default handling.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        return FALSE;
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

namespace {

// Carries the message through the single LPARAM of EnumChildWindows. It can live on the caller's
// stack because the enumeration finishes before that call returns.
struct DescendantMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    BOOL onlyPermanent;
};

BOOL CALLBACK SendToDescendant(HWND window, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const DescendantMessage*>(lParam);
    if (!sent->onlyPermanent || CWnd::FromHandlePermanent(window))
        ::SendMessageA(window, sent->message, sent->wParam, sent->lParam);
    return TRUE;
}

} // namespace

// All descendants, each before its own children, come in one pass of the system's: a walk of the
// tree a window at a time asks the window server twice per window under Wine, hundreds of times
// at every idle moment while a large form is open.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) const {
    if (bDeep) {
        DescendantMessage sent{message, wParam, lParam, bOnlyPerm};
        ::EnumChildWindows(m_hWnd, SendToDescendant, reinterpret_cast<LPARAM>(&sent));
        return;
    }
    // The next sibling is read after the send, so a child must still exist when its handler
    // returns for the walk to continue.
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetNextWindow(child, GW_HWNDNEXT))
        if (!bOnlyPerm || FromHandlePermanent(child))
            ::SendMessageA(child, message, wParam, lParam);
}

CWnd* CWnd::GetOwner() const {
    // An owner that has since been destroyed is passed over in favour of the system's owner, then
    // the parent.
    if (m_hWndOwner && ::IsWindow(m_hWndOwner))
        return FromHandle(m_hWndOwner);
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(owner ? owner : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const {
    // GetParent returns the owner for an owned popup, so the climb goes from a dialog to the
    // window that owns it.
    HWND top = m_hWnd;
    for (HWND parent = ::GetParent(top); parent; parent = ::GetParent(top))
        top = parent;
    return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const {
    // Starts above this window, so a frame does not find itself. The lookup uses permanent objects
    // because a temporary one would not carry the frame's real type.
    for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent)) {
        CWnd* wnd = FromHandlePermanent(parent);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

// Climbs from frame to frame: from a view inside a child frame it ends at the main frame. Null
// when no frame encloses the window.
CFrameWnd* CWnd::GetTopLevelFrame() const {
    CFrameWnd* frame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                                                          : GetParentFrame();
    while (frame) {
        CFrameWnd* parent = frame->GetParentFrame();
        if (!parent)
            break;
        frame = parent;
    }
    return frame;
}

// Searches a child's whole subtree before the next sibling, so the first match in that order wins.
// bOnlyPerm limits which window may match; the search still descends through windows without a
// permanent object.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == nID && (!bOnlyPerm || FromHandlePermanent(child)))
            return FromHandle(child);
        if (CWnd* found = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm))
            return found;
    }
    return nullptr;
}

int CWnd::SetDlgCtrlID(int nID) {
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(nID)));
}

namespace {
BOOL ChangeStyle(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, index));
    // Removal comes first, so a bit named in both masks ends up set: style 6 with remove 2 and add
    // 3 gives 7.
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, index, static_cast<LONG_PTR>(newStyle));
    // Windows caches frame data, so a border change needs SWP_FRAMECHANGED in nFlags to show. With
    // 0 the style changes without this refresh.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ChangeStyle(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ChangeStyle(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::GetWindowText(CString& rString) const {
    // The extra character is for the terminator: "abc" needs 4. The reported length can exceed the
    // real one, so ReleaseBuffer then cuts the string at its terminator.
    const int length = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(length + 1), length + 1);
    rString.ReleaseBuffer();
}

// The window keeps the handle without owning it, so the font must outlive its use there. Null
// selects the system font.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CMenu* CWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

// Null removes the menu. The system does not destroy the menu that was replaced; that stays with
// the caller.
BOOL CWnd::SetMenu(CMenu* pMenu) {
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

// A null pWndInsertAfter equals HWND_TOP and raises the window unless nFlags has SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect area;
    HWND around = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // A child's position is relative to its parent's client area, so that area is used and any
    // alternate owner is ignored. Other windows are placed in screen coordinates.
    if (GetStyle() & WS_CHILD)
        ::GetClientRect(::GetParent(m_hWnd), &area);
    else if (around)
        ::GetWindowRect(around, &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    CRect rect;
    GetWindowRect(&rect);
    // In an area from 0 to 800, a window 200 wide gets left edge 300. One larger than the area
    // gets an offset before its edge.
    SetWindowPos(nullptr, area.left + (area.Width() - rect.Width()) / 2,
                 area.top + (area.Height() - rect.Height()) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The bars are asked in z-order, sharing one layout whose rectangle they can reduce and whose
// deferred moves they can extend. If a bar takes 30 from the top of a 400-high area, the remaining
// window is placed at 30 with height 370.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, LPCRECT lpRectClient) {
    AFX_SIZEPARENTPARAMS layout{};
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    layout.bStretch = TRUE;
    layout.hDWP = ::BeginDeferWindowPos(8);
    HWND leftOver = nullptr;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetNextWindow(child, GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        // Tested before the range, so this window is placed last even when its ID lies among the
        // bars'.
        if (id == nIDLeftOver)
            leftOver = child;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(child))
            ::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    const RECT& room = layout.rect;
    // DeferWindowPos may return a new handle, or null on failure after which the batch must not be
    // ended, so the handle is stored and checked each time.
    if (leftOver && layout.hDWP)
        layout.hDWP =
            ::DeferWindowPos(layout.hDWP, leftOver, nullptr, room.left, room.top, room.right - room.left,
                             room.bottom - room.top, SWP_NOACTIVATE | SWP_NOZORDER);
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC) {
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    CWinApp* app = AfxGetApp();
    if (!lpszCaption)
        lpszCaption = app ? app->m_pszAppName : nullptr;
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

// This and the plain handlers below leave their parameters unnamed because Default takes the
// message from the thread's current one. A result of -1 here cancels the creation.
int CWnd::OnCreate(LPCREATESTRUCTA) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
// The handle is still attached here; AfxWndProc detaches it after this handler returns.
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
// An override must validate the update region, through BeginPaint or this default, or WM_PAINT
// keeps coming.
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnDropFiles(HDROP) {
    Default();
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {
    Default();
}
void CWnd::OnMenuSelect(UINT, UINT, HMENU) {
    Default();
}
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) {
    return Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // For a menu, hwndItem holds a menu handle and not a window, so it is not looked up.
    if (lpDrawItemStruct->CtlType != ODT_MENU && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // The structure carries no window handle, so the control is found by its ID. A control that
    // asks while still being created may have no object yet, and then the default applies.
    if (lpMeasureItemStruct->CtlType != ODT_MENU && ReflectLastMsg(::GetDlgItem(m_hWnd, nIDCtl)))
        return;
    Default();
}
