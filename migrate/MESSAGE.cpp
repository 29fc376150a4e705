// Printed forms: "Type CODE : text" for a known number, the bare parameters otherwise.
#include "MESSAGE.h"

#include "MESSAGE_CODE.h"
#include "MESSAGE_SERVER.h"

// Builds the printed form of a message from its number, with the type and code taken from
// MESSAGE_CODE and the wording from the handler that all messages share.
int MESSAGE::type() const {
    return MESSAGE_CODE::msg_type(number);
}

bool MESSAGE::is_equal(const MESSAGE& other) const {
    return number == other.number && parameters == other.parameters;
}

std::string MESSAGE::text() const {
    return TEXT_SERVER::msg_handler().msg_text(number, parameters, append_param);
}

std::string MESSAGE::out() const {
    // An unknown number has no wording, so its parameters are appended whatever append_param says.
    if (!MESSAGE_CODE::valid_message(number))
        return TEXT_SERVER::msg_handler().msg_text(number, parameters, true);
    return MESSAGE_CODE::msg_name(number) + " " + MESSAGE_CODE::msg_code(number) + " : " + text();
}

void FATAL_ERROR::do_action() const {
    throw FAILURE("fatal_error: " + out());
}
