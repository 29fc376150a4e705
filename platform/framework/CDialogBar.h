// A bar made from a dialog template: its controls' commands go to the bar's own handlers first,
// then along its owner frame's route; its controls are enabled by their commands' update handlers.
#pragma once

#include "CControlBar.h"

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // nStyle: the CBRS_* styles; the template's window becomes a visible child with id nID.
    BOOL Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
        return Create(pParentWnd, MAKEINTRESOURCEA(nIDTemplate), nStyle, nID);
    }

    // Its template's size, or stretched over the length of its side.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Keys move between the bar's controls as in a dialog, once the frames it belongs to had
    // them for their accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault;

private:
    static BOOL HasCommandHandler(CCmdTarget* pTarget, UINT nID);
};
