// The conversion between the code page and a Java machine's UTF-8, and the string slots around it.
#include "HostText.h"

#include "CZVException.h"
#include "NativeInterface.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace {

// A text of 7-bit characters reads the same in the code page and in UTF-8, so the program is not
// even asked what kind it is.
bool IsPlain(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text in another code page, through UTF-16; a character that the target cannot hold becomes its
// default character. The machine's UTF-8 differs from the standard one only in NUL and in characters
// beyond U+FFFF, which neither a NUL-terminated text nor a form's single-byte window holds.
std::string Recoded(const std::string& text, UINT from, UINT to) {
    if (text.size() > INT_MAX)
        return text;
    int length = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(from, 0, text.data(), length, nullptr, 0)),
                      L'\0');
    int wideLength = static_cast<int>(wide.size());
    if (!wideLength || !MultiByteToWideChar(from, 0, text.data(), length, &wide[0], wideLength))
        return text;
    std::string recoded(static_cast<std::size_t>(WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr,
                                                                     0, nullptr, nullptr)),
                        '\0');
    if (recoded.empty() || !WideCharToMultiByte(to, 0, wide.data(), wideLength, &recoded[0],
                                                static_cast<int>(recoded.size()), nullptr, nullptr))
        return text;
    return recoded;
}

bool ForJava(const std::string& text) {
    return !IsPlain(text) && !zvrt_is_eiffel_host();
}

} // namespace

jstring zvrt_new_host_string(const char* text, const char* failure) {
    JNIEnv* env = zvrt_host();
    std::string hosted = text;
    if (ForJava(hosted))
        hosted = Recoded(hosted, CP_ACP, CP_UTF8);
    jstring string = (*env)->NewStringUTF(env, hosted.c_str());
    if (zvrt_host_raised(env))
        throw new CFeatureException(failure, text);
    if (!string)
        throw new CDescriptionException(failure, text);
    return string;
}

bool zvrt_host_string_name(jstring string, std::string& name) {
    JNIEnv* env = zvrt_ni();
    if (!env || !string)
        return false;
    const char* chars = (*env)->GetStringUTFChars(env, string, nullptr);
    bool raised = zvrt_host_raised(env);
    if (!chars)
        return false;
    name = chars;
    (*env)->ReleaseStringUTFChars(env, string, chars);
    return !raised;
}

bool zvrt_host_string_text(jstring string, std::string& text) {
    if (!zvrt_host_string_name(string, text))
        return false;
    if (ForJava(text))
        text = Recoded(text, CP_UTF8, CP_ACP);
    return true;
}
