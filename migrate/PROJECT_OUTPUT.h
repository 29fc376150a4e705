// Where the find/replace tool's output goes: the screen (s), a file (f), both (b) or nowhere.
#pragma once

#include "LISTS.h"
#include "XTEXT.h"

#include <memory>

class PROJECT_OUTPUT {
public:
    void make(const opt_string& file, char letter);
    void close();
    void put(const opt_string& x);
    void putln(const opt_string& x);
    void put_newline();
    bool is_to_file() const { return target == 'f' || target == 'b'; }
    bool is_to_screen() const { return target == 's' || target == 'b'; }

    opt_string file_name;
    std::unique_ptr<XTEXT> output;
    std::string separator = ", ";
    char target = 's';
    bool was_file_used = false;
};
