// The value kinds that zvmigrate's classes pass around: texts and lists that may be absent
// ("none"), and the failure that its routines raise.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using string_list = std::vector<std::string>;
using opt_string = std::optional<std::string>;
using opt_list = std::optional<string_list>;

// A failure raised by a routine; the routines that can recover catch it and record it.
class FAILURE : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
