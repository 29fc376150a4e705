// The property sheet's page of enumerated combo boxes: scrolling, integral height and letter case
// of every selected one, each bindable, and the value set of "enum.ini" whose items the edited
// combo box takes.
#pragma once

#include "CStyleTreePropPage.h"
#include "ZvEnum.h"

class CEnumComboboxPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CEnumComboboxPropPage)
public:
    CEnumComboboxPropPage();

    // The file that pages made from now on read their value sets from.
    static void SetEnumerationsFile(const char* fileName);

    // The first item of the set list with exactly that text, or null.
    HTREEITEM FindItemByText(const char* text);
    const ZvEnumList& GetEnumerations() const { return m_enumerations; }

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    BOOL OnInitDialog() override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;

    void ApplySet(HTREEITEM item, int code);
    void CopySetItems(stobject* node, const char* setName);

    afx_msg void OnEnumSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);

    ZvEnumList m_enumerations;

    DECLARE_MESSAGE_MAP()
};
