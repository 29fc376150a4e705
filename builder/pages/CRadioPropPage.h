// The property sheet's page of radio buttons: their look and text alignment, written to every
// selected radio button, and the value that the first one gives its target integer when checked.
#pragma once

#include "CDropEdit.h"
#include "CStyleCheckPropPage.h"

class CRadioPropPage : public CStyleCheckPropPage {
    DECLARE_DYNCREATE(CRadioPropPage)
public:
    CRadioPropPage();

    void LoadProperties() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnVerticalAlignment();
    afx_msg void OnHorizontalAlignment();
    afx_msg void OnValueChanged();

    CDropEdit m_value;
    int m_nVertical = -1;
    int m_nHorizontal = -1;

    DECLARE_MESSAGE_MAP()
};
