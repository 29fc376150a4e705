// The state of one user-interface item (menu entry, bar button, pane or dialog-bar control)
// that a command's update handler sets. Bars derive their own items from it.
#pragma once

#include "CCmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // Called by an update handler that wants the next target to decide.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler of m_nID along pTarget's route; without one that touched Enable, an
    // item whose command nobody handles is disabled when asked.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;    // the popup holding the item, or null
    CMenu* m_pSubMenu = nullptr; // the item's own popup, or null
    CWnd* m_pOther = nullptr;    // the window the item stands for, when not a menu entry
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
