// Integer combo boxes.
#include "CZVRT_ComboboxIntControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Adapts the string combo box to integer arrays: the inherited refill calls the AddItems and
// UpdateFailure given here.
ZVRT_REGISTER_WIDGET(zvkind::ComboboxInt, CZVRT_ComboboxIntControl);

CZVRT_AbstractWidget* CZVRT_ComboboxIntControl::Clone() {
    auto* widget = new CZVRT_ComboboxIntControl;
    widget->className_ = "ComboBox";
    return widget;
}

void CZVRT_ComboboxIntControl::AddItems(jobject array) {
    AddIntItems(array, CB_ADDSTRING, UpdateFailure());
}

const char* CZVRT_ComboboxIntControl::UpdateFailure() const {
    return "Integer Combo Box Control Exception (update - Value)";
}

jvalue CZVRT_ComboboxIntControl::GetSelectedItem() {
    // The true has the element read as an integer instead of an object reference.
    return SelectedElement(true, "Integer Combo Box Control Exception\n(get selected item - Value)");
}
