// The integer edit: shows an integer of the program's object in a number base, lets through only
// the characters of that base and bounds the value by its range.
#pragma once

#include "CZVRT_EditControl.h"

#include <cstdint>
#include <string>

class CZVRT_EditIntControl : public CZVRT_EditControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void WriteValue() override;
    bool Validate() override;

    int NumberBase() const { return base_; }

protected:
    void ReadHeld() override;

private:
    static LRESULT CALLBACK FilterProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    bool AcceptsChar(char character) const;
    int Bits() const { return long_ ? 64 : 32; }

    std::int64_t value_ = 0;
    int base_ = 10;
    // The value is a Java long, shown, read and written with all its 64 bits.
    bool long_ = false;
    WNDPROC filterPreviousProc_ = nullptr;
};

// The value's text in the base: signed decimal for 10, else its bits (32 or 64) unsigned, without
// prefix.
std::string zvrt_int_text(std::int64_t value, int base, int bits = 32);
// Reads a text as zvrt_int_text writes it; false when it holds no value of that many bits.
bool zvrt_int_from_text(const std::string& text, int base, std::int64_t& value, int bits = 32);
// Whether a character may be typed into a text in the base; atStart when the text is empty or the
// selection starts at its beginning.
bool zvrt_int_char_fits(char character, int base, bool atStart);
