// Formatting of a value by a format text that comes from a resource file or the program: the text
// is used only when it holds the one conversion its value needs, so no such text can read an
// argument that is not there, write through %n or run past the buffer.
#pragma once

#include <cstddef>
#include <string>

enum class ZvrtFormatKind {
    Integer,   // d i u x X o, with an h or l size
    Character, // c or an integer conversion
    Real,      // f F e E g G a A, with an l size
    String,    // s
    Flag,      // a boolean's text: no conversion, or one integer conversion
};

// True when the text has exactly the conversions the kind allows ("%%" anywhere); flags, a width
// and a precision of at most two digits each, no '*'.
bool zvrt_format_fits(const char* format, ZvrtFormatKind kind);

// The value formatted by the format, or by the fallback when the format is null, empty or does not
// fit; the result holds at most limit characters. Integers, characters and booleans say their kind.
std::string zvrt_format_int(ZvrtFormatKind kind, const char* format, const char* fallback, int value,
                            std::size_t limit);
std::string zvrt_format_double(const char* format, const char* fallback, double value, std::size_t limit);
std::string zvrt_format_string(const char* format, const char* fallback, const char* text, std::size_t limit);
