// The numbers typed into the property trees' labels.
#include "NumberValidator.h"

#include <gtest/gtest.h>

namespace {

// Length and value are separate limits. 0999999999 passes with ten digits, while 00000000001 fails
// with eleven although its value is 1; 2147483647 is the largest 32-bit integer and one more is
// refused.
TEST(NumberValidator, AcceptsOneToTenDigitsUpToTheLargestInteger) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"", false},           {"0", false},           {"0000000000", false},  {"1", true},
        {"01", true},          {"0000000001", true},   {"2147483647", true},   {"2147483648", false},
        {"9999999999", false}, {"00000000001", false}, {"12345678901", false}, {" 1", false},
        {"1 ", false},         {"+1", false},          {"-1", false},          {"1.5", false},
        {"1a", false},         {"\xB9", false},        {"0999999999", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.passes, IsPositiveNumberText(c.text));
    }
}

// Here leading spaces are skipped and reading stops at the first character that is no digit, so "
// 12px" gives 12. Leading zeros don't count towards a length limit: the last row has more than ten
// digits and still gives 7.
TEST(NumberValidator, ALabelKeepsTheNumberOfItsLeadingDigitsWithinRange) {
    const struct {
        const char* text;
        bool accepted;
        int value;
    } cases[] = {
        {"42", true, 42},
        {"0042", true, 42},
        {"  12px", true, 12},
        {"7 wide", true, 7},
        {"0", false, 0},
        {"-5", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"0000000000007", true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(c.accepted, ReadPositiveNumber(c.text, value));
        // The value is compared only for accepted texts; the 0 in the refused rows is filler.
        if (c.accepted)
            EXPECT_EQ(c.value, value);
    }
}

} // namespace
