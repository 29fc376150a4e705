// The property sheet's page of buttons: multi-line text, coloured face, the text's alignments and
// the two keyboard roles, each bindable, written to every selected button.
#pragma once

#include "CStyleTreePropPage.h"

class CButtonPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CButtonPropPage)
public:
    CButtonPropPage();

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    bool FlagValue(int code) override;
    void WriteFlag(int code, bool on) override;
    void LoadTexts() override;
};
