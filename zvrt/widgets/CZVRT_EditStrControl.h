// The string edit (one line, or the memo's several): shows a string of the program's object and
// writes the user's text back, trimmed of blanks at its ends when the widget asks for it.
#pragma once

#include "CZVRT_EditControl.h"

#include <optional>
#include <string>

class CZVRT_EditStrControl : public CZVRT_EditControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void WriteValue() override;

protected:
    void ReadHeld() override;

private:
    // What the widget last showed or wrote; none for a Void string.
    std::optional<std::string> lastValue_;
    stobject* trim_ = nullptr;
};

// The text without the characters of codes 1 to 32 at both its ends.
std::string zvrt_trim_blanks(const std::string& text);
