// The action site of a form's menus and accelerators while no form object carries them: an item,
// a window, the program's object and a class name for the boxes, over the widget base, which
// alone runs actions and reports failed calls.
#pragma once

#include "CZVRT_AbstractWidget.h"

#include <string>

class CActionWidget : public CZVRT_AbstractWidget {
public:
    CActionWidget(stobject* item, HWND window, jobject object, std::string className);

    HWND Window() const { return window_; }

    CZVRT_AbstractWidget* Clone() override { return nullptr; }
    bool Create(HWND, int) override { return false; }
    LRESULT HandleMessage(UINT, WPARAM, LPARAM) override { return 0; }
    jobject GetIdentity() override { return object_; }
    void ShowValidationError(const char*) override {}
    void MarkInvalid(const char*, bool) override {}

private:
    std::string ownClassName_;
};
