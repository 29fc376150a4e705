// The property sheet's page of the checks of a widget's value, or of the form's data before it
// closes: the BOOLEAN features that must all hold, the message shown when one fails and whether
// the failure beeps.
#pragma once

#include "CActionTreePage.h"
#include "CDropEdit.h"
#include "CEventTreeCtrl.h"

class CValidatorsPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CValidatorsPropPage)
public:
    CValidatorsPropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;
    CDropEdit m_message;
    int m_bBeep = 1;
    int m_bMessageOn = 1;
    CString m_strLabel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnBeep();
    afx_msg void OnMessageOn();
    afx_msg void OnMessageKillFocus();

private:
    // The validation settings of the target, made when missing.
    stobject* Validation() const;
    void ShowMessageControls();
    void WriteSwitch(int sign, int value);

    DECLARE_MESSAGE_MAP()
};
