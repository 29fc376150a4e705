// Text helpers of the run time.
#include "TextHelpers.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Upper-cases a text in its own buffer, cuts texts to a pixel width and formats texts in two
// passes. Both shortening functions get their cut from FittingLength, which measures with the font
// selected in the device context through the Extent overload for the character type. A negative
// cut means that the text stays as it is. Upper-casing accepts null, and takes each byte as
// unsigned because toupper is undefined for other negative values.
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

bool Extent(HDC dc, const wchar_t* text, int length, int* width) {
    SIZE size;
    if (!GetTextExtentPoint32W(dc, text, length, &size))
        return false;
    *width = size.cx;
    return true;
}

// How much of the text's start goes before "..." to fit the width (less a margin of 4) and the
// buffer; -1 when the text fits as it is, or no start fits, or a text cannot be measured.
template <typename Char>
int FittingLength(HDC dc, const std::basic_string<Char>& text, const Char* dots, int bufferSize, int width) {
    // A width of 100 leaves 96; with dots 9 pixels wide, the start may take up to 87.
    const int room = width - 4;
    int full = 0;
    int dotsWidth = 0;
    if (!Extent(dc, text.c_str(), static_cast<int>(text.size()), &full) || full <= room ||
        !Extent(dc, dots, 3, &dotsWidth))
        return -1;
    // Tried from the longest start down, so the first that fits is the longest; length 0 leaves
    // the dots alone.
    for (int length = static_cast<int>(text.size()) - 1; length >= 0; --length) {
        int extent = 0;
        if (!Extent(dc, text.c_str(), length, &extent))
            return -1;
        // The 4 are the three dots and the terminating zero: a buffer of 10 takes a start of at
        // most 6.
        if (extent + dotsWidth <= room && length + 4 <= bufferSize)
            return length;
    }
    return -1;
}

} // namespace

int zvrt_shorten_text(HDC dc, char* text, int bufferSize, int width) {
    if (!text)
        return 0;
    const std::string original = text;
    int length = FittingLength(dc, original, "...", bufferSize, width);
    if (length < 0)
        return 0;
    std::memcpy(text, original.c_str(), static_cast<std::size_t>(length));
    // Four bytes, so that the zero after the dots ends the text there.
    std::memcpy(text + length, "...", 4);
    return 1;
}

std::wstring zvrt_shortened_text(HDC dc, const std::wstring& text, int width) {
    // The result is a string of its own, so no buffer limits the cut.
    int length = FittingLength(dc, text, L"...", INT_MAX, width);
    return length < 0 ? text : text.substr(0, static_cast<std::size_t>(length)) + L"...";
}

std::string zvrt_format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and the writing pass still
    // finds all arguments.
    va_list measure;
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A negative length reports a formatting error and gives an empty text.
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return text;
}
