// The program's strings in its own form, and their way into and out of the forms' windows.
#include "HostText.h"

#include "CZVException.h"
#include "NativeInterface.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace {

std::wstring Widened(const std::string& text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX)
        return {};
    int length = static_cast<int>(text.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0)), L'\0');
    if (wide.empty() ||
        !MultiByteToWideChar(codePage, 0, text.data(), length, &wide[0], static_cast<int>(wide.size())))
        return {};
    return wide;
}

std::string Narrowed(const std::wstring& wide, UINT codePage) {
    if (wide.empty() || wide.size() > INT_MAX)
        return {};
    int length = static_cast<int>(wide.size());
    std::string text(static_cast<std::size_t>(
                         WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
                     '\0');
    if (text.empty() || !WideCharToMultiByte(codePage, 0, wide.data(), length, &text[0],
                                             static_cast<int>(text.size()), nullptr, nullptr))
        return {};
    return text;
}

// A window ends its text at a NUL, so a string of the program with one inside shows it as the
// symbol for NUL, which the window's text gives back as the NUL.
constexpr wchar_t kNulMark = 0x2400;

// Modified UTF-8 holds each UTF-16 unit on its own in one to three bytes (a character beyond U+FFFF
// as its two surrogates, NUL as C0 80), which the system's UTF-8 conversion refuses; a four-byte
// sequence of standard UTF-8 is taken as well. A byte that starts no sequence stands for itself.
std::wstring WideOfModifiedUtf8(const std::string& text) {
    std::wstring wide;
    auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = byte(i);
        if (lead >= 0xC0 && lead < 0xE0 && follows(i + 1)) {
            auto unit = static_cast<wchar_t>(((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F));
            wide += unit ? unit : kNulMark;
            i += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && follows(i + 1) && follows(i + 2)) {
            wide += static_cast<wchar_t>(((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) |
                                         (byte(i + 2) & 0x3F));
            i += 3;
        } else if (lead >= 0xF0 && lead < 0xF5 && follows(i + 1) && follows(i + 2) && follows(i + 3)) {
            unsigned long code = ((lead & 0x07UL) << 18) | ((byte(i + 1) & 0x3FUL) << 12) |
                                 ((byte(i + 2) & 0x3FUL) << 6) | (byte(i + 3) & 0x3FUL);
            code -= 0x10000;
            wide += static_cast<wchar_t>(0xD800 + (code >> 10));
            wide += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
            i += 4;
        } else {
            wide += static_cast<wchar_t>(lead);
            ++i;
        }
    }
    return wide;
}

std::string ModifiedUtf8OfWide(const std::wstring& wide) {
    std::string text;
    for (wchar_t unit : wide) {
        auto code = unit == kNulMark ? 0 : static_cast<unsigned>(unit) & 0xFFFF;
        if (code != 0 && code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

bool IsPlain(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

bool zvrt_host_texts_wide() {
    return zvrt_ni() && !zvrt_is_eiffel_host();
}

std::string zvrt_host_text_of_resource(const std::string& text) {
    if (IsPlain(text) || !zvrt_host_texts_wide())
        return text;
    return ModifiedUtf8OfWide(Widened(text, CP_ACP));
}

// ASCII reads the same in every form, so the program is not even asked what kind it is.
std::wstring zvrt_wide_of_host(const std::string& text) {
    if (IsPlain(text))
        return std::wstring(text.begin(), text.end());
    return zvrt_host_texts_wide() ? WideOfModifiedUtf8(text) : Widened(text, CP_ACP);
}

std::string zvrt_host_of_wide(const std::wstring& text) {
    if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c > 0 && c < 0x80; }))
        return std::string(text.begin(), text.end());
    return zvrt_host_texts_wide() ? ModifiedUtf8OfWide(text) : Narrowed(text, CP_ACP);
}

std::string zvrt_code_page_of_host(const std::string& text) {
    if (IsPlain(text) || !zvrt_host_texts_wide())
        return text;
    return Narrowed(WideOfModifiedUtf8(text), CP_ACP);
}

jstring zvrt_new_host_string(const char* text, const char* failure) {
    JNIEnv* env = zvrt_host();
    jstring string = (*env)->NewStringUTF(env, text);
    if (zvrt_host_raised(env))
        throw new CFeatureException(failure, text);
    if (!string)
        throw new CDescriptionException(failure, text);
    return string;
}

bool zvrt_host_string_text(jstring string, std::string& text) {
    JNIEnv* env = zvrt_ni();
    if (!env || !string)
        return false;
    const char* chars = (*env)->GetStringUTFChars(env, string, nullptr);
    bool raised = zvrt_host_raised(env);
    if (!chars)
        return false;
    text = chars;
    (*env)->ReleaseStringUTFChars(env, string, chars);
    return !raised;
}
