// Function-local objects: made on first use and kept until the program ends.
#include "MESSAGE_SERVER.h"

#include <windows.h>

STANDARD_MESSAGES& MESSAGE_SERVER::pm() {
    static STANDARD_MESSAGES* list = [] {
        static STANDARD_MESSAGES made;
        made.make(message_file());
        return &made;
    }();
    return *list;
}

std::string MESSAGE_SERVER::message_directory() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return "";
    std::string program(path, length);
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
