// One row per message number; the message file must list the code names in this order.
#include "MESSAGE_CODE.h"

namespace {
// Finds the code name and type of a message number in one table, and the word for that type.
// Number n has its row at n - 1; msg_code and msg_type test the range before they index, and
// msg_name relies on msg_type for that.
struct CODE_ROW {
    const char* code;
    int type;
};

// The position is the number, so a row must not be moved: file_not_opened is 3 and takes the third
// row, "TOOL4". Too few rows would still compile and leave null code pointers, from which no
// std::string may be built.
const CODE_ROW rows[MESSAGE_CODE::count] = {
    {"TOOL3", MESSAGE_CODE::error_type},       {"TOOL6", MESSAGE_CODE::error_type},
    {"TOOL4", MESSAGE_CODE::error_type},       {"TOOL5", MESSAGE_CODE::error_type},
    {"TOOL2", MESSAGE_CODE::error_type},       {"TOOL1", MESSAGE_CODE::error_type},
    {"inf01", MESSAGE_CODE::information_type}, {"inf03", MESSAGE_CODE::information_type},
    {"inf12", MESSAGE_CODE::information_type}, {"ARG2", MESSAGE_CODE::error_type},
    {"ARG4", MESSAGE_CODE::error_type},        {"inf05", MESSAGE_CODE::information_type},
    {"inf09", MESSAGE_CODE::information_type}, {"ARG3", MESSAGE_CODE::error_type},
    {"inf06", MESSAGE_CODE::information_type}, {"inf10", MESSAGE_CODE::information_type},
    {"inf07", MESSAGE_CODE::information_type}, {"inf04", MESSAGE_CODE::information_type},
    {"inf08", MESSAGE_CODE::information_type}, {"inf02", MESSAGE_CODE::information_type},
    {"inf11", MESSAGE_CODE::information_type}, {"ARG1", MESSAGE_CODE::error_type},
};
} // namespace

std::string MESSAGE_CODE::msg_code(int n) {
    return valid_message(n) ? rows[n - 1].code : "";
}

int MESSAGE_CODE::msg_type(int n) {
    // 0 is none of the type values, so msg_name falls through to "Message".
    return valid_message(n) ? rows[n - 1].type : 0;
}

std::string MESSAGE_CODE::msg_name(int n) {
    switch (msg_type(n)) {
    case error_type:
        return "Error";
    case fatal_error_type:
        return "Fatal error";
    case information_type:
        return "Information";
    case warning_type:
        return "Warning";
    default:
        return "Message";
    }
}
