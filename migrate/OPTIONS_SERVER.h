// The option set of one run of the find/replace tool, parsed from its command string.
#pragma once

#include "COMMAND_LINE.h"

// Carries what one command string asks for in plain public fields, which a caller reads after
// make_from_string, as the source passes do. The lists and the replacement are optional, so a
// reader must supply a default for an absent one.
class OPTIONS_SERVER {
public:
    static ADVANCED_ARGUMENTS& arg();
    static COMMAND_LINE& cmd_line();

    void make_from_string(const std::string& command);
    void make();
    bool cmd_line_checked();
    void init();
    opt_list files(bool wildcards, bool recursive_find, bool include_directories, bool name_with_directory,
                   bool file_access);
    // Read through the static accessor, not from a field of this object.
    std::shared_ptr<ARG_ERROR> last_error() const { return cmd_line().last_error; }

    string_list arguments;
    bool del_files = false;
    opt_list file_list;
    bool file_output = false;
    bool find_first = false;
    bool has_error = false;
    bool recurs_find = false;
    opt_string replace_with;
    opt_list search_for;
    bool show_list = false;
    bool whole_words = false;

private:
    bool has_switch(const std::string& name, bool exact);
};
