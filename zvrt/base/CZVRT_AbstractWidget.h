// The base of every run-time widget, container and form: the settings and bindings read from the
// widget's item, the value cycle with the program's object, validation, and the running of the
// widget's action programs with the report of its failed calls.
#pragma once

#include "ActionInterpreter.h"
#include "PropertyServer.h"
#include "zvjni.h"

#include <windows.h>

#include <string>

class stobject;
class CZVRT_AbstractContainer;
class CZVRT_AbstractForm;

// The window property through which every window of a form finds its widget object: it holds the
// CZVRT_AbstractWidget pointer of the object (set it with MarkWindow).
constexpr const char* kZvrtRespProp = "Resp";
// Posted to a container's window when one of its widgets failed its validation: wParam the text
// to show (or none), lParam the beep flag.
constexpr UINT WM_ZVRT_INVALID = 0x465;
constexpr int kZvrtFirstControlId = 100;

class CZVRT_AbstractWidget : public virtual PropertyServer, protected ActionSite {
public:
    CZVRT_AbstractWidget();
    virtual ~CZVRT_AbstractWidget();
    CZVRT_AbstractWidget(const CZVRT_AbstractWidget&) = delete;
    CZVRT_AbstractWidget& operator=(const CZVRT_AbstractWidget&) = delete;

    // The widget's object of its window, or null.
    static CZVRT_AbstractWidget* FromWindow(HWND window);
    // Takes the window's widget away, as its window goes.
    static void UnmarkWindow(HWND window);

    virtual CZVRT_AbstractWidget* Clone() = 0;
    virtual bool GetProperties();
    virtual bool Create(HWND parentWindow, int controlId) = 0;
    virtual bool IsActive();
    virtual CZVRT_AbstractForm* GetForm();
    virtual CZVRT_AbstractContainer* GetParent();
    virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
    virtual LRESULT OnNotify(int controlId, NMHDR* header);
    virtual LRESULT OnCommand(WPARAM wparam, HWND control);
    virtual LRESULT OnScroll(WPARAM wparam, HWND control);
    virtual int UpdateView(CZVRT_AbstractWidget* changed);
    // Shows the object's current value; false when it could not.
    virtual bool Update(CZVRT_AbstractWidget* changed);
    virtual void WriteValue();
    virtual void UpdateTitle();
    virtual void UpdateWidget(jobject identity, int flag);
    virtual void Reattach(jobject object);
    virtual void ReleaseExtra();
    virtual const char* GetExtraText();
    virtual jobject GetIdentity() = 0;
    virtual int OnCreate();
    virtual void OnClose();
    virtual void OnActivate();
    virtual void OnKeyDown(WPARAM key, LPARAM flags);
    virtual LRESULT OnChar(WPARAM character, LPARAM flags);
    virtual void OnEnter();
    virtual void OnDeactivate();
    virtual bool HasExceptionHandler();
    // Runs the widget's OnException block; 0 when it handled nothing.
    virtual int OnException();
    virtual void OnDrawItem(int controlId, DRAWITEMSTRUCT* data);
    virtual LRESULT OnMeasureItem(int controlId, MEASUREITEMSTRUCT* data);
    virtual int HandleDoubleClick(int x, int y);
    virtual bool IsEditEnabled();
    virtual bool Validate();
    // Writes what the user gave and checks it; false when the check refused it.
    virtual bool WriteChecked();
    // Whether the user changed what the widget shows since it last showed or wrote it: a field
    // being typed in.
    virtual bool Edited();
    virtual void ShowValidationError(const char* text) = 0;
    virtual void MarkInvalid(const char* text, bool beep) = 0;
    virtual void ApplyStyleBindings(stobject* bindings);
    virtual void ApplyExStyleBindings(stobject* bindings);
    // The window whose end closes the form the widget is on: its parent window.
    virtual HWND FormWindow();

    // Set by the container that makes the widget, before Create.
    void Attach(CZVRT_AbstractContainer* parent, stobject* item, jobject object);

    // Action programs (the interpreter's) and state lists of the widget's item.
    int RunEvent(int category, int event);
    int RunAction(stobject* list);
    bool TestState(int stateEvent);
    bool EvaluateCondition(stobject* list);
    // The events of the Mouse category that a mouse message stands for.
    void RunMouseEvents(UINT message);

    // After the widget stored a new value into the object: its change action runs and every open
    // form is read again.
    void AfterValueStored();

    // Reports the pending exception under the message, captioned by the class name.
    void ReportException(const char* message) override;

    stobject* Item() const { return item_; }
    // The container that made the widget; a form's is the form it was opened from, if any.
    CZVRT_AbstractContainer* Container() const { return parent_; }
    jobject HostObject() override { return object_; }
    HWND WindowHandle() const { return window_; }
    HWND ParentWindow() const { return parentWindow_; }
    const char* WindowClassName() const { return className_; }
    const std::string& TitleText() const { return title_; }
    stobject* BindingMap() const { return bindings_; }
    char KindLetter() const { return kindLetter_; }
    DWORD WindowStyle() const { return style_; }
    DWORD WindowExStyle() const { return exStyle_; }
    RECT Rect() const { return {x_, y_, x_ + width_, y_ + height_}; }
    bool IsAutoUpdate() const { return autoUpdate_; }
    COLORREF Colour() const { return colour_; }
    HBRUSH Brush() const { return brush_; }
    HFONT FontHandle() const { return font_; }

protected:
    // The value expression of a binding in force (one that carries its marker), else null.
    static stobject* Binding(stobject* bindings, int bindingId);
    // Strict helpers on the widget's own item.
    int GetInt(std::initializer_list<int> path);
    int TestFlag(int mask, std::initializer_list<int> path);
    const char* GetString(std::initializer_list<int> path);
    bool GetBool(std::initializer_list<int> path);
    // The item at a path of the widget's item, or null.
    stobject* ItemAt(std::initializer_list<int> path) const;

    // Gives the widget's window the property through which its messages find the widget.
    void MarkWindow();
    // Makes the widget's window at its place as the numbered child of the parent window and marks
    // it; a window that cannot be made is reported and gives false.
    bool CreateMarkedWindow(HWND parentWindow, int controlId, DWORD exStyle, const char* title, DWORD style);
    // Reads the title through the title expression into the widget's copy.
    void GetTitle();
    // Applies a bound style bit: cleared, then set again when the program's boolean is true.
    void BindStyleBit(stobject* bindings, int bindingId, DWORD& style, DWORD bit, const char* failure);
    // Reads a bound integer into the value; false when the binding is not in force.
    bool BindInt(stobject* bindings, int bindingId, int& value, const char* failure);
    // A bound position (least: the least a window takes) or size (least 0) of the window.
    void BindWindowSide(int bindingId, int& side, int least, const char* failure);
    void ApplyPositionBindings();
    // The colour value of the item and its binding, as the RGB value it stands for; the default
    // colour gives the given default and sets isDefault.
    COLORREF ResolveColour(COLORREF defaultColour, bool* isDefault);
    void MakeBrush();
    void ReportInvalid(stobject* validation);

    void FocusChild(unsigned number) override;

    CZVRT_AbstractContainer* parent_ = nullptr;
    jobject object_ = nullptr;
    stobject* item_ = nullptr;
    stobject* titleExpression_ = nullptr;
    stobject* bindings_ = nullptr;
    char kindLetter_ = 0;
    HWND window_ = nullptr;
    HWND parentWindow_ = nullptr;
    const char* className_ = "";
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    std::string title_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    bool autoUpdate_ = true;
    bool handlerBusy_ = false;
    COLORREF colour_ = 0;
    HBRUSH brush_ = nullptr;
    HFONT font_ = nullptr;
    WNDPROC previousProc_ = nullptr;

private:
    HWND markedWindow_ = nullptr;

    bool ReadWindowSettings();
    void RefreshStyles();
    void RefreshPosition();
    bool ShowRescueMessage(stobject* block);
    void Finish(int mode);
};

// Reports the pending exception, if any, and clears it: a call failure goes first to the widget's
// enabled OnException block, anything else (or what the block leaves unhandled) to the box.
void zvrt_report_widget_exception(CZVRT_AbstractWidget* widget, const char* name, const char* message);
