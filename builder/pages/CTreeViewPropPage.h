// The property sheet's page of tree views: the actions of a click and of a double click on an
// item, and the initially selected item, of the first selected tree view.
#pragma once

#include "CEventTreeCtrl.h"
#include "CStyleActionPage.h"

class CTreeViewPropPage : public CStyleActionPage {
    DECLARE_DYNCREATE(CTreeViewPropPage)
public:
    CTreeViewPropPage();

    void LoadProperties() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CDropEdit m_selectedItem;
    CEventTreeCtrl m_clickTree;
    CEventTreeCtrl m_doubleClickTree;
    // Kept by the page alone: no widget property stands behind it.
    int m_nUseBitmaps = 0;
};
