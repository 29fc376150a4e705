// The base of every control: its font, its window made from the item's settings and subclassed
// with the widget window procedure, its validation reports and its focus test.
#pragma once

#include "CZVRT_AbstractWidget.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // form drawn in its parent's window) and no refused widget waits for its report.
    bool FocusHandlingOn();
    // The focus goes to the window of another of the run time's forms, and no refusal waits.
    bool LeavesForAnotherForm(HWND target);
    // The focus rule of the controls that check what they hold: moving to a cancel button needs
    // no valid value, since a cancel accepts nothing; anything else does.
    bool ValidUnlessCancelling(HWND target);

    // The write of what the user gave (answering whether it wrote anything), then the check, which
    // may read the object and so follows the write. A value the check refuses gives way in the
    // object to what each target held before, so that the object keeps only what a check took;
    // false then.
    bool WriteChecked(const std::function<bool()>& write);
    // A change the user made, written by the write: checked, then the change action runs and the
    // forms are read again; a refused value keeps the focus on the widget. True when taken.
    bool WriteChange(const std::function<bool()>& write);
    // What a write of the widget changes in the object.
    virtual std::vector<stobject*> WrittenTargets() { return {}; }
    // The object holds its earlier value again: the widget shows it. An edit keeps the refused
    // text instead, for the user to mend.
    virtual void Unwritten() { Update(this); }
    // What each target held goes back into the object when the write wrote, and the widget shows
    // the object's value again.
    void GiveBack(const std::vector<std::pair<stobject*, jvalue>>& held, bool wrote);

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
