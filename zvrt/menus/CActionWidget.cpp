// The action site of menus and accelerators.
#include "CActionWidget.h"

#include <utility>

CActionWidget::CActionWidget(stobject* item, HWND window, jobject object, std::string className)
    : ownClassName_(std::move(className)) {
    Attach(nullptr, item, object);
    window_ = window;
    className_ = ownClassName_.c_str();
}
