// One run of the find/replace tool over the files that its command string names.
#include "ARG_MSG.h"

#include "FILE_SYSTEM.h"
#include "MESSAGE_CODE.h"
#include "MESSAGE_SERVER.h"
#include "TEXTFILE.h"

namespace {
using CODE = MESSAGE_CODE;

STANDARD_MESSAGES& pm() {
    return MESSAGE_SERVER::pm();
}

// A failure raised while one file is done is reported with its name, and the next file is done.
template <class ACTION> void for_each_file(const opt_list& files, ACTION action) {
    // A missing list counts as an empty one, so the action is then not run at all.
    for (const std::string& name : files.value_or(string_list{})) {
        try {
            action(name);
        } catch (const FAILURE&) {
            pm().error(CODE::file_failed, {name});
        }
    }
}

const char* const usage_lines[] = {
    "\nUsage : ",
    "\targ_msg <option(s)> file(s)",
    "\tOption :",
    "\t\t /l  - list files",
    "\t\t /fo - redirect output to 'arg_msg.out'",
    "\t\t /rf - find files recursively",
    "\t\t /d  - delete files",
    "\t\t /s:<text>  - search for <text>",
    "\t\t /r:<text>  - replace with <text>",
    "\t\t /f  - search for first occurrence of <text>",
    "\t\t /w  - search for whole words only",
};
} // namespace

void ARG_MSG::make_from_string(const std::string& command) {
    OPTIONS_SERVER options;
    options.make_from_string(command);
    process(options);
}

void ARG_MSG::disp_description() {
    for (const char* line : usage_lines)
        OUTPUT_SERVER::po().putln(std::string(line));
}

// Names the particular fault first where one is known, then reports the rejection and shows the
// usage in every case; a null error gives just those two.
void ARG_MSG::report_rejected_command() {
    std::shared_ptr<ARG_ERROR> error = OPTIONS_SERVER::cmd_line().last_error;
    if (error && error->code == ARG_ERROR::not_allowed)
        pm().error(CODE::switch_not_allowed, {error->type, error->name});
    else if (error && error->code == ARG_ERROR::bad_value)
        pm().error(CODE::value_failed, {error->type});
    else if (error && error->code == ARG_ERROR::not_once)
        pm().error(CODE::not_one_value, {error->name});
    pm().error(CODE::command_rejected, {});
    disp_description();
}

void ARG_MSG::process(OPTIONS_SERVER& options) {
    pm().set_echo(true);
    if (options.has_error) {
        report_rejected_command();
    } else {
        opt_list files = options.files(true, options.recurs_find, false, options.recurs_find, true);
        if (options.arguments.empty()) {
            disp_description();
        } else {
            // Comes before listing, deletion and search, so that the output file is in place when
            // they begin to report.
            if (options.file_output)
                OUTPUT_SERVER::po().make(std::string("arg_msg.out"), 'b');
            if (options.show_list)
                show_list(files);
            // The list is not built again after the deletion, so a search in the same run still
            // goes over the deleted names.
            if (options.del_files) {
                pm().info(CODE::deletion_begins, {});
                // Without files, show_list is called just for its message that there are none.
                files ? delete_files(files) : show_list(std::nullopt);
            }
            run_search(options, files);
        }
    }
    // Holds only if some message was not an error; a run with nothing but errors skips this
    // display.
    if (pm().messages_count() > pm().errors_count)
        pm().display(std::string(), std::string());
}

void ARG_MSG::run_search(const OPTIONS_SERVER& options, const opt_list& files) {
    // An absent and an empty list of search texts are treated alike. That is an error only if a
    // replacement was given; otherwise the run simply has nothing to search.
    if (!ADVANCED_ARGUMENTS::not_empty_array(options.search_for)) {
        if (options.replace_with) {
            pm().error(CODE::replacement_without_search, {});
            disp_description();
        }
        return;
    }
    // The check above makes both the dereference and texts[0] below valid.
    const string_list& texts = *options.search_for;
    if (!options.replace_with) {
        texts.size() > 1 ? pm().info(CODE::search_several, {}) : pm().info(CODE::search_one, {texts[0]});
        files ? find(texts, files, options.find_first, options.whole_words) : show_list(files);
        return;
    }
    texts.size() > 1 ? pm().info(CODE::replace_several, {options.replace_with})
                     : pm().info(CODE::replace_one, {texts[0], options.replace_with});
    // The find_first option is not passed on: a replacement handles all hits in the file.
    files ? replace(*options.replace_with, texts, files, options.whole_words) : show_list(files);
}

// Turns a failure to open into a null pointer, which the callers report by name before going on.
// The caller owns the file.
std::unique_ptr<TEXTFILE> ARG_MSG::open_file(const std::string& name, bool for_writing) {
    auto file = std::make_unique<TEXTFILE>();
    try {
        for_writing ? file->make_open_read_write(name) : file->make_open_read(name);
    } catch (const FAILURE&) {
        return nullptr;
    }
    return file;
}

// Gives the failure back as a result, so that replace_in_file can withhold its count of
// replacements when closing fails.
bool ARG_MSG::close_file(TEXTFILE& file) {
    try {
        file.close();
    } catch (const FAILURE&) {
        return false;
    }
    return true;
}

bool ARG_MSG::delete_file(const std::string& name) {
    try {
        FILE_SYSTEM::fs().delete_file(name);
    } catch (const FAILURE&) {
        return false;
    }
    return true;
}

void ARG_MSG::find(const string_list& texts, const opt_list& files, bool find_first, bool whole) {
    // Lives outside the loop and is passed by reference, so files are numbered across the run, and
    // only those with a hit.
    int files_with_hits = 0;
    for_each_file(files, [&](const std::string& name) {
        find_in_file(texts, name, find_first, whole, files_with_hits);
    });
}

void ARG_MSG::find_in_file(const string_list& texts, const std::string& name, bool find_first, bool whole,
                           int& files_with_hits) {
    std::unique_ptr<TEXTFILE> file = open_file(name, false);
    if (!file) {
        pm().error(CODE::file_not_opened, {name});
        return;
    }
    bool hit_in_file = false;
    for (int l = 1; l <= file->count(); ++l) {
        std::string line = file->item(l);
        // For each text, npos means not looked up yet and 0 means no further hit in this line. The
        // cache belongs to one line, so it is made anew for each.
        std::vector<size_t> hits(texts.size(), std::string::npos);
        size_t pos = line.empty() ? 0 : next_hit(line, texts, 1, whole, hits);
        // The file's name is reported once, just before its first hit.
        if (pos > 0 && !hit_in_file) {
            hit_in_file = true;
            pm().info(CODE::file_entry, {param(++files_with_hits), name});
        }
        // Stops at the first hit of the file, not of each line; the file is still closed below.
        if (pos > 0 && find_first) {
            pm().info(CODE::hit, {param(l), param(pos)});
            break;
        }
        while (pos > 0) {
            pm().info(CODE::hit, {param(l), param(pos)});
            // Goes on behind the text just found, so hits do not overlap: "aa" is found once in
            // "aaa". The index must be read before the next search sets it again.
            pos += texts[found_item_index - 1].size();
            pos = pos > line.size() ? 0 : next_hit(line, texts, pos, whole, hits);
        }
    }
    if (!close_file(*file))
        pm().error(CODE::file_not_closed, {name});
}

void ARG_MSG::replace(const std::string& replacement, const string_list& texts, const opt_list& files,
                      bool whole) {
    int files_with_hits = 0;
    for_each_file(files, [&](const std::string& name) {
        replace_in_file(replacement, texts, name, whole, files_with_hits);
    });
}

void ARG_MSG::replace_in_file(const std::string& replacement, const string_list& texts,
                              const std::string& name, bool whole, int& files_with_hits) {
    std::unique_ptr<TEXTFILE> file = open_file(name, true);
    if (!file) {
        pm().error(CODE::file_not_opened, {name});
        return;
    }
    int replacements = 0;
    for (int l = 1; l <= file->count(); ++l) {
        std::string line = file->item(l);
        int in_line = line.empty() ? 0 : replace_in_line(line, replacement, texts, whole);
        // A line without hits is not written back, so only changed lines reach put.
        if (in_line == 0)
            continue;
        if (replacements == 0)
            pm().info(CODE::first_replacement, {param(++files_with_hits), name});
        replacements += in_line;
        file->put(line, l);
    }
    if (!close_file(*file))
        pm().error(CODE::file_not_closed, {name});
    else if (replacements > 0)
        pm().info(CODE::replacements_made, {param(replacements)});
}

// Every hit is looked for in the line as it stands in the file: a whole word is whole by its
// neighbours there, not by the replacement just put before it.
int ARG_MSG::replace_in_line(std::string& line, const std::string& replacement, const string_list& texts,
                             bool whole) {
    // With "cat" replaced by "dog" in "a cat, cat", the hits are at 3 and 8. First "a " and "dog"
    // are appended and done becomes 6, then ", " and "dog", and done becomes 11, past the end.
    // Replaced text is not searched again, so a replacement that contains the search text cannot
    // loop.
    int count = 0;
    std::string replaced;
    size_t done = 1; // 1-based position of the first character not yet copied
    std::vector<size_t> hits(texts.size(), std::string::npos);
    size_t pos = next_hit(line, texts, 1, whole, hits);
    while (pos > 0) {
        // Taken before the next search, which changes found_item_index.
        const std::string& found = texts[found_item_index - 1];
        replaced.append(line, done - 1, pos - done).append(evaluate_replacement(found, replacement));
        ++count;
        done = pos + found.size();
        pos = done > line.size() ? 0 : next_hit(line, texts, done, whole, hits);
    }
    // Adds the rest of the line. After a hit at the very end, done - 1 equals the line's length,
    // which append accepts as an empty piece.
    if (count > 0)
        line = replaced.append(line, done - 1, std::string::npos);
    return count;
}

void ARG_MSG::delete_files(const opt_list& files) {
    // delete_file catches its own failures, so one file that cannot be deleted does not stop the
    // rest.
    for (const std::string& name : files.value_or(string_list{})) {
        pm().info(CODE::file_deleting, {name});
        if (!delete_file(name))
            pm().error(CODE::file_not_deleted, {name});
        else
            pm().info(CODE::file_deleted, {});
    }
}

void ARG_MSG::show_list(const opt_list& files) {
    if (!files) {
        pm().info(CODE::no_files, {});
        return;
    }
    for (size_t i = 0; i < files->size(); ++i)
        pm().info(CODE::file_entry, {param(i + 1), (*files)[i]});
}

// Bytes from 128 up count as part of a word, so accented letters do not end one. The unsigned
// parameter matters: a negative char would miss that test.
bool ARG_MSG::word_char(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@' ||
           c == '_' || c >= 128;
}

// Position is 1-based, so the character before the match is at pos - 2. For "cat" in "concat cat",
// the match at 4 fails because of the "n" before it; the one at 8 has a blank before it and the
// line's end after it.
bool ARG_MSG::whole_word(const std::string& line, size_t pos, size_t length) {
    bool starts = pos <= 1 || !word_char(line[pos - 2]);
    size_t after = pos + length; // 1-based position of the character after the match
    bool ends = after > line.size() || !word_char(line[after - 1]);
    return starts && ends;
}

size_t ARG_MSG::substring_index(const std::string& line, const std::string& text, size_t start, bool whole) {
    // The lengths are compared before they are subtracted, for an unsigned difference would wrap.
    // With a line of 10 and a text of 3, start 8 is the last that can match.
    if (text.empty() || start < 1 || text.size() > line.size() || start > line.size() - text.size() + 1)
        return 0;
    // After a match that is no whole word the search moves on by one character, so an overlapping
    // match is not missed.
    for (size_t p = line.find(text, start - 1); p != std::string::npos; p = line.find(text, p + 1))
        if (!whole || whole_word(line, p + 1, text.size()))
            return p + 1;
    return 0;
}

size_t ARG_MSG::substrings_index(const std::string& line, const string_list& texts, size_t start,
                                 bool whole) {
    // A fresh cache makes this a single search that depends on no earlier call.
    std::vector<size_t> hits(texts.size(), std::string::npos);
    return next_hit(line, texts, start, whole, hits);
}

// Returns the leftmost hit of all the texts and leaves its 1-based number in found_item_index, 0
// if there is none. The cache is valid only while line, texts and whole stay the same and start
// does not go back.
size_t ARG_MSG::next_hit(const std::string& line, const string_list& texts, size_t start, bool whole,
                         std::vector<size_t>& hits) {
    found_item_index = 0;
    size_t best = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        // A text is searched again only if it has not been looked up or its hit lies before start.
        // A 0 is kept, since going further right cannot bring a hit.
        if (hits[k] == std::string::npos || (hits[k] != 0 && hits[k] < start))
            hits[k] = substring_index(line, texts[k], start, whole);
        // With the strict comparison the text listed first wins a tie: given "cat" and "category"
        // at the same place, "cat" is taken.
        if (hits[k] > 0 && (best == 0 || hits[k] < best)) {
            best = hits[k];
            found_item_index = static_cast<int>(k + 1);
        }
    }
    return best;
}

std::string ARG_MSG::evaluate_replacement(const std::string& found, const std::string& replacement) {
    // Without an "&" the replacement is used as it stands, backslashes included.
    if (replacement.find('&') == std::string::npos)
        return replacement;
    std::string result;
    for (size_t i = 0; i < replacement.size(); ++i) {
        // Once there is an "&", a backslash makes the next character literal: for the hit "cat",
        // "[&]" gives "[cat]" and "\&" gives "&". A single backslash at the very end is dropped.
        if (replacement[i] == '\\' && i + 1 < replacement.size())
            result += replacement[++i];
        else if (replacement[i] == '&')
            result += found;
        else if (replacement[i] != '\\')
            result += replacement[i];
    }
    return result;
}
