// The plain dialog pages whose check boxes each stand for bits of the style word: a box shows
// its bits in the first selected widget and a click writes them to every selected widget.
#pragma once

#include "CControlPropPage.h"

#include <vector>

struct StyleCheck {
    int id;
    int bits;
};

class CStyleCheckPropPage : public CControlPropPage {
public:
    CStyleCheckPropPage(UINT nIDTemplate, const StyleCheck* checks, int count);

    void LoadProperties() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int StyleWord() const;

    afx_msg void OnCheckClicked(UINT id);

    const StyleCheck* m_pChecks;
    std::vector<int> m_checkValues;

    DECLARE_MESSAGE_MAP()
};
