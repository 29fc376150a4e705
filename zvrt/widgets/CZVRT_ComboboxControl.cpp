// String combo boxes.
#include "CZVRT_ComboboxControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Fills a drop-down list from an array of the program and passes the user's choice on to the
// selection code of the base class. Update is the whole refill; AddItems and UpdateFailure are its
// virtual steps, so a derived kind can change the lines and the error text alone.
ZVRT_REGISTER_WIDGET(zvkind::Combobox, CZVRT_ComboboxControl);

namespace {

constexpr int kHorizontalExtent = 1536;

} // namespace

CZVRT_AbstractWidget* CZVRT_ComboboxControl::Clone() {
    auto* widget = new CZVRT_ComboboxControl;
    widget->className_ = "ComboBox";
    return widget;
}

void CZVRT_ComboboxControl::AddItems(jobject array) {
    AddStringItems(array, CB_ADDSTRING, "", UpdateFailure());
}

const char* CZVRT_ComboboxControl::UpdateFailure() const {
    return "Combo Box Control Exception (update - Value)";
}

bool CZVRT_ComboboxControl::Update(CZVRT_AbstractWidget*) {
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    // Asked before the reset, which drops the selection; afterwards the answer would be -1.
    int remembered = GetCurrentIndex();
    SendMessageA(window_, CB_RESETCONTENT, 0, 0);
    jobject array = ReadArray(UpdateFailure());
    int index = remembered;
    if (array && ReadShape(array, UpdateFailure())) {
        AddItems(array);
        // The host's selection, when it has one, wins over the remembered line.
        if (ReadSelection())
            index = lastIndex_;
    }
    if (itemStyle_ & WS_HSCROLL)
        SendMessageA(window_, CB_SETHORIZONTALEXTENT, kHorizontalExtent, 0);
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    // An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so this does not
    // count as a user's choice.
    SetCurrentIndex(index);
    return array != nullptr;
}

LRESULT CZVRT_ComboboxControl::OnCommand(WPARAM wparam, HWND) {
    if (HIWORD(wparam) == CBN_SELCHANGE)
        OnSelectionChanged();
    return 0;
}

int CZVRT_ComboboxControl::GetCurrentIndex() {
    return static_cast<int>(SendMessageA(window_, CB_GETCURSEL, 0, 0));
}

void CZVRT_ComboboxControl::SetCurrentIndex(int index) {
    SendMessageA(window_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

jvalue CZVRT_ComboboxControl::GetSelectedItem() {
    return SelectedElement(false, "Combo Box Control Exception\n(get selected item - Value)");
}
