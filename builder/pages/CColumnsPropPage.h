// The property sheet's page of a list view's columns: features of the list's element class are
// dragged into the columns tree, and the selected column's label, alignment, format (or its true
// and false texts when it is BOOLEAN) and its action, check and editable programs are edited.
#pragma once

#include "CColumnsTreeCtrl.h"
#include "CControlPropPage.h"
#include "CFeaturesTreeCtrl.h"
#include "CImageList.h"
#include "CString.h"

class CColumnsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CColumnsPropPage)
public:
    CColumnsPropPage();

    void LoadProperties() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    stobject* GetSelectedColumn() const { return m_pColumn; }
    CColumnsTreeCtrl& ColumnsTree() { return m_columns; }
    CCheckColumnsTreeCtrl& ActionTree() { return m_action; }
    CCheckColumnsTreeCtrl& CheckTree() { return m_check; }
    CCheckColumnsTreeCtrl& EditableTree() { return m_editable; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnColumnSelected(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnShowTree(UINT id);
    afx_msg void OnAlign();
    afx_msg void OnLabel();
    afx_msg void OnFormat();
    afx_msg void OnTrueText();
    afx_msg void OnFalseText();

private:
    void SelectColumn(stobject* column);
    void ShowBooleanTexts(bool boolean);
    void LoadColumnTrees();
    // The selected column after the dialog's values are taken; null, after saying so, without one.
    stobject* EditedColumn();

    CImageList m_images;
    stobject* m_pColumn = nullptr;
    CCheckColumnsTreeCtrl m_editable;
    CCheckColumnsTreeCtrl m_action;
    CCheckColumnsTreeCtrl m_check;
    CFeaturesTreeCtrl m_features;
    CColumnsTreeCtrl m_columns;
    int m_nAlign = -1;
    CString m_strLabel;
    CString m_strFormat;
    CString m_strTrue;
    CString m_strFalse;
    // Filling the edits from the values sends their change notices, which must write nothing.
    bool m_bFilling = false;

    DECLARE_MESSAGE_MAP()
};
