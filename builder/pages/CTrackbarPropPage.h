// The property sheet's page of trackbars: orientation, tick marks, thumb, border and selection
// range written to every selected trackbar, and the range, the selection and the click actions of
// the first one.
#pragma once

#include "CEventTreeCtrl.h"
#include "CStyleActionPage.h"

class CTrackbarPropPage : public CStyleActionPage {
    DECLARE_DYNCREATE(CTrackbarPropPage)
public:
    CTrackbarPropPage();

    void LoadProperties() override;
    // The selection edits follow "Show Selection", the point list "Show Tick marks".
    void UpdateEnabling();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBoxWritten(int id) override;

    afx_msg void OnOrientation();
    afx_msg void OnTickPoint();

    CEventTreeCtrl m_tree;
    CDropEdit m_min;
    CDropEdit m_max;
    CDropEdit m_selectionStart;
    CDropEdit m_selectionEnd;
    int m_nTickPoint = -1;
    int m_nOrientation = -1;

    DECLARE_MESSAGE_MAP()
};
