// Typed numbers of the property trees.
#include "NumberValidator.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Checks and reads positive numbers that fit an int. ReadPositiveNumber asks IsPositiveNumberText
// first and, when that refuses, skips leading white space, so " 12px" still gives 12.
constexpr std::size_t kMostDigits = 10;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of the digits from text on, or -1 once it passes INT_MAX.
long long ReadDigits(const char* text) {
    long long value = 0;
    for (; IsDigit(*text); ++text) {
        value = value * 10 + (*text - '0');
        // Tested after each digit, so value never grows far enough to overflow a long long.
        if (value > INT_MAX)
            return -1;
    }
    return value;
}

} // namespace

bool IsPositiveNumberText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > kMostDigits)
        return false;
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (!IsDigit(text[i]))
            return false;
        zeros += text[i] == '0';
    }
    // Refuses the empty text too, where both counts are 0.
    if (zeros == length)
        return false;
    if (length < kMostDigits)
        return true;
    char largest[16];
    std::snprintf(largest, sizeof largest, "%d", INT_MAX);
    // Both texts have ten digits, so text order is number order: "2147483648" fails on its last
    // digit.
    return std::strcmp(text, largest) <= 0;
}

bool ReadPositiveNumber(const char* text, int& value) {
    if (!IsPositiveNumberText(text))
        while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
            ++text;
    const long long read = ReadDigits(text);
    // Catches no digits, zero and the -1 of a number too large.
    if (read <= 0)
        return false;
    value = static_cast<int>(read);
    return true;
}
