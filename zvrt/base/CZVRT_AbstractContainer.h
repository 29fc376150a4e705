// The widgets that own child widgets (forms, the grid container, embedded forms): their children
// with the control ids 100 + index, the routing of their window's messages to the children, their
// background and control colours, and the report of a child whose validation failed.
#pragma once

#include "CZVRT_AbstractWidget.h"

#include <memory>
#include <string>
#include <vector>

class CZVRT_AbstractContainer : public CZVRT_AbstractWidget {
public:
    CZVRT_AbstractContainer();
    ~CZVRT_AbstractContainer() override;

    bool GetProperties() override;
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
    LRESULT OnNotify(int controlId, NMHDR* header) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;
    void OnEnter() override;
    // The container's close action, then its children's: a widget inside an embedded form or a
    // grid's cell closes with its form as the form's own widgets do.
    void OnClose() override;
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* data) override;
    LRESULT OnMeasureItem(int controlId, MEASUREITEMSTRUCT* data) override;
    // Refreshes the children that follow every update, or all of them when forced.
    virtual void Refresh(CZVRT_AbstractWidget* changed, bool force);

    int ChildCount() const { return static_cast<int>(children_.size()); }
    CZVRT_AbstractWidget* Child(int index) const { return children_[index].get(); }
    // The child of a control id (100 + its index), or null.
    CZVRT_AbstractWidget* ChildById(int controlId) const;
    // Creates the children's windows in child order in the parent window; false when one failed
    // (the others are still made).
    bool CreateChildren(HWND parentWindow);

    CZVRT_AbstractWidget* InvalidWidget() const { return invalidWidget_; }
    // Whether a refused widget of any container waits for its report: until it has been told, no
    // other widget takes or writes a value, and no other refusal is told.
    static bool RefusalPending();
    // The widget whose refusal waits for its report, or null.
    static CZVRT_AbstractWidget* RefusedWidget();
    // Holds the widget whose validation failed and posts its report to this container's window.
    // The container keeps its own copy of the text until the report is handled.
    void PostInvalid(CZVRT_AbstractWidget* widget, const char* text, bool beep);

protected:
    // Builds the children of a Children list through the widget server; unknown kinds are left out.
    void BuildChildren(stobject* children);
    void ClearChildren();
    // Subclasses the window of a container that lives inside a form (the widgets panel, the grid
    // container): its messages go through the embedded containers' routing.
    void SubclassEmbedded();

    std::vector<std::unique_ptr<CZVRT_AbstractWidget>> children_;
    CZVRT_AbstractWidget* invalidWidget_ = nullptr;

private:
    static LRESULT CALLBACK EmbeddedProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // The widget of a control's window; a control that sends before its widget has marked it is
    // found by its control id.
    CZVRT_AbstractWidget* WidgetOf(HWND control) const;
    LRESULT RouteMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void PaintBackground(HDC dc);
    LRESULT ControlColour(HDC dc, HWND control);
    void ReportInvalidWidget(bool beep);
    bool CommandAllowed(CZVRT_AbstractWidget* target, HWND control);

    std::string invalidText_;
    bool hasInvalidText_ = false;
};
