// The property sheet's page of the menu entry selected in the form's menu editor: its text, its
// type (normal, pop-up with a submenu, separator), the program run when it is chosen and the
// conditions that enable and check it.
#pragma once

#include "CActionTreePage.h"
#include "CDropEdit.h"
#include "CEventTreeCtrl.h"

class CDataItem;
class CMenuBar;

class CMenuPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CMenuPropPage)
public:
    CMenuPropPage();

    void LoadProperties() override;

    CEventTreeCtrl& ActionTree() { return m_action; }
    CEventTreeCtrl& EnabledTree() { return m_enabled; }
    CEventTreeCtrl& CheckedTree() { return m_checked; }
    CDropEdit& TextEdit() { return m_text; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTextChanged();
    afx_msg void OnTypeChanged();

private:
    CMenuBar* MenuBar() const;
    CDataItem* SelectedEntry() const;
    void ShowEntryControls(bool entry);

    CEventTreeCtrl m_checked;
    CEventTreeCtrl m_enabled;
    CEventTreeCtrl m_action;
    CDropEdit m_text;
    int m_nType = -1;

    DECLARE_MESSAGE_MAP()
};
