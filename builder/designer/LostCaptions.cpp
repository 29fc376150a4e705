/*
 * Collects the names of features whose captions the ANSI code page cannot hold, and shows them
 * together in one message. HeldByFileCharacters decides whether a name fits, Note records a name
 * once, and Report empties the list through Take before it builds the text. The list is a single
 * static shared by the whole program, so a name noted after a Report waits for the next one.
 */
#include "LostCaptions.h"

#include "AfxGlobals.h"
#include "CWnd.h"

#include <windows.h>

#include <algorithm>

namespace {

std::vector<std::string>& Noted() {
    static std::vector<std::string> noted;
    return noted;
}

// A name of a class file is UTF-8; one that is not was written in the file's characters.
std::wstring WideName(const std::string& name) {
    // Strict UTF-8 is tried first: a lone byte E9 is invalid there and falls through to the ANSI
    // code page.
    for (UINT codePage : {static_cast<UINT>(CP_UTF8), static_cast<UINT>(CP_ACP)}) {
        const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        // The first call measures and the second fills. The length is passed explicitly, so no
        // terminator is counted.
        const int length =
            ::MultiByteToWideChar(codePage, flags, name.data(), static_cast<int>(name.size()), nullptr, 0);
        if (length <= 0)
            continue;
        std::wstring wide(static_cast<size_t>(length), L'\0');
        ::MultiByteToWideChar(codePage, flags, name.data(), static_cast<int>(name.size()), &wide[0], length);
        return wide;
    }
    return std::wstring();
}

} // namespace

bool HeldByFileCharacters(const char* name) {
    const std::string text = name ? name : "";
    const int length = static_cast<int>(text.size());
    // An empty name has nothing to lose, and bytes that are not UTF-8 are taken to be in the
    // file's characters already.
    if (length == 0 ||
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0) <= 0)
        return true;
    const std::wstring wide = WideName(text);
    // Set when a character has to be replaced by the default one. Best-fit mapping is switched
    // off, as a look-alike letter would otherwise pass for the real one.
    BOOL lost = FALSE;
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), nullptr,
                          0, nullptr, &lost);
    return !lost;
}

void LostCaptions::Note(const char* feature) {
    const std::string name = feature ? feature : "";
    std::vector<std::string>& noted = Noted();
    if (std::find(noted.begin(), noted.end(), name) == noted.end())
        noted.push_back(name);
}

std::vector<std::string> LostCaptions::Take() {
    std::vector<std::string> taken;
    // Swapping with an empty list hands over the names and clears the store in one step.
    taken.swap(Noted());
    return taken;
}

void LostCaptions::Report() {
    const std::vector<std::string> features = Take();
    if (features.empty())
        return;
    std::wstring text =
        L"The labels of these features cannot be written in the file's characters (code page " +
        std::to_wstring(::GetACP()) + L"), so their widgets were left without them:\n";
    for (const std::string& feature : features)
        text += L"\n    " + WideName(feature);
    text += L"\n\nType their labels on the property sheet.";
    // The box is the system's wide one: the file's characters are what cannot show these names.
    CWnd* main = AfxGetMainWnd();
    ::MessageBoxW(main ? main->GetSafeHwnd() : nullptr, text.c_str(), L"Labels", MB_OK | MB_ICONINFORMATION);
}
