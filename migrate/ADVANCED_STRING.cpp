// Quote state for sign_index is counted from the start position on.
#include "ADVANCED_STRING.h"

#include <cctype>

// A start of 0 counts as 1, and one past the end finds nothing.
size_t ADVANCED_STRING::chars_index(const std::string& s, const std::string& chars, size_t start) {
    if (start < 1)
        start = 1;
    size_t found = start > s.size() ? std::string::npos : s.find_first_of(chars, start - 1);
    return found == std::string::npos ? 0 : found + 1;
}

size_t ADVANCED_STRING::sign_index(const std::string& s, char c, size_t start) {
    bool quoted = false;
    // For "-x:a", ':' and start 2 the scan begins at index 1 and returns 3. Quotes before the
    // start do not count.
    for (size_t i = start < 1 ? 0 : start - 1; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == c && !quoted)
            return i + 1;
    }
    return 0;
}

string_list ADVANCED_STRING::to_tokens(const std::string& s, const std::string& delimiters) {
    string_list pieces;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find_first_of(delimiters, start);
        if (end == std::string::npos)
            end = s.size();
        // Neighbouring delimiters leave nothing between them and add no piece: "a,,b" gives a and
        // b.
        if (end > start)
            pieces.push_back(s.substr(start, end - start));
        // After the last piece this goes past s.size() and ends the loop.
        start = end + 1;
    }
    return pieces;
}

std::string ADVANCED_STRING::to_lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
