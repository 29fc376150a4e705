// Character-level operations of the argument grammar; positions are 1-based, 0 means none.
#pragma once

#include "LISTS.h"

class ADVANCED_STRING {
public:
    static size_t chars_index(const std::string& s, const std::string& chars, size_t start);
    // The first c at or after start that stands outside double quotes.
    static size_t sign_index(const std::string& s, char c, size_t start);
    // The non-empty pieces of s between delimiter characters.
    static string_list to_tokens(const std::string& s, const std::string& delimiters);
    // s with its ASCII letters in lower case.
    static std::string to_lower(std::string s);
};
