// The property sheet's page of the rescue clause of a widget or of the form: whether it is in
// force, the exception message, its instructions and what follows it (terminate the application,
// close the form or go on).
#pragma once

#include "CActionTreePage.h"
#include "CDropEdit.h"
#include "CEventTreeCtrl.h"

class CRescuePropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CRescuePropPage)
public:
    CRescuePropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;
    CDropEdit m_message;
    int m_bFlag = 0;
    // 0 terminate, 1 close the form, 2 ignore.
    int m_nFinally = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFlag();
    afx_msg void OnFinally(UINT nID);
    afx_msg void OnMessageChange();

private:
    // The clause of the target, made with its instructions, switch and ending when missing.
    stobject* Clause() const;
    void EnableClauseControls();

    DECLARE_MESSAGE_MAP()
};
