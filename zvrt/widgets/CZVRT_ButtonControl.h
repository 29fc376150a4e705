// The push button: runs its action when pressed, may be the form's default or cancel button, and
// may be drawn by the widget itself in its own colour.
#pragma once

#include "CZVRT_StaticControl.h"

class CZVRT_ButtonControl : public CZVRT_StaticControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* data) override;
    void ApplyStyleBindings(stobject* bindings) override;
    // Enter presses the button that has the focus, as in the system's dialogs: the form's default
    // button stands for Enter only while the focus is on a widget that is no push button.
    bool TakesKey(const MSG& key) override;
    void OnKeyDown(WPARAM key, LPARAM flags) override;

    // The form's cancel button: it needs no valid value of the focused widget.
    bool InvokesOnEscape() const { return invokeOnEscape_; }
    // Whether the widget is a cancel button (none is not).
    static bool IsCancelButton(CZVRT_AbstractWidget* widget);
    bool IsDefault() const { return default_; }

private:
    void BindAlignment(stobject* bindings, int bindingId, DWORD mask, const DWORD (&bits)[3],
                       const char* failure);
    void DrawTitle(HDC dc, RECT rect, UINT format, bool disabled);

    bool invokeOnEscape_ = false;
    bool default_ = false;
    bool ownerDrawn_ = false;
};
