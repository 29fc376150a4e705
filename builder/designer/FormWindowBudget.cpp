#include "FormWindowBudget.h"

#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <algorithm>

namespace {

// The windows a control of the kind makes besides its own: the list and edit of a combo box, the
// header and tool tip of a list view, the tool tip of a tree view, the arrows and tool tip of a
// tab control, the arrows of a date-time picker.
int WindowsOfKind(int kind) {
    switch (kind) {
    case zvkind::Combobox:
    case zvkind::ComboboxInt:
    case zvkind::EnumCombobox:
    case zvkind::ListView:
    case zvkind::Tabs:
    case zvkind::SubWindow:
        return 3;
    case zvkind::TreeView:
    case zvkind::DateTime:
        return 2;
    default:
        return 1;
    }
}

// A widget that holds widgets has no window of its own: its widgets are made in its parent.
void CountChildren(stobject* owner, FormWindowNeeds& needs) {
    stobject* children = zvf_get_prop(owner, zvid::Children);
    for (int pos = children ? zvf_get_first_prop_position(children) : 0; pos;
         pos = zvf_get_next_prop_position(children, pos)) {
        stobject* child = zvf_item_by_position(children, pos);
        ++needs.widgets;
        stobject* inner = zvf_get_prop(child, zvid::Children);
        if (inner && zvf_get_children_count(inner) > 0)
            CountChildren(child, needs);
        else
            needs.windows += WindowsOfKind(zvf_get_item_sign(child));
    }
}

BOOL CALLBACK CountDescendant(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountOwnTopLevel(HWND window, LPARAM count) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != ::GetCurrentProcessId())
        return TRUE;
    ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(window, &CountDescendant, count);
    return TRUE;
}

} // namespace

FormWindowNeeds CountFormWindows(stobject* form) {
    FormWindowNeeds needs;
    if (form)
        CountChildren(form, needs);
    return needs;
}

// The system counts its objects for the program where it can; where it cannot (it answers 0),
// the program's windows are counted one by one.
int WindowsInUse() {
    int windows = 0;
    ::EnumWindows(&CountOwnTopLevel, reinterpret_cast<LPARAM>(&windows));
    const int counted = static_cast<int>(::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS));
    return std::max(windows, counted);
}

int WindowsLeftForForms() {
    return std::max(0, kProgramWindowQuota - kDesignerWindowReserve - WindowsInUse());
}
