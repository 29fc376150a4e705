// Building a form's children from its item, and what a form answers for its widgets.
#include "CZVRT_AbstractForm.h"

#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "ValidationMessages.h"
#include "WaitCursor.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

CZVRT_AbstractForm::CZVRT_AbstractForm() = default;

CZVRT_AbstractForm::CZVRT_AbstractForm(stobject* form, jobject object, const char* className) {
    Open(form, object, className);
}

void CZVRT_AbstractForm::Open(stobject* form, jobject object, const char* className) {
    invalidWidget_ = nullptr;
    // ItemAt starts from the attached item, so Attach must come before the bindings and children
    // are read. Passing parent_ back in keeps the present parent when a form is opened again.
    Attach(parent_, form, object);
    bindings_ = ItemAt({Properties, Window, zvid::Bindings});
    BuildChildren(ItemAt({Children}));
    formClassName_ = className ? className : "";
    formType_ = -1;
}

bool CZVRT_AbstractForm::IsActive() {
    // The top-level ancestor is compared, so a form embedded in another window counts as active
    // with it.
    return window_ && GetActiveWindow() == GetAncestor(window_, GA_ROOT);
}

bool CZVRT_AbstractForm::Update(CZVRT_AbstractWidget* changed) {
    if (!window_ || !IsWindow(window_))
        return false;
    WaitCursor wait;
    // The change action runs before the refresh, so the children show whatever that action
    // altered. A null widget means a refresh with no change action.
    if (changed)
        changed->RunEvent(General, OnChange);
    Refresh(changed, false);
    return true;
}

void CZVRT_AbstractForm::ShowValidationError(const char* text) {
    zvrt_show_validation_error(window_, text);
}

void CZVRT_AbstractForm::MarkInvalid(const char* text, bool beep) {
    PostInvalid(this, text, beep);
}

bool CZVRT_AbstractForm::IsAllEditEnabled() {
    // A binding outranks the fixed setting; with neither, editing is allowed.
    if (stobject* bound = Binding(bindings_, binding::AllEditEnabledBinding)) {
        bool enabled = zvrt_get_boolean(object_, bound);
        if (zvrt_exception_pending())
            ReportException("Form Exception (AllEditEnabled)");
        return enabled;
    }
    stobject* setting = ItemAt({Properties, FormGroup, AllEditEnabled});
    return setting ? GetPropBool(setting) != 0 : true;
}
