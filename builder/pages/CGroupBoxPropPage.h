// The property sheet's page of group boxes: the caption's alignment and the flat look, both
// bindable, written to every selected group box.
#pragma once

#include "CStyleTreePropPage.h"

class CGroupBoxPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CGroupBoxPropPage)
public:
    CGroupBoxPropPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
};
