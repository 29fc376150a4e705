// The property sheet's page of the state of the selected widget: the BOOLEAN features that tell
// whether it is visible and whether it is enabled, and whether the run time asks them again after
// every change.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class CStatePropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CStatePropPage)
public:
    CStatePropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_visible;
    CEventTreeCtrl m_enabled;
    int m_bAutoUpdate = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAutoUpdate();

    DECLARE_MESSAGE_MAP()
};
