// Menus.
#include "CMenu.h"

#include "AfxGlobals.h"
#include "CWnd.h"
#include "TempMap.h"

// Wraps the Win32 menu calls around one owned handle. Loading a menu goes through Attach, which
// destroys the menu held before, while Detach gives the handle up so that the destructor leaves it
// alone.
IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return zvfw::TempMap<CMenu, HMENU, &CMenu::m_hMenu>::Get(hMenu);
}

BOOL CMenu::Attach(HMENU hMenu) {
    // A failed load or creation arrives here as null and leaves the menu held so far in place.
    if (!hMenu)
        return FALSE;
    DestroyMenu();
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::DestroyMenu() {
    // Detach clears the member first, so a second call, or the destructor afterwards, finds null
    // and returns FALSE.
    return m_hMenu ? ::DestroyMenu(Detach()) : FALSE;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) {
    return Attach(::LoadMenuA(AfxGetResourceHandle(), lpszResourceName));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    const int length = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0) {
        rString.Empty();
        return 0;
    }
    ::GetMenuStringA(m_hMenu, nIDItem, rString.GetBufferSetLength(length + 1), length + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}
