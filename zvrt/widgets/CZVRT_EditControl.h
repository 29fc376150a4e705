// What the edit widgets share: text limit, moving on when the limit is reached, select-all on
// activation, the style bindings of edits, the range check of the numeric edits and the rule that
// the text is written when the widget loses the focus.
#pragma once

#include "CZVRT_EditableControl.h"

#include <cstdint>
#include <optional>
#include <string>

class CZVRT_EditControl : public CZVRT_EditableControl {
public:
    // The failure texts and the default message of one numeric edit's range check.
    struct RangeTexts {
        const char* max;
        const char* min;
        const char* message;
        const char* defaultMessage;
    };
    bool Create(HWND parentWindow, int controlId) override;
    void OnActivate() override;
    // The edit that has the focus keeps its whole text selected through a refresh.
    int UpdateView(CZVRT_AbstractWidget* changed) override;
    LRESULT OnChar(WPARAM character, LPARAM flags) override;
    bool IsEditEnabled() override;
    void ShowValidationError(const char* text) override;
    void ApplyStyleBindings(stobject* bindings) override;
    // Writes the text first, unless the focus goes to a cancel button; a changed, valid value runs
    // the change list and reads the forms again.
    bool CanLoseFocus(HWND target) override;

    // Whether the last write changed the program's value.
    bool Modified() const { return modified_; }
    // Whether the user changed the text since it was last shown or written.
    bool Edited() override { return !Untouched(); }

protected:
    bool Wrote() const override { return modified_; }
    // The text the user gave stays, and stays the user's; the widget takes the object's value as
    // the one it holds.
    void Unwritten() override {
        ReadHeld();
        shown_.reset();
    }
    // Reads the object's value into what the widget holds, without showing it.
    virtual void ReadHeld() = 0;
    // Whether a value the user gave may be written: one the range refuses never reaches the
    // program's object, and the next validation reports it without asking the bounds again.
    bool RangeTakes(int group, std::int64_t value, const RangeTexts& texts);
    // The range check of the value shown: the verdict on what the user gave when it was refused or
    // just taken, else the check of the value held.
    bool ValidateRange(int group, std::int64_t value, const RangeTexts& texts);
    // The window's text, at most limit characters when a limit is given.
    std::string WindowText(int limit = 0) const;
    // Shows the text and keeps what the window made of it: a format may hold fewer digits than the
    // value, a window less than the text, so a text the user leaves as it was shown is no change,
    // whatever the value behind it.
    void ShowText(const std::string& text);
    // The text the user gave is the one the object holds now.
    void KeepWritten();
    bool Untouched() const;

    // The range's verdict on the value the user last gave, until the text is shown anew.
    enum class RangeVerdict { None, Taken, Refused };

    bool modified_ = false;
    RangeVerdict verdict_ = RangeVerdict::None;
    int autoTab_ = 0;
    int textLimit_ = 0;

private:
    // What the window made of the text last shown or written; none while the text is one that the
    // object refused.
    std::optional<std::string> shown_;

    // The range item of the settings group bounds the value; outside it marks the widget invalid.
    bool CheckRange(int group, std::int64_t value, const RangeTexts& texts);
    bool InRange(int group, std::int64_t value, const RangeTexts& texts);
    void MarkOutOfRange(int group, const RangeTexts& texts);
};

// The number the user typed could not be taken: a beep, and nothing is written.
void zvrt_refuse_beep();
