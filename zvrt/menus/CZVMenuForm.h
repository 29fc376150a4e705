// What a form's menu and accelerator table need of the form that owns them: its action runner,
// through which their actions run against the form's object and report their failed calls, and the
// form's activation and update after an action.
#pragma once

class CZVRT_AbstractWidget;
class stobject;

class CZVMenuForm {
public:
    virtual ~CZVMenuForm() = default;
    // Runs the Actions of a chosen menu entry or accelerator on the form, which becomes the active
    // form first and is updated after.
    void RunChosen(stobject* item);

    virtual CZVRT_AbstractWidget& FormActions() = 0;
    // The form becomes the active form.
    virtual void Activate() = 0;
    // Reads the open forms again from the program's objects, with no changed widget.
    virtual void UpdateForm() = 0;
};
