// The combo box of strings: the elements of the program's array in its drop-down list, an empty
// line for a null one. Only the user's choice is written: a refill shows the selection and writes
// nothing.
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
};
