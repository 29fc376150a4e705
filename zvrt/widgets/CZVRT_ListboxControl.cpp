// String list boxes.
#include "CZVRT_ListboxControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Fills a system list box from the program's array and restores the selection after each refresh.
// Update drives it: ReadArray and ReadShape must succeed before AddItems runs, and AddItems and
// UpdateFailure are virtual, so a derived list changes the lines and messages but keeps the
// refresh. A selection change reported by the window goes on to OnSelectionChanged.
ZVRT_REGISTER_WIDGET(zvkind::Listbox, CZVRT_ListboxControl);

namespace {

constexpr int kHorizontalExtent = 1536;

} // namespace

CZVRT_AbstractWidget* CZVRT_ListboxControl::Clone() {
    auto* widget = new CZVRT_ListboxControl;
    widget->className_ = "ListBox";
    return widget;
}

void CZVRT_ListboxControl::AddItems(jobject array) {
    AddStringItems(array, LB_ADDSTRING, "Void", UpdateFailure());
}

const char* CZVRT_ListboxControl::UpdateFailure() const {
    return "List Box Control Exception\n(update - Value)";
}

bool CZVRT_ListboxControl::Update(CZVRT_AbstractWidget*) {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    // Read before the reset, which drops the selection. With no line selected this is -1, and
    // setting -1 later again selects nothing.
    int remembered = multiSelect_ ? -1 : GetCurrentIndex();
    SendMessageA(window_, LB_RESETCONTENT, 0, 0);
    jobject array = ReadArray(UpdateFailure());
    if (array && ReadShape(array, UpdateFailure())) {
        AddItems(array);
        if (multiSelect_)
            RestoreMultiSelection("List Box Control Exception\n(update - selection index)");
        else
            SetCurrentIndex(ReadSelection() ? lastIndex_ : remembered);
    }
    // A list box doesn't measure its lines, so its horizontal bar needs an extent to scroll over.
    if (itemStyle_ & WS_HSCROLL)
        SendMessageA(window_, LB_SETHORIZONTALEXTENT, kHorizontalExtent, 0);
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    return array != nullptr;
}

LRESULT CZVRT_ListboxControl::OnCommand(WPARAM wparam, HWND) {
    if (HIWORD(wparam) == LBN_SELCHANGE)
        OnSelectionChanged();
    return 0;
}

int CZVRT_ListboxControl::GetCurrentIndex() {
    return static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0));
}

int CZVRT_ListboxControl::GetSelectedIndices() {
    auto count = static_cast<int>(SendMessageA(window_, LB_GETSELCOUNT, 0, 0));
    // The count is -1 for a single-selection list: the buffer then gets one element, is cut back
    // to none below, and -1 is returned.
    selectedIndices_.assign(static_cast<std::size_t>(count > 0 ? count : 1), 0);
    if (count > 0)
        SendMessageA(window_, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(selectedIndices_.data()));
    selectedIndices_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    return count;
}

void CZVRT_ListboxControl::SetCurrentIndex(int index) {
    SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool CZVRT_ListboxControl::IsMultiSelect() {
    return (itemStyle_ & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

jvalue CZVRT_ListboxControl::GetSelectedItem() {
    return SelectedElement(false, "List Box Control Exception\n(get selected item - Value)");
}
