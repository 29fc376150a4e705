// Text helpers of the run time.
#include "TextHelpers.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

void zvrt_upper(char* text) {
    for (; text && *text; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

namespace {

bool Extent(HDC dc, const char* text, int length, int* width) {
    SIZE size;
    if (!GetTextExtentPoint32A(dc, text, length, &size))
        return false;
    *width = size.cx;
    return true;
}

} // namespace

int zvrt_shorten_text(HDC dc, char* text, int bufferSize, int width) {
    if (!text)
        return 0;
    const std::string original = text;
    const int room = width - 4;
    int full = 0;
    int dots = 0;
    if (!Extent(dc, original.c_str(), static_cast<int>(original.size()), &full) || full <= room ||
        !Extent(dc, "...", 3, &dots))
        return 0;
    for (int length = static_cast<int>(original.size()) - 1; length >= 0; --length) {
        int extent = 0;
        if (!Extent(dc, original.c_str(), length, &extent))
            return 0;
        if (extent + dots <= room && length + 4 <= bufferSize) {
            std::memcpy(text, original.c_str(), length);
            std::memcpy(text + length, "...", 4);
            return 1;
        }
    }
    return 0;
}

std::string zvrt_format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return text;
}
