// The combo box of strings: the elements of the program's array in its drop-down list, an empty
// line for a null one; after each refill the selected element is written to SelectedItem.
#pragma once

#include "CZVRT_ArrayControl.h"
#include "PropertyIds.h"

class CZVRT_ComboboxControl : public CZVRT_ArrayControl {
public:
    CZVRT_ComboboxControl() : CZVRT_ArrayControl(zvid::ComboBoxGroup) {}

    CZVRT_AbstractWidget* Clone() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    int GetCurrentIndex() override;
    void SetCurrentIndex(int index) override;
    jvalue GetSelectedItem() override;

protected:
    virtual void AddItems(jobject array);
    virtual const char* UpdateFailure() const;
    // The string combo box tells the program its selected element after every refill.
    virtual void AfterRefill();
};
