// Integer cell editors.
#include "CZVRT_InplaceIntField.h"

#include "CZVRT_EditControl.h"
#include "WholeIntegers.h"
#include "WindowHelpers.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

// Edits an integer cell as decimal text. Load reads the value in 64 bits and shows it; Store
// parses the text, checks that the column's type can hold it and writes only a value that differs.
void CZVRT_InplaceIntField::Load() {
    held_ = zvrt_get_whole_integer(element_, columnItem_);
    Show(std::to_string(held_));
}

bool CZVRT_InplaceIntField::Store() {
    if (Untouched())
        return false;
    std::string text = Text();
    // Overflow shows only in errno, so an earlier error must be cleared before the parse.
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || !zvrt_integer_fits(columnItem_, value)) {
        errno = 0;
        zvrt_refuse_beep();
        return false;
    }
    if (value == held_)
        return false;
    held_ = value;
    zvrt_set_whole_integer(element_, columnItem_, held_);
    return true;
}

bool CZVRT_InplaceIntField::AcceptChar(char character) {
    if (static_cast<unsigned char>(character) < 32 || (character >= '0' && character <= '9'))
        return true;
    // A selection starting at 0 admits a sign, so one can replace a fully selected value.
    DWORD start = 0;
    SendMessageA(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    if ((character == '+' || character == '-') && (zvrt_window_text_length(window_) == 0 || start == 0))
        return true;
    zvrt_refuse_beep();
    return false;
}
