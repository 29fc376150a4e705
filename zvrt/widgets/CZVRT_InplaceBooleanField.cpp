// Boolean cell editors.
#include "CZVRT_InplaceBooleanField.h"

#include "GuardedEntries.h"
#include "WindowHelpers.h"

// The factor 5 multiplies the cell's height, because a drop-down's window height includes its
// list: a cell 20 pixels high gives 100. The text for true travels in the base class's format_.
CZVRT_InplaceBooleanField::CZVRT_InplaceBooleanField(const Placement& place, std::string trueText,
                                                     std::string falseText)
    : CZVRT_InplaceField(place, "ComboBox", WS_CHILD | CBS_DROPDOWNLIST, 5,
                         trueText.empty() ? "True" : std::move(trueText)),
      falseText_(falseText.empty() ? "False" : std::move(falseText)) {}

void CZVRT_InplaceBooleanField::Load() {
    held_ = zvrt_get_boolean(element_, columnItem_);
    // The order fixes the meaning of the indexes: 0 is true and 1 is false, as Store reads them
    // back.
    zvrt_send_text(window_, CB_ADDSTRING, 0, format_);
    zvrt_send_text(window_, CB_ADDSTRING, 0, falseText_);
    SendMessageA(window_, CB_SETCURSEL, held_ ? 0 : 1, 0);
}

bool CZVRT_InplaceBooleanField::Store() {
    LRESULT selection = SendMessageA(window_, CB_GETCURSEL, 0, 0);
    // No selection, or the one already held, writes nothing.
    if (selection == CB_ERR || (selection == 0) == held_)
        return false;
    held_ = selection == 0;
    zvrt_set_boolean(element_, columnItem_, held_);
    return true;
}

bool CZVRT_InplaceBooleanField::EndsEdit(WPARAM key) {
    return CZVRT_InplaceField::EndsEdit(key) && !SendMessageA(window_, CB_GETDROPPEDSTATE, 0, 0);
}
