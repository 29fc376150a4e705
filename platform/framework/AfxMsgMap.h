// The entries of message maps. Each entry names a handler by pointer to member (&CClass::OnFoo for
// commands, notifications and ON_MESSAGE; the ON_WM_ forms name the standard handler) and a thunk
// that cracks the message's parameters for it.
#pragma once

#include "CCmdUI.h"
#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"

namespace zvfw {

// Turns a generic handler call into a typed call of a class's own method. The macros build table
// entries from a message, a code, an id range and a thunk; a thunk is instantiated for one class
// and one member, so that all have the same signature and fit one table. It unpacks HandlerCall,
// calls the member through As, puts an answer in c.result where the message has one, and returns
// whether the message counts as handled. As casts without a run-time check, so an entry must only
// be used on an object that really is a T.
template <class T> T* As(CCmdTarget* target) {
    return static_cast<T*>(target);
}

// Serves plain commands, control notifications and reflected control notifications alike, since
// their handlers take no arguments and always count as having handled the call.
template <class T, auto F> BOOL OnCommandThunk(CCmdTarget* t, HandlerCall&) {
    (As<T>(t)->*F)();
    return TRUE;
}
// The handler's own BOOL is passed on, so returning FALSE leaves the command unhandled. It gets
// the id, which lets the single-id and the range macro share this thunk.
template <class T, auto F> BOOL OnCommandExThunk(CCmdTarget* t, HandlerCall& c) {
    return (As<T>(t)->*F)(c.id);
}
template <class T, auto F> BOOL OnCommandRangeThunk(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(c.id);
    return TRUE;
}
template <class T, auto F> BOOL OnUpdateThunk(CCmdTarget* t, HandlerCall& c) {
    CCmdUI* cmdUI = static_cast<CCmdUI*>(c.extra);
    // Cleared first so that a handler which does nothing about routing counts as having handled
    // the update. One that sets the flag to TRUE makes the thunk return FALSE, and the update is
    // then not taken as handled.
    cmdUI->m_bContinueRouting = FALSE;
    (As<T>(t)->*F)(cmdUI);
    return !cmdUI->m_bContinueRouting;
}
// The handler writes its answer through the pResult that came with the notification; c.result is
// not touched here.
template <class T, auto F> BOOL OnNotifyThunk(CCmdTarget* t, HandlerCall& c) {
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(c.extra);
    (As<T>(t)->*F)(notify->pNMHDR, notify->pResult);
    return TRUE;
}
template <class T, auto F> BOOL OnNotifyRangeThunk(CCmdTarget* t, HandlerCall& c) {
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(c.extra);
    (As<T>(t)->*F)(c.id, notify->pNMHDR, notify->pResult);
    return TRUE;
}
template <class T, auto F> BOOL OnNotifyExThunk(CCmdTarget* t, HandlerCall& c) {
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(c.extra);
    return (As<T>(t)->*F)(c.id, notify->pNMHDR, notify->pResult);
}
// The raw form: both parameters go through uncracked and the handler's LRESULT becomes the
// message's result.
template <class T, auto F> BOOL OnMessageThunk(CCmdTarget* t, HandlerCall& c) {
    c.result = (As<T>(t)->*F)(c.wParam, c.lParam);
    return TRUE;
}
// A reflected notification carries its NMHDR in lParam rather than in an AFX_NOTIFY, so the
// handler's result pointer is aimed straight at c.result.
template <class T, auto F> BOOL OnNotifyReflectThunk(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<NMHDR*>(c.lParam), &c.result);
    return TRUE;
}
template <class T, auto F> BOOL OnNotifyReflectExThunk(CCmdTarget* t, HandlerCall& c) {
    return (As<T>(t)->*F)(reinterpret_cast<NMHDR*>(c.lParam), &c.result);
}
template <class T, auto F> BOOL OnControlReflectExThunk(CCmdTarget* t, HandlerCall&) {
    return (As<T>(t)->*F)();
}
template <class T, auto F> BOOL OnDrawItemReflectThunk(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    // DrawItem returns nothing, so the thunk supplies the TRUE that Windows expects from whoever
    // processes WM_DRAWITEM.
    c.result = TRUE;
    return TRUE;
}
template <class T, auto F> BOOL OnMeasureItemReflectThunk(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    c.result = TRUE;
    return TRUE;
}

// Crackers of the standard window messages.
inline CPoint PointOf(LPARAM lParam) {
    return CPoint(lParam);
}
// The low word of a key message's lParam is the repeat count and the high word holds the scan code
// and state bits. For 0x401E0001 the count is 1 and the flags are 0x401E, where 0x4000 says the
// key was already down.
inline UINT KeyRepeat(LPARAM lParam) {
    return LOWORD(lParam);
}
inline UINT KeyFlags(LPARAM lParam) {
    return HIWORD(lParam);
}

// For messages without parameters or answer. c.result keeps whatever the caller put there.
template <class T, auto F> BOOL WmVoid(CCmdTarget* t, HandlerCall&) {
    (As<T>(t)->*F)();
    return TRUE;
}
template <class T, auto F> BOOL WmCreate(CCmdTarget* t, HandlerCall& c) {
    // The handler's answer decides whether the window comes to exist: 0 goes on, -1 makes Windows
    // destroy it and the create call return null.
    c.result = (As<T>(t)->*F)(reinterpret_cast<LPCREATESTRUCTA>(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmSize(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),
                   static_cast<short>(HIWORD(c.lParam)));
    return TRUE;
}
// The words are cast to short because positions can be negative, as on a monitor left of the
// primary one. An x of -10 arrives as 0xFFF6; without the cast it would read as 65526.
template <class T, auto F> BOOL WmMove(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<short>(LOWORD(c.lParam)), static_cast<short>(HIWORD(c.lParam)));
    return TRUE;
}
template <class T, auto F> BOOL WmTimer(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<UINT_PTR>(c.wParam));
    return TRUE;
}
template <class T, auto F> BOOL WmEraseBkgnd(CCmdTarget* t, HandlerCall& c) {
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(c.wParam));
    c.result = (As<T>(t)->*F)(&dc);
    // The HDC belongs to the sender of the message and is only borrowed for the call, so the
    // wrapper must let go of it before it goes out of scope.
    dc.Detach();
    return TRUE;
}
// wParam is the other window in the change: the one losing the focus for WM_SETFOCUS, the one
// gaining it for WM_KILLFOCUS. It can be null, for instance when the focus moves to or from
// another program.
template <class T, auto F> BOOL WmFocus(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));
    return TRUE;
}
// The low word of wParam is the activation state and the high word tells whether the window is
// minimized, which is why the two are passed apart, around the other window.
template <class T, auto F> BOOL WmActivate(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), HIWORD(c.wParam));
    return TRUE;
}
template <class T, auto F> BOOL WmShowWindow(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return TRUE;
}
// The handler answers by changing the structure in place, so there is no result to store.
template <class T, auto F> BOOL WmMinMax(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<MINMAXINFO*>(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmKey(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<UINT>(c.wParam), KeyRepeat(c.lParam), KeyFlags(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmGetDlgCode(CCmdTarget* t, HandlerCall& c) {
    c.result = (As<T>(t)->*F)();
    return TRUE;
}
// The same cracking covers client and non-client mouse messages, but the values differ in meaning.
// Client messages bring key flags and client coordinates; the WM_NC ones bring a hit-test code and
// screen coordinates.
template <class T, auto F> BOOL WmMouse(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<UINT>(c.wParam), PointOf(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmContextMenu(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), PointOf(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmSetCursor(CCmdTarget* t, HandlerCall& c) {
    // A TRUE from the handler ends the processing of the cursor. The low word of lParam is the
    // hit-test code, the high word the mouse message that caused the call.
    c.result = (As<T>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam),
                              HIWORD(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmMouseActivate(CCmdTarget* t, HandlerCall& c) {
    c.result = (As<T>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam),
                              HIWORD(c.lParam));
    return TRUE;
}
// Here the window gaining the capture is in lParam, not in wParam as with the focus messages, so
// WmFocus cannot be reused.
template <class T, auto F> BOOL WmCaptureChanged(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)));
    return TRUE;
}
template <class T, auto F> BOOL WmDropFiles(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<HDROP>(c.wParam));
    return TRUE;
}
template <class T, auto F> BOOL WmInitMenuPopup(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
    return TRUE;
}
// The menu is handed over as a bare HMENU, unlike in WmInitMenuPopup. When a menu closes, Windows
// sends flags of 0xFFFF with a null menu.
template <class T, auto F> BOOL WmMenuSelect(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    return TRUE;
}
template <class T, auto F> BOOL WmMenuChar(CCmdTarget* t, HandlerCall& c) {
    c.result = (As<T>(t)->*F)(LOWORD(c.wParam), HIWORD(c.wParam),
                              CMenu::FromHandle(reinterpret_cast<HMENU>(c.lParam)));
    return TRUE;
}
template <class T, auto F> BOOL WmWindowPosChanged(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(reinterpret_cast<WINDOWPOS*>(c.lParam));
    return TRUE;
}
// Kind is fixed at compile time, one instance for each WM_CTLCOLOR message, so a single OnCtlColor
// can tell the control types apart. The brush it returns travels back as the message result.
template <class T, auto F, UINT Kind> BOOL WmCtlColor(CCmdTarget* t, HandlerCall& c) {
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(c.wParam));
    c.result = reinterpret_cast<LRESULT>(
        (As<T>(t)->*F)(&dc, CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), Kind));
    dc.Detach();
    return TRUE;
}
template <class T, auto F> BOOL WmDrawItem(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    c.result = TRUE;
    return TRUE;
}
template <class T, auto F> BOOL WmMeasureItem(CCmdTarget* t, HandlerCall& c) {
    (As<T>(t)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    c.result = TRUE;
    return TRUE;
}
// Both the child losing and the child gaining activation get this message with the same two
// handles. Comparing the activated one with the object's own m_hWnd gives TRUE in the gaining
// child and FALSE in the other.
template <class T, auto F> BOOL WmMDIActivate(CCmdTarget* t, HandlerCall& c) {
    HWND activated = reinterpret_cast<HWND>(c.lParam);
    HWND deactivated = reinterpret_cast<HWND>(c.wParam);
    T* self = As<T>(t);
    (self->*F)(activated == self->m_hWnd, CWnd::FromHandle(activated), CWnd::FromHandle(deactivated));
    return TRUE;
}

} // namespace zvfw

// Expands to one braced entry with a trailing comma, so entries can follow one another without
// separators. ThisClass must name the map's class at the point of use, and fn must be a constant
// member pointer because it becomes a template argument.
#define ZV_ENTRY(msg, code, id, lastId, thunk, fn)                                                           \
    {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId),      \
     &zvfw::thunk<ThisClass, fn>},
// Takes the bare method name and looks it up in ThisClass. The name must not be overloaded there,
// as the thunk's auto parameter could not choose between overloads.
#define ZV_WM(msg, thunk, fn) ZV_ENTRY(msg, 0, 0, 0, thunk, &ThisClass::fn)

// Commands and their update handlers.
#define ON_COMMAND(id, memberFxn) ZV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, OnCommandThunk, memberFxn)
#define ON_COMMAND_EX(id, memberFxn) ZV_ENTRY(WM_COMMAND, CN_COMMAND, id, id, OnCommandExThunk, memberFxn)
// The last id belongs to the range, just as single-id entries give the same id twice.
// ID_FILE_MRU_FILE1 to ID_FILE_MRU_FILE16, 0xE110 to 0xE11F, covers 16 commands.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    ZV_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, OnCommandRangeThunk, memberFxn)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    ZV_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, OnCommandExThunk, memberFxn)
// Shares WM_COMMAND with the commands themselves and is told apart by its code alone. That code,
// 0xFFFFFFFF, cannot equal a real notification code, which has only 16 bits.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    ZV_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, OnUpdateThunk, memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    ZV_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, OnUpdateThunk, memberFxn)

// Control notifications at the parent.
#define ON_CONTROL(code, id, memberFxn) ZV_ENTRY(WM_COMMAND, code, id, id, OnCommandThunk, memberFxn)
// BN_CLICKED is 0, the same as CN_COMMAND, so this makes the same entry as ON_COMMAND for that id.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
// Notification codes are often negative numbers in a UINT and are cut to 16 bits here: NM_CLICK,
// -2, is stored as 0xFFFE. A code compared with the entry has to be cut the same way.
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    ZV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id, OnNotifyThunk, memberFxn)
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
    ZV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, idLast, OnNotifyRangeThunk, memberFxn)
#define ON_NOTIFY_EX(code, id, memberFxn)                                                                    \
    ZV_ENTRY(WM_NOTIFY, static_cast<WORD>(code), id, id, OnNotifyExThunk, memberFxn)

// Notifications reflected to the control's own object (the _EX forms return FALSE to let the parent
// handle the notification as well).
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    ZV_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, OnCommandThunk, memberFxn)
// The id is 0 because the entry sits in the control's own map, where no other control has to be
// told apart.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                               \
    ZV_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, OnControlReflectExThunk, memberFxn)
// Adding the base keeps a reflected message separate from the same message sent by the control's
// own children: WM_NOTIFY, 0x004E, becomes 0xBC4E.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    ZV_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0, OnNotifyReflectThunk, memberFxn)
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    ZV_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(code), 0, 0, OnNotifyReflectExThunk, memberFxn)
// Takes no handler name: the class must have a DrawItem that accepts the structure alone, without
// the control id that OnDrawItem gets.
#define ON_WM_DRAWITEM_REFLECT()                                                                             \
    ZV_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, OnDrawItemReflectThunk, &ThisClass::DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()                                                                          \
    ZV_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, OnMeasureItemReflectThunk, &ThisClass::MeasureItem)

// Any message, handler LRESULT (WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) ZV_ENTRY(message, 0, 0, 0, OnMessageThunk, memberFxn)
// The variable is read when the table is initialized, so it must already hold its registered
// message number by then.
#define ON_REGISTERED_MESSAGE(messageVar, memberFxn) ZV_ENTRY(messageVar, 0, 0, 0, OnMessageThunk, memberFxn)

// Standard window messages with their standard handlers.
#define ON_WM_CREATE() ZV_WM(WM_CREATE, WmCreate, OnCreate)
#define ON_WM_DESTROY() ZV_WM(WM_DESTROY, WmVoid, OnDestroy)
#define ON_WM_NCDESTROY() ZV_WM(WM_NCDESTROY, WmVoid, OnNcDestroy)
#define ON_WM_CLOSE() ZV_WM(WM_CLOSE, WmVoid, OnClose)
#define ON_WM_SIZE() ZV_WM(WM_SIZE, WmSize, OnSize)
#define ON_WM_MOVE() ZV_WM(WM_MOVE, WmMove, OnMove)
#define ON_WM_TIMER() ZV_WM(WM_TIMER, WmTimer, OnTimer)
#define ON_WM_PAINT() ZV_WM(WM_PAINT, WmVoid, OnPaint)
#define ON_WM_ERASEBKGND() ZV_WM(WM_ERASEBKGND, WmEraseBkgnd, OnEraseBkgnd)
#define ON_WM_SETFOCUS() ZV_WM(WM_SETFOCUS, WmFocus, OnSetFocus)
#define ON_WM_KILLFOCUS() ZV_WM(WM_KILLFOCUS, WmFocus, OnKillFocus)
#define ON_WM_ACTIVATE() ZV_WM(WM_ACTIVATE, WmActivate, OnActivate)
#define ON_WM_SHOWWINDOW() ZV_WM(WM_SHOWWINDOW, WmShowWindow, OnShowWindow)
#define ON_WM_GETMINMAXINFO() ZV_WM(WM_GETMINMAXINFO, WmMinMax, OnGetMinMaxInfo)
#define ON_WM_KEYDOWN() ZV_WM(WM_KEYDOWN, WmKey, OnKeyDown)
#define ON_WM_KEYUP() ZV_WM(WM_KEYUP, WmKey, OnKeyUp)
#define ON_WM_SYSKEYDOWN() ZV_WM(WM_SYSKEYDOWN, WmKey, OnSysKeyDown)
#define ON_WM_CHAR() ZV_WM(WM_CHAR, WmKey, OnChar)
#define ON_WM_GETDLGCODE() ZV_WM(WM_GETDLGCODE, WmGetDlgCode, OnGetDlgCode)
#define ON_WM_LBUTTONDOWN() ZV_WM(WM_LBUTTONDOWN, WmMouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZV_WM(WM_LBUTTONUP, WmMouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ZV_WM(WM_LBUTTONDBLCLK, WmMouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ZV_WM(WM_RBUTTONDOWN, WmMouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZV_WM(WM_RBUTTONUP, WmMouse, OnRButtonUp)
#define ON_WM_MOUSEMOVE() ZV_WM(WM_MOUSEMOVE, WmMouse, OnMouseMove)
#define ON_WM_NCLBUTTONDOWN() ZV_WM(WM_NCLBUTTONDOWN, WmMouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONDBLCLK() ZV_WM(WM_NCLBUTTONDBLCLK, WmMouse, OnNcLButtonDblClk)
#define ON_WM_CONTEXTMENU() ZV_WM(WM_CONTEXTMENU, WmContextMenu, OnContextMenu)
#define ON_WM_SETCURSOR() ZV_WM(WM_SETCURSOR, WmSetCursor, OnSetCursor)
#define ON_WM_MOUSEACTIVATE() ZV_WM(WM_MOUSEACTIVATE, WmMouseActivate, OnMouseActivate)
#define ON_WM_CAPTURECHANGED() ZV_WM(WM_CAPTURECHANGED, WmCaptureChanged, OnCaptureChanged)
#define ON_WM_DROPFILES() ZV_WM(WM_DROPFILES, WmDropFiles, OnDropFiles)
#define ON_WM_INITMENUPOPUP() ZV_WM(WM_INITMENUPOPUP, WmInitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() ZV_WM(WM_MENUSELECT, WmMenuSelect, OnMenuSelect)
#define ON_WM_MENUCHAR() ZV_WM(WM_MENUCHAR, WmMenuChar, OnMenuChar)
// Windows derives WM_SIZE and WM_MOVE from the default processing of this message, so a handler
// that skips it also stops OnSize and OnMove from being called.
#define ON_WM_WINDOWPOSCHANGED() ZV_WM(WM_WINDOWPOSCHANGED, WmWindowPosChanged, OnWindowPosChanged)
#define ON_WM_DRAWITEM() ZV_WM(WM_DRAWITEM, WmDrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() ZV_WM(WM_MEASUREITEM, WmMeasureItem, OnMeasureItem)
#define ON_WM_MDIACTIVATE() ZV_WM(WM_MDIACTIVATE, WmMDIActivate, OnMDIActivate)
// Written out rather than built on ZV_ENTRY, because this thunk takes the control kind as a third
// template argument.
#define ZV_CTLCOLOR(msg, kind) {msg, 0, 0, 0, &zvfw::WmCtlColor<ThisClass, &ThisClass::OnCtlColor, kind>},
// One use adds six entries, all leading to the same OnCtlColor.
#define ON_WM_CTLCOLOR()                                                                                     \
    ZV_CTLCOLOR(WM_CTLCOLOREDIT, CTLCOLOR_EDIT)                                                              \
    ZV_CTLCOLOR(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)                                                          \
    ZV_CTLCOLOR(WM_CTLCOLORBTN, CTLCOLOR_BTN)                                                                \
    ZV_CTLCOLOR(WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX)                                                        \
    ZV_CTLCOLOR(WM_CTLCOLORDLG, CTLCOLOR_DLG)                                                                \
    ZV_CTLCOLOR(WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR)
