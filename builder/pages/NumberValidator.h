// The check of numbers typed into the property trees' labels: counts and sizes that a page may
// store as integer properties.
#pragma once

// True for 1 to 10 decimal digits, not all '0', at most 2147483647 when ten digits long.
bool IsPositiveNumberText(const char* text);
// The number a label edit stores: the whole text when it passes IsPositiveNumberText, else its
// leading digits after leading white space, when they read as 1 to 2147483647. False when
// neither gives such a number.
bool ReadPositiveNumber(const char* text, int& value);
