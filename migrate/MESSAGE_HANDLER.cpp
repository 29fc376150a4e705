// Message file lines read "{CODE} ... "text"", in number order; %" in a text stands for a quote.
#include "MESSAGE_HANDLER.h"

#include "MESSAGE_CODE.h"
#include "TEXTFILE.h"

#include <algorithm>
#include <cctype>
#include <climits>

// Loads the wording of the messages and fills parameters into it. init clears the old state and
// has load pass each line to line_text; later msg_text looks a text up by number and gives it to
// prepare_message_string. A failed load raises nothing here: has_error records it, and a number
// without a text prints just its parameters.
void MESSAGE_HANDLER::init(const std::string& path) {
    error_code = 0;
    has_error = false;
    // The list gets its full size before the file is opened, so each valid number has a slot,
    // holding none, even when opening fails.
    text.assign(MESSAGE_CODE::count, std::nullopt);
    TEXTFILE file;
    try {
        file.make_open_read(path);
    } catch (const FAILURE&) {
        has_error = true;
        error_code = cannot_open;
        return;
    }
    try {
        has_error = !load(file);
    } catch (const FAILURE&) {
        has_error = true;
        error_code = cannot_open;
    }
    file.close();
}

bool MESSAGE_HANDLER::load(TEXTFILE& file) {
    bool loaded = file.count() == MESSAGE_CODE::count;
    if (!loaded)
        error_code = not_actual;
    // A file of the wrong length counts as not loaded, yet the lines it shares with the table are
    // still read, and their texts can be used.
    int lines = std::min(file.count(), static_cast<int>(MESSAGE_CODE::count));
    for (int n = 1; n <= lines; ++n) {
        text[n - 1] = line_text(file.item(n), n);
        loaded = loaded && text[n - 1].has_value();
    }
    return loaded;
}

opt_string MESSAGE_HANDLER::line_text(const std::string& line, int number) {
    size_t close = line.find('}');
    if (line.empty() || line[0] != '{' || close == std::string::npos)
        return std::nullopt;
    // A line out of order gives no text, so a message never appears with the wording of another.
    if (line.substr(1, close - 1) != MESSAGE_CODE::msg_code(number))
        return std::nullopt;
    size_t open = line.find('"', close);
    if (open == std::string::npos)
        return std::nullopt;
    std::string result;
    for (size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '"')
            return result;
        // %" stands for a quote; %% stays for the formatter, so that %%" still ends the text.
        char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (line[i] == '%' && (next == '"' || next == '%')) {
            result += next == '"' ? "\"" : "%%";
            ++i;
            continue;
        }
        result += line[i];
    }
    return std::nullopt; // no closing quote
}

std::string MESSAGE_HANDLER::msg_text(int number, const MESSAGE_PARAMS& parameters, bool append) const {
    // Before init has run the list is empty, and the size test keeps the index in range.
    if (MESSAGE_CODE::valid_message(number) && text.size() == MESSAGE_CODE::count && text[number - 1])
        return prepare_message_string(*text[number - 1], parameters, append);
    return prepare_message_string("", parameters, true);
}

int MESSAGE_HANDLER::get_num(const std::string& digits) {
    long long value = 0;
    // Capping at every digit keeps the long long from overflowing however long the number is:
    // "99999999999" gives INT_MAX.
    for (size_t i = 0; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i)
        value = std::min<long long>(value * 10 + (digits[i] - '0'), INT_MAX);
    return static_cast<int>(value);
}

std::string MESSAGE_HANDLER::prepare_message_string(const std::string& t, const MESSAGE_PARAMS& parameters,
                                                    bool append) {
    std::string result;
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '%') {
            result += t[i++];
            continue;
        }
        char next = i + 1 < t.size() ? t[i + 1] : '\0';
        const char* escape = next == 'N'   ? "\n"
                             : next == 'T' ? "\t"
                             : next == 'R' ? "\r"
                             : next == '%' ? "%"
                                           : nullptr;
        if (escape) {
            result += escape;
            i += 2;
        } else if (!append && std::isdigit(static_cast<unsigned char>(next))) {
            // All the digits are taken together, so "%12" means parameter 12, not parameter 1
            // followed by a "2". A number out of range, or a parameter that is none, adds nothing.
            size_t end = t.find_first_not_of("0123456789", i + 1);
            end = end == std::string::npos ? t.size() : end;
            size_t k = get_num(t.substr(i + 1, end - i - 1));
            if (k >= 1 && k <= parameters.size() && parameters[k - 1])
                result += *parameters[k - 1];
            i = end;
        } else {
            // In append mode "%1" is dropped here as well, because the parameters follow at the
            // end. A lone "%" at the end of the text moves i past the size, which ends the loop.
            i += 2; // an unknown escape is dropped with its character
        }
    }
    // The parameters follow one blank with nothing between them: "a" and "b" add " ab".
    if (append && !parameters.empty()) {
        result += ' ';
        for (const opt_string& p : parameters)
            result += p.value_or("");
    }
    return result;
}
