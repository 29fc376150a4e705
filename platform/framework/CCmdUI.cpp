// Update of menu entries and windows by update handlers.
#include "CCmdUI.h"

#include "CMenu.h"
#include "CWnd.h"

namespace {
// By position, like the other menu calls here: m_nIndex, not m_nID, picks the entry.
UINT MenuState(CMenu* menu, UINT index) {
    return ::GetMenuState(menu->m_hMenu, index, MF_BYPOSITION);
}
} // namespace

void CCmdUI::Enable(BOOL bOn) {
    // Set before anything else, so DoUpdate can tell that a handler decided the state.
    m_bEnableChanged = TRUE;
    if (m_pMenu) {
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex,
                         MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
        return;
    }
    if (m_pOther && !bOn && ::GetFocus() == m_pOther->m_hWnd) {
        // A control losing its enabled state must not keep the focus.
        ::SetFocus(::GetParent(m_pOther->m_hWnd));
    }
    if (m_pOther)
        m_pOther->EnableWindow(bOn);
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    if (m_pOther && (m_pOther->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

void CCmdUI::SetRadio(BOOL bOn) {
    if (!m_pMenu) {
        SetCheck(bOn ? 1 : 0);
        return;
    }
    // Type and state are read first so that SetMenuItemInfo writes the item's other flags back
    // unchanged.
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    if (!::GetMenuItemInfoA(m_pMenu->m_hMenu, m_nIndex, TRUE, &info))
        return;
    info.fType = bOn ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~MFT_RADIOCHECK);
    info.fState = bOn ? (info.fState | MFS_CHECKED) : (info.fState & ~MFS_CHECKED);
    ::SetMenuItemInfoA(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
}

void CCmdUI::SetText(LPCSTR lpszText) {
    if (m_pMenu) {
        // ModifyMenu replaces the item's flags along with its text, so the grey and check marks
        // are carried over.
        const UINT state = MenuState(m_pMenu, m_nIndex) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
        return;
    }
    if (m_pOther)
        m_pOther->SetWindowText(lpszText);
}

// Runs the update handler first. If it did not call Enable, a second query with info filled in
// asks whether the command has a handler, without running it, and the answer becomes the enabled
// state. The result tells just whether an update handler took the request.
BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info{};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
