// Whole reads and writes of the program's integers.
#include "WholeIntegers.h"

#include "GuardedEntries.h"
#include "NativeInterface.h"
#include "PropertyIds.h"
#include "ValueFormats.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace zvid;

namespace {

// The type letter of the feature at the end of the chain: a field's signature, or a function's
// result after ')'.
char LastSignatureLetter(stobject* expression) {
    stobject* last = expression;
    // Follows the Callback links until a link has none; a null expression skips the loop and ends
    // as '\0', which matches no type letter.
    while (stobject* next = last ? zvf_get_prop(last, Callback) : nullptr)
        last = next;
    stobject* signature = last ? zvf_get_prop(last, Signature) : nullptr;
    const char* text = signature ? zvf_get_prop_str(signature) : nullptr;
    // The last character is enough: "J" and "()J" both give 'J', while "Lpkg/Cls;" gives ';'.
    return text && *text ? text[std::strlen(text) - 1] : '\0';
}

// The format with its one integer conversion given the size of a long long; the format has been
// checked, so its one '%' that is not "%%" starts that conversion.
std::string WidenedConversion(const char* format) {
    std::string text;
    for (const char* p = format; *p;) {
        if (*p != '%' || p[1] == '%') {
            // "%%" is copied as a pair, so its second '%' is never taken for the start of the
            // conversion.
            std::size_t run = *p == '%' ? 2 : 1;
            text.append(p, run);
            p += run;
            continue;
        }
        // Flags, width and precision lie between '%' and the type letter and are kept; only the
        // length letters are dropped. "%5ld" is cut to "%5l", then "%5", and becomes "%5lld".
        const char* type = p + 1 + std::strcspn(p + 1, "diuxXo");
        std::string conversion(p, type);
        while (!conversion.empty() && (conversion.back() == 'l' || conversion.back() == 'h'))
            conversion.pop_back();
        text += conversion + "ll" + *type;
        // The rest is copied unread, so a later "%%" stays escaped for snprintf.
        text += type + 1;
        break;
    }
    return text;
}

} // namespace

bool zvrt_is_java_long(stobject* expression) {
    return expression && LastSignatureLetter(expression) == 'J' && !zvrt_is_eiffel_host();
}

int zvrt_integer_bits(stobject* expression) {
    return zvrt_is_java_long(expression) ? 64 : 32;
}

bool zvrt_integer_fits(stobject* expression, std::int64_t value) {
    // 2147483648 is one past INT32_MAX, so it fits a Java long only.
    return zvrt_is_java_long(expression) || (value >= INT32_MIN && value <= INT32_MAX);
}

std::int64_t zvrt_get_whole_integer(jobject object, stobject* expression) {
    if (zvrt_is_java_long(expression))
        return zvrt_get_eif_field_value(object, expression).j;
    return zvrt_get_integer(object, expression);
}

void zvrt_set_whole_integer(jobject object, stobject* expression, std::int64_t value) {
    if (!zvrt_is_java_long(expression)) {
        // The cast keeps just the low 32 bits: an unchecked 4294967297 would be stored as 1.
        zvrt_set_integer(object, expression, static_cast<int>(value));
        return;
    }
    jvalue cell = zvrt_zero_cell();
    cell.j = value;
    zvrt_set_field_value(object, expression, cell);
}

std::string zvrt_format_whole_integer(const char* format, const char* fallback, std::int64_t value, int bits,
                                      std::size_t limit) {
    // A 32-bit value must go as an int: -1 by "%x" is ffffffff here, but ffffffffffffffff once
    // widened.
    if (bits < 64)
        return zvrt_format_int(ZvrtFormatKind::Integer, format, fallback, static_cast<int>(value), limit);
    bool usable = format && *format && zvrt_format_fits(format, ZvrtFormatKind::Integer);
    // The fallback is widened without a check, so it must itself hold one integer conversion.
    std::string widened = WidenedConversion(usable ? format : fallback);
    std::vector<char> buffer(limit + 1);
    int written = std::snprintf(buffer.data(), buffer.size(), widened.c_str(), static_cast<long long>(value));
    // snprintf cuts a long text and returns its full length, so only a negative result is a
    // failure. With a limit of 3, 12345 by "%d" gives "123"; the extra byte of the buffer holds
    // the terminator.
    return written < 0 ? std::string() : std::string(buffer.data());
}
