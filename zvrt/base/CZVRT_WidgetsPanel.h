// A form shown inside another form: a borderless child area whose widgets are bound to the object
// that a feature chain of the host object gives. It is a page of a tab control or sub-window, or
// a widget of its own placed on a form or in a grid cell.
#pragma once

#include "CZVRT_AbstractForm.h"

#include <string>

class CZVRT_WidgetsPanel : public CZVRT_AbstractForm {
public:
    // Which form an embedded item shows, and for which object.
    struct Target {
        stobject* form = nullptr; // null when no open resource file has it
        jobject object = nullptr;
        std::string className;
        int number = 0;
    };
    // The form of a page entry or panel item for the host object of a form of the host class.
    // Throws "Missed class name" for a chain whose last link names no class.
    static Target FindForm(stobject* item, jobject host, const std::string& hostClass);

    // The prototype: it finds its form when it is created.
    CZVRT_WidgetsPanel();
    CZVRT_WidgetsPanel(const Target& target, CZVRT_AbstractContainer* parent, stobject* pageItem);
    ~CZVRT_WidgetsPanel() override;

    CZVRT_AbstractWidget* Clone() override;
    bool Create(HWND parentWindow, int controlId) override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    bool ValueStored(CZVRT_AbstractWidget* changed) override;
    void UpdateWidget(jobject identity, int flag) override;
    void Reattach(jobject object) override;
    void ShowValidationError(const char* text) override;
    void MarkInvalid(const char* text, bool beep) override;

    // Finds and opens the form of a panel placed as a widget; false when there is none.
    bool LoadForm();
    bool CreatePanelWindow(HWND parentWindow, int controlId);
    bool CreateChildren();

    bool IsShown() const { return shown_; }
    void MarkShown() { shown_ = true; }
    void PlaceAt(int left, int top);
    // The caption of the form, read anew from the host object.
    const std::string& Caption();

private:
    bool LoadPlacedForm();

    stobject* pageItem_ = nullptr;
    int number_ = 0;
    bool shown_ = false;
};
