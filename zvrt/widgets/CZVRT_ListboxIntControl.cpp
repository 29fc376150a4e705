// Integer list boxes.
#include "CZVRT_ListboxIntControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Lists an integer array through the inherited Update, which calls the AddItems and UpdateFailure
// replaced here; the selected element is asked for with true where the string list passes false.
ZVRT_REGISTER_WIDGET(zvkind::ListboxInt, CZVRT_ListboxIntControl);

CZVRT_AbstractWidget* CZVRT_ListboxIntControl::Clone() {
    auto* widget = new CZVRT_ListboxIntControl;
    widget->className_ = "ListBox";
    return widget;
}

void CZVRT_ListboxIntControl::AddItems(jobject array) {
    AddIntItems(array, LB_ADDSTRING, UpdateFailure());
}

const char* CZVRT_ListboxIntControl::UpdateFailure() const {
    return "Integer List Box Control Exception (update - Value)";
}

jvalue CZVRT_ListboxIntControl::GetSelectedItem() {
    return SelectedElement(true, "Integer List Box Control Exception\n(get selected item - Value)");
}
