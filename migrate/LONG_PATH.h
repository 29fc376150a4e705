// The long-path form of a file name: the ANSI file calls stop at MAX_PATH characters, so the
// files deep in a project tree are reached through the wide calls with the "\\?\" form.
#pragma once

#include <string>

class LONG_PATH {
public:
    // The full path of name (relative names from the current directory) behind "\\?\", or
    // "\\?\UNC\" for a share; name as it stands when it has no full path.
    static std::wstring of(const std::string& name);
    // A name that a wide call gave, in UTF-8, the form of the names the tool passes around: the
    // ANSI code page cannot hold every name a tree may have.
    static std::string narrow(const std::wstring& name);
    // A name of the tool's as the wide calls take it, without the long-path form.
    static std::wstring wide(const std::string& name);
};
