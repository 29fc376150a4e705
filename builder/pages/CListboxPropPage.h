// The property sheet's page of list boxes: the selection type and the style check boxes, written
// to every selected list box, and the initial selection of the first one as drop edits.
#pragma once

#include "CDropEdit.h"
#include "CStyleCheckPropPage.h"

class CListboxPropPage : public CStyleCheckPropPage {
    DECLARE_DYNCREATE(CListboxPropPage)
public:
    CListboxPropPage();

    void LoadProperties() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelectionType();
    afx_msg void OnIndexesChanged();
    afx_msg void OnItemChanged();

    CDropEdit m_indexes;
    CDropEdit m_item;
    int m_nSelectionType = -1;

    DECLARE_MESSAGE_MAP()
};
