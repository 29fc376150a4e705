// The integers of the program's objects read and written whole: a Java long with all its 64 bits,
// every other integer as the 32-bit int it is, so that no widget shows or writes half of a long.
#pragma once

#include <cstdint>
#include <string>

#include "zvjni.h"

class stobject;

// Whether the expression names a Java long: a Java program's chain whose last feature is a field
// "J" or a function "()J". The host kind is asked each time, as everywhere it matters.
bool zvrt_is_java_long(stobject* expression);
// The bits the expression's integer has: 64 for a Java long, else 32.
int zvrt_integer_bits(stobject* expression);
// Whether the value fits into the expression's integer.
bool zvrt_integer_fits(stobject* expression, std::int64_t value);

// The expression's integer with its sign; a failure is left pending and reads as 0.
std::int64_t zvrt_get_whole_integer(jobject object, stobject* expression);
// Writes all 64 bits into a Java long; into any other integer the value as an int, which the caller
// has checked it fits (zvrt_integer_fits).
void zvrt_set_whole_integer(jobject object, stobject* expression, std::int64_t value);

// The value by a format that zvrt_format_fits takes for one integer, or by the fallback when the
// format is null, empty or unfit; at most limit characters. A value of 64 bits is given to the
// conversion whole, one of 32 as the int it is, so "%x" shows an int's 32 bits and a long's 64.
std::string zvrt_format_whole_integer(const char* format, const char* fallback, std::int64_t value, int bits,
                                      std::size_t limit);
