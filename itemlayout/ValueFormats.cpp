// Checked formats of the values that list views and real edits show.
#include "ValueFormats.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Bounds a width or a precision to 99: "%99d" passes, "%100d" is refused.
constexpr int kMaxNumberDigits = 2;

// Having no digits is fine and leaves p where it was, so "%d" and "%.f" both pass; null means too
// many digits. Leading zeros count as digits here, except those in front of a width, which the
// flag loop has already taken.
const char* SkipNumber(const char* p) {
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        ++digits;
    }
    return digits > kMaxNumberDigits ? nullptr : p;
}

// Reads one conversion after its '%'; its type letter, or 0 when it is malformed.
char ReadConversion(const char*& p, ZvrtFormatKind kind) {
    // strchr also finds the terminating zero, so the end of the text has to be tested first.
    while (*p && std::strchr("-+ #0", *p))
        ++p;
    if (!(p = SkipNumber(p)))
        return 0;
    if (*p == '.' && !(p = SkipNumber(p + 1)))
        return 0;
    // One size letter at most is taken. In "%lld" the second l is then read as the type letter,
    // which no kind accepts.
    bool sized = *p == 'l' || (*p == 'h' && kind != ZvrtFormatKind::Real);
    if (sized)
        ++p;
    // At the end of the text p stays on the terminator, so a lone "%" gives type 0 and the caller
    // never steps past the end.
    char type = *p ? *p++ : 0;
    bool integer = type && std::strchr("diuxXo", type);
    switch (kind) {
    case ZvrtFormatKind::Integer:
    case ZvrtFormatKind::Flag:
        return integer ? type : 0;
    case ZvrtFormatKind::Character:
        // A sized "%lc" is refused because it takes a wide character, not a plain one.
        return integer || (type == 'c' && !sized) ? type : 0;
    case ZvrtFormatKind::Real:
        return type && std::strchr("fFeEgGaA", type) ? type : 0;
    case ZvrtFormatKind::String:
        return type == 's' && !sized ? type : 0;
    }
    return 0;
}

bool Usable(const char* format, ZvrtFormatKind kind) {
    return format && *format && zvrt_format_fits(format, kind);
}

// The extra byte holds the terminator: with limit 5 the buffer has 6 bytes and snprintf cuts
// "1234567" to "12345". A formatting error gives an empty string.
template <class Value> std::string Formatted(const char* format, Value value, std::size_t limit) {
    std::vector<char> buffer(limit + 1);
    int written = std::snprintf(buffer.data(), buffer.size(), format, value);
    return written < 0 ? std::string() : std::string(buffer.data());
}

} // namespace

bool zvrt_format_fits(const char* format, ZvrtFormatKind kind) {
    if (!format)
        return false;
    int conversions = 0;
    for (const char* p = format; *p;) {
        if (*p++ != '%')
            continue;
        if (*p == '%') {
            ++p;
            continue;
        }
        // ReadConversion moves p behind the type letter, so the scan goes on with the text after
        // the conversion.
        if (!ReadConversion(p, kind))
            return false;
        ++conversions;
    }
    // A flag's text such as "Yes" has no conversion; snprintf then ignores the value that is
    // passed along.
    return conversions == 1 || (kind == ZvrtFormatKind::Flag && conversions == 0);
}

// The fallback is used unchecked, so the caller must pass one that fits the kind.
std::string zvrt_format_int(ZvrtFormatKind kind, const char* format, const char* fallback, int value,
                            std::size_t limit) {
    return Formatted(Usable(format, kind) ? format : fallback, value, limit);
}

std::string zvrt_format_double(const char* format, const char* fallback, double value, std::size_t limit) {
    return Formatted(Usable(format, ZvrtFormatKind::Real) ? format : fallback, value, limit);
}

std::string zvrt_format_string(const char* format, const char* fallback, const char* text,
                               std::size_t limit) {
    return Formatted(Usable(format, ZvrtFormatKind::String) ? format : fallback, text ? text : "", limit);
}
