// The numbered messages of the find/replace tool: code names and types by number.
#pragma once

#include <string>

// Gives names to message numbers and types and declares the lookups by number. Numbers start at 1,
// and 10 is valid although the list below has no name for it.
class MESSAGE_CODE {
public:
    // MESSAGE::is_error compares the type with a literal 1, so error_type must keep that value.
    enum { error_type = 1, fatal_error_type = 2, information_type = 3, warning_type = 4 };
    // This sizes the row table and the handler's texts, and the message file must have as many
    // lines, so all three change together.
    static constexpr int count = 22;
    // What each number reports.
    enum {
        file_not_closed = 1,
        file_not_deleted = 2,
        file_not_opened = 3,
        file_failed = 4,
        command_rejected = 5,
        replacement_without_search = 6,
        deletion_begins = 7,
        search_one = 8,
        search_several = 9,
        value_failed = 11,
        replacements_made = 12,
        no_files = 13,
        not_one_value = 14,
        file_entry = 15,
        file_deleted = 16,
        hit = 17,
        first_replacement = 18,
        file_deleting = 19,
        replace_one = 20,
        replace_several = 21,
        switch_not_allowed = 22,
    };

    static bool valid_message(int n) { return n >= 1 && n <= count; }
    static std::string msg_code(int n);
    static int msg_type(int n);
    static std::string msg_name(int n);
};
