// Function-local objects: made on first use and kept until the program ends.
#include "MESSAGE_SERVER.h"

#include "LONG_PATH.h"

#include <windows.h>

#include <vector>

STANDARD_MESSAGES& MESSAGE_SERVER::pm() {
    static STANDARD_MESSAGES* list = [] {
        static STANDARD_MESSAGES made;
        made.make(message_file());
        return &made;
    }();
    return *list;
}

// The program's folder in the tool's own form of names, whatever its characters and length.
std::string MESSAGE_SERVER::message_directory() {
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) >=
               path.size() &&
           path.size() < 32768)
        path.resize(path.size() * 2);
    if (length == 0 || length >= path.size())
        return "";
    std::string program = LONG_PATH::narrow(std::wstring(path.data(), length));
    size_t slash = program.find_last_of("\\/");
    return slash == std::string::npos ? "" : program.substr(0, slash);
}

std::string MESSAGE_SERVER::message_file() {
    std::string directory = message_directory();
    return directory.empty() ? "arg_msg.hvm" : directory + "\\arg_msg.hvm";
}

MESSAGE_HANDLER& TEXT_SERVER::msg_handler() {
    static MESSAGE_HANDLER handler;
    return handler;
}

PROJECT_OUTPUT& OUTPUT_SERVER::po() {
    static PROJECT_OUTPUT output;
    return output;
}
