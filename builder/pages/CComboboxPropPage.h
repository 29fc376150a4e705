// The property sheet's page of combo boxes: type, sorting, scrolling, integral height and letter
// case, written to every selected combo box, and the initial "Selected index" and "Selected item"
// of the edited one, typed in place; each is bindable.
#pragma once

#include "CStyleTreePropPage.h"

class CComboboxPropPage : public CStyleTreePropPage {
    DECLARE_DYNCREATE(CComboboxPropPage)
public:
    CComboboxPropPage();

protected:
    const TwoTreeItem* Items(int& count) const override;
    const int* BindingIds(int& count) const override;
    const UINT* ImageBitmaps(int& count) const override;
    const UINT* StateBitmaps(int& count) const override;
    const StyleFlag* Flags(int& count) const override;
    const StyleChoice* Choices(int& count) const override;
    void LoadTexts() override;
    void ActivateItem(HTREEITEM item, int code, int image) override;
    bool IsEditableCode(int code) const override;
    bool WriteLabel(int code, const char* text) override;

    // The value items' marks: a question mark, greyed while the binding is in force.
    void ShowValueState(int code);

    afx_msg void OnComboDefinedChange();
    afx_msg void OnComboBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
