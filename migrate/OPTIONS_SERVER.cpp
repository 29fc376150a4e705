// Switches: d, fo, f, rf and w in any case; l and s only in lower case; r takes exactly one value.
#include "OPTIONS_SERVER.h"

namespace {
// Turns a command line into option fields. make_from_string gives the text to the shared parser,
// make checks the switches, and init reads their values only when both checks pass. The parser is
// one object for the whole process and its settings last between calls, so the case mode is set
// before each lookup.
const string_list simple_allowed = {"d", "fo", "f", "rf", "l", "w"};
// These flags go with the names above by position: the fifth, true, belongs to "l".
const std::vector<bool> simple_exact = {false, false, false, false, true, false};
const string_list list_allowed = {"r", "s"};
const std::vector<bool> list_exact = {false, true};
} // namespace

ADVANCED_ARGUMENTS& OPTIONS_SERVER::arg() {
    static ADVANCED_ARGUMENTS parser;
    return parser;
}

COMMAND_LINE& OPTIONS_SERVER::cmd_line() {
    static COMMAND_LINE checker;
    return checker;
}

void OPTIONS_SERVER::make_from_string(const std::string& command) {
    arg().make_from_string(command);
    arguments = arg().arguments;
    make();
}

void OPTIONS_SERVER::make() {
    if (cmd_line_checked())
        init();
    if (cmd_line().has_error)
        has_error = true;
}

bool OPTIONS_SERVER::cmd_line_checked() {
    // Both checks run before their results are joined; calling them inside the && would skip the
    // list switches after a bad simple one.
    bool simple_ok = cmd_line().check_simple_sw(arg(), simple_allowed, simple_exact);
    bool list_ok = cmd_line().check_list_sw(arg(), list_allowed, list_exact);
    return simple_ok && list_ok;
}

bool OPTIONS_SERVER::has_switch(const std::string& name, bool exact) {
    arg().case_sensitive(exact);
    return arg().has_simple_switch(name);
}

void OPTIONS_SERVER::init() {
    COMMAND_LINE::set_opt(arg(), false, false, false, false, false, false);
    file_list = arg().files();
    del_files = has_switch("d", false);
    file_output = has_switch("fo", false);
    find_first = has_switch("f", false);
    recurs_find = has_switch("rf", false);
    show_list = has_switch("l", true);
    whole_words = has_switch("w", false);
    arg().case_sensitive(false);
    opt_list replacement = arg().list_switch_values("r");
    // Without the switch replace_with is left untouched, and once_value is not asked about a
    // missing list.
    if (replacement)
        replace_with = cmd_line().once_value(replacement, std::nullopt, "r");
    arg().case_sensitive(true);
    search_for = arg().list_switch_values("s");
}

opt_list OPTIONS_SERVER::files(bool wildcards, bool recursive_find, bool include_directories,
                               bool name_with_directory, bool file_access) {
    // This overrides the options that init had set to false, and they stay in the shared parser
    // after the call.
    COMMAND_LINE::set_opt(arg(), false, wildcards, recursive_find, include_directories, name_with_directory,
                          file_access);
    return arg().files();
}
