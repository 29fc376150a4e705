// Radio buttons.
#include "CZVRT_RadioBtnControl.h"

#include "CWidgetServer.h"
#include "ErrorBoxes.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::RadioButton, CZVRT_RadioBtnControl);

namespace {

// The key that the focus came with is still down while its move is handled.
bool ArrowDown() {
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        if (GetKeyState(key) < 0)
            return true;
    return false;
}

} // namespace

CZVRT_AbstractWidget* CZVRT_RadioBtnControl::Clone() {
    auto* widget = new CZVRT_RadioBtnControl;
    widget->className_ = "Button";
    return widget;
}

// The widget, not the system, sets the check: the button is a plain radio button. Without its
// own value it can neither show nor write, so its window is not made.
bool CZVRT_RadioBtnControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    style_ = (style_ & ~DWORD(0x9)) | BS_RADIOBUTTON;
    ownValueExpression_ = ItemAt({Properties, RadioGroup, Action, Callback});
    if (!ownValueExpression_) {
        zvrt_assert_msg("Radio Button value is not set!", ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
    stobject* kind = zvf_get_prop(ownValueExpression_, FeatureKind);
    ownValueBound_ = kind && GetPropChar(kind) != 'L';
    return true;
}

bool CZVRT_RadioBtnControl::Update(CZVRT_AbstractWidget*) {
    if (firstRead_ || ownValueBound_) {
        ownValue_ = zvrt_get_whole_integer(object_, ownValueExpression_);
        if (zvrt_exception_pending())
            ReportException("Radio Button Control Exception (update - SetValue)");
    }
    std::int64_t current = zvrt_get_whole_integer(object_, valueExpression_);
    if (zvrt_exception_pending())
        ReportException("Radio Button Control Exception (update - Value)");
    SendMessageA(window_, BM_SETCHECK, current == ownValue_ ? BST_CHECKED : BST_UNCHECKED, 0);
    firstRead_ = false;
    return true;
}

void CZVRT_RadioBtnControl::WriteValue() {
    zvrt_set_whole_integer(object_, valueExpression_, ownValue_);
    if (zvrt_exception_pending())
        ReportException("Radio Button Control Exception (update value - set value)");
}

LRESULT CZVRT_RadioBtnControl::OnCommand(WPARAM wparam, HWND) {
    if (HIWORD(wparam) == BN_CLICKED)
        WriteAfterClick();
    return 0;
}

// The dialog handling moves the focus through the group with the arrows; the button, a plain radio
// button, is chosen by the widget, which writes the choice as a click's.
void CZVRT_RadioBtnControl::OnActivate() {
    CZVRT_EditableControl::OnActivate();
    if (ArrowDown() && SendMessageA(window_, BM_GETCHECK, 0, 0) != BST_CHECKED)
        WriteAfterClick();
}
