// The first check of a command line starts its error state afresh.
#include "COMMAND_LINE.h"

#include "ADVANCED_STRING.h"

// The result is a 1-based position in allowed, with 0 for no match. A switch whose entry in exact
// is missing or false matches in either case: with allowed {"r", "W"} and exact {false, true}, "R"
// gives 1 but "w" gives 0.
size_t COMMAND_LINE::find(const std::string& sw, const string_list& allowed, const std::vector<bool>& exact) {
    for (size_t k = 0; k < allowed.size(); ++k) {
        bool is_exact = k < exact.size() && exact[k];
        if (is_exact ? allowed[k] == sw
                     : ADVANCED_STRING::to_lower(allowed[k]) == ADVANCED_STRING::to_lower(sw))
            return k + 1;
    }
    return 0;
}

void COMMAND_LINE::record(int code, const opt_string& name, const opt_string& type) {
    // A new object for each error leaves one that a caller still holds unchanged.
    auto error = std::make_shared<ARG_ERROR>();
    error->code = code;
    error->name = name;
    error->type = type;
    last_error = error;
    has_error = true;
}

bool COMMAND_LINE::check(const string_list& switches, const string_list& allowed,
                         const std::vector<bool>& exact, const char* type) {
    bool all_found = true;
    for (const std::string& sw : switches) {
        if (find(sw, allowed, exact) == 0) {
            record(ARG_ERROR::not_allowed, sw, std::string(type));
            // The loop goes on after a failure, so last_error ends up describing the last rejected
            // switch, not the first.
            all_found = false;
        }
    }
    return all_found;
}

bool COMMAND_LINE::check_simple_sw(ADVANCED_ARGUMENTS& args, const string_list& allowed,
                                   const std::vector<bool>& exact) {
    // check_list_sw does not clear these, so a failure found here outlasts a list check that
    // passes.
    has_error = false;
    last_error.reset();
    return check(args.simple_switches(), allowed, exact, "SIMPLE");
}

bool COMMAND_LINE::check_list_sw(ADVANCED_ARGUMENTS& args, const string_list& allowed,
                                 const std::vector<bool>& exact) {
    return check(args.list_switches(), allowed, exact, "LIST");
}

opt_list COMMAND_LINE::value(const opt_list& values, const opt_list& allowed) {
    // When either list is absent there is nothing to test, and an empty values list passes.
    if (values && allowed && !ARG_TESTER<std::string>::test(*values, *allowed)) {
        record(ARG_ERROR::bad_value, std::nullopt, std::nullopt);
        return std::nullopt;
    }
    return values;
}

opt_string COMMAND_LINE::once_value(const opt_list& values, const opt_list& allowed,
                                    const std::string& name) {
    // This keeps front() below from being reached with an absent or empty list; two values are
    // turned away as well.
    if (!singleton(values)) {
        record(ARG_ERROR::not_once, name, std::string("ONCE"));
        return std::nullopt;
    }
    const std::string& single = values->front();
    // A value outside allowed is recorded but still returned, so the caller learns of it from
    // has_error.
    if (allowed && !ARG_TESTER<std::string>::test_once(single, *allowed))
        record(ARG_ERROR::bad_value, name, std::string("ONCE"));
    return single;
}

// With six bools in a row, a swapped pair still compiles, so callers must keep this order.
void COMMAND_LINE::set_opt(ADVANCED_ARGUMENTS& args, bool case_sensitive, bool wildcards, bool recursive_find,
                           bool include_directories, bool name_with_directory, bool file_access) {
    args.case_sensitive(case_sensitive);
    args.wildcards(wildcards);
    args.recursive_find(recursive_find);
    args.include_directories(include_directories);
    args.set_name_with_directory(name_with_directory);
    args.file_access(file_access);
}
