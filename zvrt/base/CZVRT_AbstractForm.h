// The containers whose children are the widgets of a form item: the form and the widgets panel.
#pragma once

#include "CZVRT_AbstractContainer.h"

#include <string>

class CZVRT_AbstractForm : public CZVRT_AbstractContainer {
public:
    // The prototype: empty, form type unset.
    CZVRT_AbstractForm();
    CZVRT_AbstractForm(stobject* form, jobject object, const char* className);

    // (Re)builds the children from the form item for the object.
    void Open(stobject* form, jobject object, const char* className);

    bool IsActive() override;
    CZVRT_AbstractForm* GetForm() override { return this; }
    CZVRT_AbstractContainer* GetParent() override { return this; }
    jobject GetIdentity() override { return object_; }
    // After a widget stored a new value: its change actions run and the form is read again; 0 when
    // the form has no window.
    bool Update(CZVRT_AbstractWidget* changed) override;
    // What a widget of the form calls after it stored a new value: Update.
    virtual bool ValueStored(CZVRT_AbstractWidget* changed) { return Update(changed); }
    void ShowValidationError(const char* text) override;
    void MarkInvalid(const char* text, bool beep) override;
    // Whether the form's edit fields may be edited.
    virtual bool IsAllEditEnabled();

    int FormType() const { return formType_; }
    const std::string& FormClassName() const { return formClassName_; }

protected:
    int formType_ = -1;
    std::string formClassName_;
};
