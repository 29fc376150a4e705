// The objects that every run of the find/replace tool shares, made on first use.
#pragma once

#include "MESSAGE_HANDLER.h"
#include "PROJECT_MESSAGE.h"
#include "PROJECT_OUTPUT.h"

class MESSAGE_SERVER {
public:
    static STANDARD_MESSAGES& pm();
    // The message file beside the program.
    static std::string message_directory();
    static std::string message_file();
};

class TEXT_SERVER {
public:
    static MESSAGE_HANDLER& msg_handler();
};

class OUTPUT_SERVER {
public:
    static PROJECT_OUTPUT& po();
};
