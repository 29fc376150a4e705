// The property sheet's page of check boxes: multi-line text, flat look, text on the left,
// push-like look and the text's alignments, each bindable, written to every selected check box.
#pragma once

#include "CStyleTreePropPage.h"

class CCheckboxPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CCheckboxPropPage)
public:
    CCheckboxPropPage();

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
};
