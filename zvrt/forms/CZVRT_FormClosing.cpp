// What a shown form does: closing with accept or cancel, activation, the reading of every open form
// after a change, and the program's requests by identity.
#include "CZVRT_Form.h"

#include "CTracer.h"
#include "CZVMenu.h"
#include "ErrorBoxes.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "ValidationMessages.h"
#include "WaitCursor.h"

using namespace zvid;

namespace {

// A field the object's class lacks is simply not written.
template <class Write> void WriteField(jobject object, const char* name, const char* signature, Write write) {
    JNIEnv* env = zvrt_ni();
    if (!env || !object)
        return;
    jclass cls = (*env)->GetObjectClass(env, object);
    if (zvrt_host_raised(env) || !cls)
        return;
    jfieldID field = (*env)->GetFieldID(env, cls, name, signature);
    if (zvrt_host_raised(env) || !field)
        return;
    write(env, field);
    zvrt_host_raised(env);
}

bool SameObject(jobject a, jobject b) {
    JNIEnv* env = zvrt_ni();
    return a && b && env && (*env)->IsSameObject(env, a, b);
}

void Trace(const char* text) {
    if (CTracer* tracer = zvrt_tracer())
        tracer->Trace(text);
}

} // namespace

void CZVRT_Form::SetAcceptedField(bool accept) {
    WriteField(object_, "data_was_accepted", "Z", [&](JNIEnv* env, jfieldID field) {
        (*env)->SetBooleanField(env, object_, field, accept ? JNI_TRUE : JNI_FALSE);
    });
}

// The handle goes to the program as the 32-bit number it declares; window handles fit in it.
void CZVRT_Form::SetSysId(HWND window) {
    WriteField(object_, "sys_id", "I", [&](JNIEnv* env, jfieldID field) {
        (*env)->SetIntField(env, object_, field, static_cast<jint>(reinterpret_cast<INT_PTR>(window)));
    });
}

// Child forms that close themselves may leave the list while it is walked: a copy is walked. A
// cancel accepts nothing, so nothing then needs to be valid: a form whose own check fails can be
// left by Cancel, Escape or the close box. A close asked for while the form is closing (an accept
// in OnClose, or in a check) joins that close and answers whether it has got past its checks, so
// the form closes once, as the first close decided.
int CZVRT_Form::Close(bool accept) {
    if (closing_ != Closing::No)
        return closing_ == Closing::Decided;
    closing_ = Closing::Checking;
    result_ = accept;
    SetAcceptedField(accept);
    if (!CloseChecked(accept)) {
        closing_ = Closing::No;
        return 0;
    }
    closing_ = Closing::Decided;
    OnClose();
    DestroyOwnWindow();
    return 1;
}

bool CZVRT_Form::CloseChecked(bool accept) {
    if (accept && (!PreValidate() || !Validate()))
        return false;
    bool all = true;
    for (CZVRT_Form* child : std::vector<CZVRT_Form*>(childForms_))
        all = child->Close(accept) != 0 && all;
    return all;
}

void CZVRT_Form::DestroyOwnWindow() {
    if (!window_)
        return;
    if (formType_ == kMdiChildForm && MdiClient())
        SendMessageA(MdiClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
    else
        DestroyWindow(window_);
}

int CZVRT_Form::CloseFor(jobject object, bool accept) {
    if (SameObject(object_, object)) {
        Close(accept);
        return 1;
    }
    int found = 0;
    for (CZVRT_Form* child : std::vector<CZVRT_Form*>(childForms_))
        found |= child->CloseFor(object, accept);
    return found;
}

bool CZVRT_Form::PreValidate() {
    ::SetFocus(nullptr);
    if (RefusalPending())
        return false;
    for (auto& child : children_)
        if (!child->Validate())
            return false;
    return true;
}

void CZVRT_Form::OnActivate() {
    CZVRT_AbstractForm::OnActivate();
    if (zvrt_ni() && zvrt_is_eiffel_host()) {
        SetSysId(window_);
    } else if (zvrt_ni()) {
        zvrt_set_current_object(object_);
        if (zvrt_exception_pending())
            ReportException("Form Exception (OnActivate)");
    }
    stobject* tracer = ItemAt({Tracer});
    if (CTracer* trace = zvrt_tracer())
        trace->SetOn(tracer && (GetPropInt(tracer) & 1));
}

void CZVRT_Form::OnDeactivate() {
    if (zvrt_ni() && zvrt_is_eiffel_host())
        SetSysId(nullptr);
    RunEvent(General, zvid::OnDeactivate);
}

bool CZVRT_Form::Update(CZVRT_AbstractWidget* changed) {
    if (!window_ || !IsWindow(window_))
        return false;
    WaitCursor wait;
    Trace("=== Form Update started ===");
    if (changed)
        changed->RunEvent(General, OnChange);
    EachRootForm([&](CZVRT_Form* root) { root->ReRead(this, changed); });
    Trace("--- Form Update finished ---");
    return true;
}

void CZVRT_Form::ReRead(CZVRT_Form* changedForm, CZVRT_AbstractWidget* changed) {
    if (this == changedForm)
        Refresh(changed, false);
    else if (autoUpdate_)
        Refresh(nullptr, false);
    for (CZVRT_Form* child : std::vector<CZVRT_Form*>(childForms_))
        child->ReRead(changedForm, changed);
}

void CZVRT_Form::Refresh(CZVRT_AbstractWidget* changed, bool force) {
    if (!window_)
        return;
    UpdateTitle();
    CZVRT_AbstractContainer::Refresh(changed, force);
    if (menu_)
        menu_->RefreshStates();
}

void CZVRT_Form::UpdateWidget(jobject identity, int flag) {
    bool matched = false;
    if (SameObject(identity, object_)) {
        Refresh(nullptr, flag != 0);
        matched = true;
    } else {
        for (auto& child : children_) {
            if (child->WindowHandle() && child->GetIdentity() == identity) {
                child->UpdateView(nullptr);
                matched = true;
            }
            child->UpdateWidget(identity, flag);
        }
    }
    for (CZVRT_Form* form : std::vector<CZVRT_Form*>(childForms_))
        form->UpdateWidget(identity, flag);
    // Painted now, once per window: a window that never validates cannot hold the call.
    if (matched && window_)
        RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CZVRT_Form::Reattach(jobject object) {
    object_ = object;
    for (auto& child : children_)
        child->Reattach(object);
}

bool CZVRT_Form::ValidateWidget(jobject identity, bool all, bool silent) {
    bool shown = zvrt_validation_messages_on();
    zvrt_set_validation_messages(!silent);
    bool result = true;
    bool found = false;
    if (SameObject(identity, object_)) {
        found = true;
        result = Validate();
        for (int i = 0; result && all && i < ChildCount(); ++i)
            result = Child(i)->Validate();
    } else {
        for (int i = 0; result && i < ChildCount(); ++i) {
            if (Child(i)->GetIdentity() != identity)
                continue;
            found = true;
            result = Child(i)->Validate() && result;
        }
    }
    zvrt_set_validation_messages(shown);
    if (!found)
        zvrt_assert_msg("No widgets found to validate.", ZVRT_SOURCE_FILE, __LINE__);
    return result;
}
