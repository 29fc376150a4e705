// The real edit: shows a real of the program's object in a text format and bounds its value by a
// range of integers.
#pragma once

#include "CZVRT_EditControl.h"

#include <string>

class CZVRT_EditDoubleControl : public CZVRT_EditControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void WriteValue() override;
    bool Validate() override;

protected:
    void ReadHeld() override;

private:
    std::string format_;
    double value_ = 0.0;
};

enum class ZvrtRealText { Number, NoNumber, TooLarge };
// The number at the start of a typed real, after any characters that cannot begin one; the value
// is set only for a number.
ZvrtRealText zvrt_parse_real(const char* text, double* value);
// A real truncated toward zero into the 32-bit range.
int zvrt_truncate_real(double value);
