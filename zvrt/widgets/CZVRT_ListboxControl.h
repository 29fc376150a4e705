// The list box of strings: one line per element of the program's array, "Void" for a null one;
// single or multiple selection.
#pragma once

#include "CZVRT_ArrayControl.h"
#include "PropertyIds.h"

class CZVRT_ListboxControl : public CZVRT_ArrayControl {
public:
    CZVRT_ListboxControl() : CZVRT_ArrayControl(zvid::ListBoxGroup) {}

    CZVRT_AbstractWidget* Clone() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    int GetCurrentIndex() override;
    int GetSelectedIndices() override;
    void SetCurrentIndex(int index) override;
    bool IsMultiSelect() override;
    jvalue GetSelectedItem() override;

protected:
    // The texts of the kind's elements and its failure texts.
    virtual void AddItems(jobject array);
    virtual const char* UpdateFailure() const;
};
