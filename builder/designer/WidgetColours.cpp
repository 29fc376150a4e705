/*
 * Tests the flag bits of a stored colour and turns it into one to paint with.
 */
#include "WidgetColours.h"

namespace {

constexpr unsigned kDefaultBit = 0x40000000u;
constexpr unsigned kSystemBit = 0x80000000u;

} // namespace

bool IsDefaultColour(int value) {
    return (static_cast<unsigned>(value) & kDefaultBit) != 0;
}

COLORREF ToColorRef(int value, int fallback) {
    const unsigned bits = static_cast<unsigned>(value);
    // Tested first, so 0xC0000005 gives the fallback, not system colour 5.
    if (bits & kDefaultBit)
        return ::GetSysColor(fallback);
    if (bits & kSystemBit)
        return ::GetSysColor(static_cast<int>(bits & ~kSystemBit));
    return static_cast<COLORREF>(bits);
}
