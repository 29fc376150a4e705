// Text helpers: upper-casing in place, shortening a text with an ellipsis to fit a width, and
// formatting a text of any length.
#pragma once

#include <windows.h>

#include <string>

void zvrt_upper(char* text);

// Shortens the text in its buffer of buffer size bytes so that it fits width pixels (less a margin
// of 4) in the device context, ending it with "..."; 1 when shortened, 0 when left as it was.
int zvrt_shorten_text(HDC dc, char* text, int bufferSize, int width);
// The same for a text of a Unicode window, given back shortened or as it was.
std::wstring zvrt_shortened_text(HDC dc, const std::wstring& text, int width);

// A printf-style text; the format always comes from the run time's own code, never from data.
__attribute__((format(printf, 1, 2))) std::string zvrt_format(const char* format, ...);
