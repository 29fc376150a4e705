// The radio button: stands for a value of its own and stores it in the integer it shares with
// the other buttons of its group; it is checked while that integer holds its value.
#pragma once

#include "CZVRT_EditableControl.h"

#include <cstdint>

class CZVRT_RadioBtnControl : public CZVRT_EditableControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void WriteValue() override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    // An arrow that brings the focus chooses the button, as the system's radio buttons do.
    void OnActivate() override;

    std::int64_t OwnValue() const { return ownValue_; }

protected:
    // Every click writes.
    bool Wrote() const override { return true; }

private:
    stobject* ownValueExpression_ = nullptr;
    bool firstRead_ = true;
    bool ownValueBound_ = false;
    // Compared and written whole, a Java long with all its bits.
    std::int64_t ownValue_ = 0;
};
