// The base of every control: its font, its window made from the item's settings and subclassed
// with the widget window procedure, its validation reports and its focus test.
#pragma once

#include "CZVRT_AbstractWidget.h"

#include <string>

class CZVRT_CommonControl : public CZVRT_AbstractWidget {
public:
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
    void ShowValidationError(const char* text) override;
    void MarkInvalid(const char* text, bool beep) override;
    // Whether the focus may move to the target window.
    virtual bool CanLoseFocus(HWND target);
    // Whether the widget takes the key itself while it has the focus, where the form's dialog handling
    // would take it otherwise.
    virtual bool TakesKey(const MSG& key);

    const char* FontFace() const { return fontName_; }
    int FontStyle() const { return fontStyle_; }
    int FontSize() const { return fontSize_; }
    // A colour value: the default one leaves the text colour as the system sets it.
    DWORD FontColour() const { return fontColour_; }

    static LRESULT CALLBACK WidgetWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

protected:
    // Focus and key messages count only while the form is active (or the widget sits on a child
    // form drawn in its parent's window) and no invalid widget of the container waits.
    bool FocusHandlingOn();

    const char* fontName_ = "";
    std::string ownedFontName_;
    int fontStyle_ = 0;
    int fontSize_ = 0;
    DWORD fontColour_ = 0x40000000;

private:
    bool ReadFont();
    LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT OnWindowGone(WPARAM wparam, LPARAM lparam);
};
