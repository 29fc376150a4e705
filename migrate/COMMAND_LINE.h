// Checks the switches of a parsed command against the allowed ones and records what is wrong.
#pragma once

#include "ADVANCED_ARGUMENTS.h"
#include "ARG_TESTER.h"

#include <memory>

// Describes one failed check. For a value rejected by COMMAND_LINE::value, name and type stay
// empty and only code tells what happened.
class ARG_ERROR {
public:
    enum { not_allowed = 1, bad_value = 2, not_once = 4 };

    int code = 0;
    opt_string name;
    opt_string type; // "LIST", "SIMPLE" or "ONCE"
    int param = 0;
};

class COMMAND_LINE {
public:
    // Run this before check_list_sw: it clears has_error and last_error first, and would wipe out
    // a list error recorded earlier.
    bool check_simple_sw(ADVANCED_ARGUMENTS& args, const string_list& allowed,
                         const std::vector<bool>& exact);
    bool check_list_sw(ADVANCED_ARGUMENTS& args, const string_list& allowed, const std::vector<bool>& exact);
    static size_t find(const std::string& sw, const string_list& allowed, const std::vector<bool>& exact);
    // Gives values back unchanged when they pass, and nullopt with an error recorded when one is
    // not allowed.
    opt_list value(const opt_list& values, const opt_list& allowed);
    opt_string once_value(const opt_list& values, const opt_list& allowed, const std::string& name);
    static bool singleton(const opt_list& values) { return values && values->size() == 1; }
    static void set_opt(ADVANCED_ARGUMENTS& args, bool case_sensitive, bool wildcards, bool recursive_find,
                        bool include_directories, bool name_with_directory, bool file_access);

    // Once set, it stays true through later checks that pass, until check_simple_sw runs again.
    bool has_error = false;
    // Null until an error is recorded; each later error replaces the one before.
    std::shared_ptr<ARG_ERROR> last_error;

private:
    bool check(const string_list& switches, const string_list& allowed, const std::vector<bool>& exact,
               const char* type);
    void record(int code, const opt_string& name, const opt_string& type);
};
