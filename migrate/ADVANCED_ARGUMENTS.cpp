// Tokens keep the text inside double quotes together; \" and \\ stand for the character itself.
#include "ADVANCED_ARGUMENTS.h"

#include "ADVANCED_STRING.h"
#include "FILE_NAME.h"
#include "FILE_SYSTEM.h"
#include "FIND_FILES.h"
#include "TEXTFILE.h"

#include <algorithm>
#include <cctype>

namespace {
const char* const switch_prefixes = "/-";
const char* const white_space = " \t";
const char* const default_value_delimiters = ",;";

bool is_white(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

// Gives s.size() and not npos when only white space is left, so callers can use the result as an
// index or in substr without a check.
size_t ADVANCED_ARGUMENTS::next_non_white_space(const std::string& s, size_t i) {
    size_t found = s.find_first_not_of(white_space, i);
    return found == std::string::npos ? s.size() : found;
}

// The stretch from start to i is text not yet copied; current holds the part of the token already
// freed of quotes and escapes. For -s:"b c" d, the opening quote moves -s: into current, the blank
// inside is passed over, the closing quote adds b c, and the next blank ends the token "-s:b c"; d
// follows.
string_list ADVANCED_ARGUMENTS::parse_string(const std::string& s) {
    string_list tokens;
    std::string current;
    size_t start = 0, i = 0;
    bool quoted = false;
    while (i < s.size()) {
        char c = s[i];
        if (is_white(c) && !quoted) {
            // The token may be empty here, as when "" stands before a blank, so later code tests
            // for empty before it looks at the first character.
            tokens.push_back(current + s.substr(start, i - start));
            current.clear();
            start = i = next_non_white_space(s, i);
        } else if (c == '"') {
            quoted = !quoted;
            current += s.substr(start, i - start);
            start = i = i + 1;
        } else if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
            // Only the escaped character is kept. A backslash before anything else, as in C:\dir,
            // is ordinary text.
            current += s.substr(start, i - start) + s[i + 1];
            start = i = i + 2;
        } else {
            ++i;
        }
    }
    // A quote left open runs to the end of the string, blanks included.
    current += s.substr(start);
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

// For "C:\my app\x.exe" /l a.txt the closing quote ends the program name and /l a.txt remains. If
// that quote is missing, the whole line counts as the name and the result is empty.
std::string ADVANCED_ARGUMENTS::arguments_of_command_line(const std::string& line) {
    size_t end;
    if (line.size() >= 2 && line[0] == '"') {
        end = line.find('"', 1);
        end = end == std::string::npos ? line.size() : end + 1;
    } else {
        end = line.find_first_of(white_space);
        end = end == std::string::npos ? line.size() : end;
    }
    return line.substr(next_non_white_space(line, end));
}

void ADVANCED_ARGUMENTS::make() {
    std::string rest = arguments_of_command_line(GetCommandLineA());
    make_from_array(rest.empty() ? string_list{} : parse_string(rest));
}

// Arguments, error code and value delimiters start afresh, while the search flags stay. Delimiters
// of one's own must therefore be set after this call.
void ADVANCED_ARGUMENTS::make_from_array(const string_list& tokens) {
    arguments.clear();
    last_error_code = 0;
    for (const std::string& token : tokens) {
        if (!token.empty() && token[0] == '@') {
            // Tokens from the file go in as they are: an @name among them is not opened in turn.
            string_list from_file = parse_arguments_file(token);
            arguments.insert(arguments.end(), from_file.begin(), from_file.end());
        } else {
            arguments.push_back(token);
        }
    }
    value_delimiters = default_value_delimiters;
}

string_list ADVANCED_ARGUMENTS::parse_arguments_file(const std::string& token) {
    if (token == "@") {
        last_error_code = bad_response_file;
        return {};
    }
    try {
        TEXTFILE file;
        file.make_open_read(token.substr(1));
        std::string joined;
        // Lines count from 1 and are joined by a blank, so a line end separates tokens, except
        // within quotes that stay open across it.
        for (int i = 1; i <= file.count(); ++i)
            joined += (i > 1 ? " " : "") + file.item(i);
        file.close();
        return parse_string(joined);
    } catch (const FAILURE&) {
        last_error_code = bad_response_file;
        return {};
    }
}

bool ADVANCED_ARGUMENTS::is_switch(const std::string& token) {
    return !token.empty() && std::string(switch_prefixes).find(token[0]) != std::string::npos;
}

size_t ADVANCED_ARGUMENTS::separator_index(const std::string& token) {
    // Starting at position 2 passes over the prefix. The colon is tried first wherever it stands:
    // in -x=a:b the result is 5, not 3.
    size_t colon = ADVANCED_STRING::sign_index(token, ':', 2);
    return colon ? colon : ADVANCED_STRING::sign_index(token, '=', 2);
}

// Not const, because a lone "-" or "/" is recorded in last_error_code; the loop still goes on to
// the other tokens.
string_list ADVANCED_ARGUMENTS::simple_switches() {
    string_list names;
    for (const std::string& token : arguments) {
        if (!is_switch(token))
            continue;
        if (token.size() == 1)
            last_error_code = bare_prefix;
        else if (separator_index(token) == 0)
            names.push_back(token.substr(1));
    }
    return names;
}

string_list ADVANCED_ARGUMENTS::list_switches() {
    string_list names;
    for (const std::string& token : arguments) {
        if (!is_switch(token))
            continue;
        size_t separator = token.size() == 1 ? 0 : separator_index(token);
        if (token.size() == 1)
            last_error_code = bare_prefix;
        else if (separator == 2)
            last_error_code = empty_list_name;
        else if (separator)
            names.push_back(token.substr(1, separator - 2));
    }
    return names;
}

// No value means the switch is absent; an empty list means it was given without values, as -x: is.
// Repeated switches add up.
opt_list ADVANCED_ARGUMENTS::list_switch_values(const std::string& name) {
    opt_list values;
    for (const std::string& token : arguments) {
        size_t separator = is_switch(token) && token.size() > 1 ? separator_index(token) : 0;
        // At most 2 covers three cases at once: no switch, a switch without separator, and a
        // separator with no name before it.
        if (separator <= 2 || to_valid_case(token.substr(1, separator - 2)) != to_valid_case(name))
            continue;
        if (!values)
            values.emplace();
        // The 1-based position of the separator is the 0-based index of the character after it:
        // for -x:a,b it is 3, and "a,b" is split.
        string_list pieces = ADVANCED_STRING::to_tokens(token.substr(separator), value_delimiters);
        values->insert(values->end(), pieces.begin(), pieces.end());
    }
    return values;
}

bool ADVANCED_ARGUMENTS::has_simple_switch(const std::string& name) {
    return has_in_array(simple_switches(), name);
}

bool ADVANCED_ARGUMENTS::has_in_array(const string_list& list, const std::string& s) const {
    std::string wanted = to_valid_case(s);
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& x) { return to_valid_case(x) == wanted; });
}

std::string ADVANCED_ARGUMENTS::to_valid_case(const std::string& s) const {
    if (is_case_sensitive)
        return s;
    std::string upper = s;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The result must hold a list already, which files() sees to.
void ADVANCED_ARGUMENTS::add_files(opt_list& result, const std::string& argument) const {
    FILE_NAME name;
    name.make(argument);
    // A recursive search takes plain names too, not just patterns.
    if ((is_wildcards && name.has_wildcards()) || is_recursive_find) {
        FIND_FILES search;
        search.make(argument, is_recursive_find, is_include_directories, is_file_access, name_with_directory);
        string_list found = search.files();
        result->insert(result->end(), found.begin(), found.end());
        return;
    }
    // Without file access a name is taken unchecked; with it, a missing file is left out silently.
    if (!is_file_access || FILE_SYSTEM::fs().file_exists(argument))
        result->push_back(argument);
}

opt_list ADVANCED_ARGUMENTS::files() const {
    opt_list result = string_list{};
    for (const std::string& token : arguments)
        if (!is_switch(token))
            add_files(result, token);
    // Nothing found becomes nullopt, so callers need to test for one case only.
    if (result->empty())
        return std::nullopt;
    return result;
}
