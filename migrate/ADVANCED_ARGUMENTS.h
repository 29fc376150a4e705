// Splits a command string into file arguments, simple switches (-x, /x) and list switches
// (-x:a,b or -x=a;b), with double quotes and response files (@file).
#pragma once

#include "LISTS.h"

class ADVANCED_ARGUMENTS {
public:
    enum { bad_response_file = 1, bare_prefix = 2, empty_list_name = 3 };

    void make();
    void make_from_string(const std::string& s) { make_from_array(parse_string(s)); }
    static string_list parse_string(const std::string& s);
    void make_from_array(const string_list& tokens);
    string_list parse_arguments_file(const std::string& token);
    // The arguments of a process command line: the program name (quoted or not) is skipped.
    static std::string arguments_of_command_line(const std::string& command_line);

    void case_sensitive(bool on) { is_case_sensitive = on; }
    void wildcards(bool on) { is_wildcards = on; }
    void recursive_find(bool on) { is_recursive_find = on; }
    void include_directories(bool on) { is_include_directories = on; }
    void file_access(bool on) { is_file_access = on; }
    void set_name_with_directory(bool on) { name_with_directory = on; }

    opt_list files() const;
    string_list simple_switches();
    string_list list_switches();
    opt_list list_switch_values(const std::string& name);
    bool has_simple_switch(const std::string& name);

    static size_t next_non_white_space(const std::string& s, size_t i);
    bool has_in_array(const string_list& list, const std::string& s) const;
    std::string to_valid_case(const std::string& s) const;
    static bool not_empty_array(const opt_list& a) { return a && !a->empty(); }

    string_list arguments;
    bool is_case_sensitive = false;
    bool is_file_access = false;
    bool is_include_directories = false;
    bool is_recursive_find = false;
    bool is_wildcards = false;
    int last_error_code = 0;
    bool name_with_directory = false;
    std::string value_delimiters = ",;";

private:
    static bool is_switch(const std::string& token);
    // The position of the separator of a list switch (":" before "="), 0 for a simple switch.
    static size_t separator_index(const std::string& token);
    void add_files(opt_list& result, const std::string& argument) const;
};
