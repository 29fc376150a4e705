// The property sheet's page of labels: text alignment, border, vertical centring, sunken edge,
// no prefix and no wrap, each bindable, written to every selected label. Enter and Escape stay
// with the property sheet on this page.
#pragma once

#include "CStyleTreePropPage.h"

class CLabelPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CLabelPropPage)
public:
    CLabelPropPage();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    void ActivateItem(HTREEITEM item, int code, int image) override;
};
