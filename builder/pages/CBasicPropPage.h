// The property sheet's page of what every control has: title, position and size, font, colour,
// edges, group and tab stop, each of which can be bound to a feature. It shows the first selected
// widget's values; most changes go to every selected widget.
#pragma once

#include "CTwoTreePropPage.h"

class CZVUsedWidget;

class CBasicPropPage : public CTwoTreePropPage {
    DECLARE_DYNCREATE(CBasicPropPage)
public:
    CBasicPropPage();

    // The words of font style bits: "Ordinary" for none, else joined by commas.
    static CString FontStyleText(int style);

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    bool FlagValue(int code) override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;
    bool IsEditableCode(int code) const override;
    bool WriteLabel(int code, const char* text) override;

    void ToggleFlag(HTREEITEM item, int code, bool on);
    void OpenFontDialog();
    void OpenColourPicker();
    bool WriteTitle(const char* text);
    bool WriteGeometry(int code, const char* text);
    void SetCodeText(int code, const char* text);
    CZVUsedWidget* FirstWidget() const;
};
