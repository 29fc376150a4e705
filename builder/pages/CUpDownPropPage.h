// The property sheet's page of up-down controls: orientation, attachment and wrapping written to
// every selected control, and the range and the click actions of the first one.
#pragma once

#include "CEventTreeCtrl.h"
#include "CStyleActionPage.h"

class CUpDownPropPage : public CStyleActionPage {
    DECLARE_DYNCREATE(CUpDownPropPage)
public:
    CUpDownPropPage();

    void LoadProperties() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnOrientation();
    afx_msg void OnAttachment();

    CEventTreeCtrl m_tree;
    CDropEdit m_min;
    CDropEdit m_max;
    int m_nOrientation = -1;
    int m_nAttachment = -1;

    DECLARE_MESSAGE_MAP()
};
