// The property sheet's page of list views: the programs run when the user clicks or double-clicks
// an item of the first selected list view, its selected index and item, and whether a change
// updates the whole widget or one item (written to every selected list view).
#pragma once

#include "CActionTreePage.h"
#include "CDropEdit.h"
#include "CEventTreeCtrl.h"

class CListViewPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CListViewPropPage)
public:
    CListViewPropPage();

    void LoadProperties() override;

    CEventTreeCtrl& ClickTree() { return m_click; }
    CEventTreeCtrl& DoubleClickTree() { return m_doubleClick; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnUpdateMode();
    afx_msg void OnSelectedItemChanged();
    afx_msg void OnSelectedIndexChanged();

private:
    CDropEdit m_selectedItem;
    CDropEdit m_selectedIndex;
    CEventTreeCtrl m_click;
    CEventTreeCtrl m_doubleClick;
    int m_nUpdateMode = -1;

    DECLARE_MESSAGE_MAP()
};
