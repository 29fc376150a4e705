// The migration: a question, the source passes (the last of the table first), then every resource
// file saved as text, renamed by the resource passes, read back and saved in the binary format.
#include "D_ZV.h"

#include "ADVANCED_STRING.h"
#include "FILE_SYSTEM.h"
#include "LONG_PATH.h"
#include "MESSAGE_CODE.h"
#include "MESSAGE_SERVER.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

namespace {
const char* const source_passes[] = {
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV -s:TOLBY -s:ZV_Tools -s:zv_Tools -s:zv_tools -s:ZV_tools -s:ZV_TOOLS)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:\"ZV\" -s:\"Tolby\")",
    R"(*.esd *.eld -w -rf -r:[\"ZV\" -s:[ZV -s:[tolby -s:[Tolby -s:[TOLBY -s:[ZV_Tools -s:[zv_Tools -s:[zv_tools )"
    R"(-s:[ZV_tools -s:[ZV_TOOLS)",
    R"(cluster.es -rf -r:ZV. -s:Tolby.)",
    R"(*.e *.esd *.eld cluster.es -rf -r:\ZV -s:\Tolby -s:\tolby)",
    R"(*.e *.esd *.eld cluster.es -rf -r:y -s:y\ZV_Tools -s:y\zv_Tools -s:y\zv_tools -s:y\ZV_tools -s:y\ZV_TOOLS)",
    R"(*.e *.esd *.eld cluster.es -rf -r:Y -s:Y\ZV_Tools -s:Y\zv_Tools -s:Y\zv_tools -s:Y\ZV_tools -s:Y\ZV_TOOLS)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_Objects -s:DISPLAYABLE_OBJECTS -s:Displayable_Objects )"
    R"(-s:Displayable_objects -s:displayable_Objects -s:displayable_objects)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_Drag_and_Drop -s:"DRAG_N_DROP" -s:"Drag_N_Drop" -s:"Drag_n_Drop" )"
    R"(-s:"drag_N_drop")",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:DISPLAYABLE -s:ZV_DISPLAYABLE)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_& -s:WINDOWS_SYSTEM -s:BIF_CONST -s:BITMAP -s:CURSOR -s:FONT )"
    R"(-s:POINT -s:POINT_EX -s:RECT -s:WAPI_SERVER)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_RUNTIME -s:ZORVEL_RUNTIME)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_O_GROUP -s:DISPLAYABLE_GROUP)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_O_OBJECT -s:DISPLAYABLE_OBJECT)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_O_WIDGET -s:DISPLAYABLE_WIDGET)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_DND_IMAGE -s:DRAG_N_DROP_IMAGE)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_DND_OPERATION -s:DRAG_N_DROP_OPERATION)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_DND_SERVER -s:DRAG_N_DROP_SERVER)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_DND_SYSTEM -s:DRAG_N_DROP_SYSTEM)",
    R"(*.e *.esd *.eld cluster.es -w -rf -r:ZV_DND_TARGET -s:DRAG_N_DROP_TARGET)",
};
const int source_pass_count = sizeof source_passes / sizeof *source_passes;

// Class names renamed inside the text form of a resource file, only where they stand in quotes.
struct CLASS_RENAMING {
    const char* new_name;
    const char* old_name;
};
const CLASS_RENAMING resource_passes[] = {
    {"DISPLAYABLE", "ZV_DISPLAYABLE"},
    {"ZV_WINDOWS_SYSTEM", "WINDOWS_SYSTEM"},
    {"ZV_BIF_CONST", "BIF_CONST"},
    {"ZV_BITMAP", "BITMAP"},
    {"ZV_CURSOR", "CURSOR"},
    {"ZV_FONT", "FONT"},
    {"ZV_POINT", "POINT"},
    {"ZV_POINT_EX", "POINT_EX"},
    {"ZV_RECT", "RECT"},
    {"ZV_WAPI_SERVER", "WAPI_SERVER"},
    {"ZV_RUNTIME", "ZORVEL_RUNTIME"},
    {"ZV_O_GROUP", "DISPLAYABLE_GROUP"},
    {"ZV_O_OBJECT", "DISPLAYABLE_OBJECT"},
    {"ZV_O_WIDGET", "DISPLAYABLE_WIDGET"},
    {"ZV_DND_IMAGE", "DRAG_N_DROP_IMAGE"},
    {"ZV_DND_OPERATION", "DRAG_N_DROP_OPERATION"},
    {"ZV_DND_SERVER", "DRAG_N_DROP_SERVER"},
    {"ZV_DND_SYSTEM", "DRAG_N_DROP_SYSTEM"},
    {"ZV_DND_TARGET", "DRAG_N_DROP_TARGET"},
};
const int resource_pass_count = sizeof resource_passes / sizeof *resource_passes;

const char* const temporary_text_name = "d_zv_tmp.zvt";

// Whether the console's cursor stands at the start of a line: the progress texts leave it after
// their percentage, to be written over by the next one.
bool at_line_start = true;

void say(const std::string& text) {
    if (text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    at_line_start = text.back() == '\n';
}

// A report of a failed file stands on a line of its own, also after a progress text.
void report(const std::string& text) {
    say(at_line_start ? text : "\n" + text);
}

// The user's answer: the line typed, without its line end.
std::string answer_line() {
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string current_directory() {
    DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> path(needed + 1);
    DWORD length = GetCurrentDirectoryW(needed + 1, path.data());
    return length > 0 && length <= needed ? LONG_PATH::narrow(std::wstring(path.data(), length))
                                          : std::string(".");
}

UINT console_code_page() {
    UINT page = GetConsoleOutputCP();
    return page ? page : GetOEMCP();
}

// One character (a code point of one or two UTF-16 units) in the console's code page, or
// <U+hhhh> where the code page lacks it: no file name can hold "<" or ">", so the name stays apart
// from every other name of the tree, and the user can still tell which file it is.
std::string shown_character(const wchar_t* units, int count, UINT page) {
    BOOL lost = FALSE;
    char bytes[16];
    int length =
        WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, nullptr, &lost);
    if (length > 0 && !lost)
        return std::string(bytes, length);
    unsigned code = count == 2 ? 0x10000u + ((units[0] - 0xD800u) << 10) + (units[1] - 0xDC00u) : units[0];
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "<U+%04X>", code);
    return escaped;
}

// A name of the tree as the console shows it, character by character.
std::string shown(const std::string& name) {
    UINT page = console_code_page();
    if (page == CP_UTF8)
        return name;
    std::wstring wide = LONG_PATH::wide(name);
    std::string text;
    for (size_t i = 0; i < wide.size(); ++i) {
        bool pair = wide[i] >= 0xD800 && wide[i] < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
                    wide[i + 1] < 0xE000;
        text += shown_character(&wide[i], pair ? 2 : 1, page);
        i += pair ? 1 : 0;
    }
    return text;
}

// The store writes each file as a temporary file in its folder first, named "zvf" and up to four
// hexadecimal digits by the system's temporary-name call.
bool is_store_temporary(const std::string& file) {
    if (file.size() < 8 || file.size() > 11 || file.compare(0, 3, "zvf") != 0 ||
        file.compare(file.size() - 4, 4, ".tmp") != 0)
        return false;
    return std::all_of(file.begin() + 3, file.end() - 4,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Whether a file that the search of the leftover names found is one that a run leaves when it is
// stopped before it puts a file in place (the search also matches the system's short names).
bool is_leftover(const std::string& path) {
    std::string file = ADVANCED_STRING::to_lower(path.substr(FILE_SYSTEM::folder_of(path).size()));
    return file == FILE_SYSTEM::temporary_name || file == temporary_text_name || is_store_temporary(file);
}

// The last line of a stage: "Done." only when no file of the stage was named as not converted,
// each as it failed.
std::string stage_end(const std::string& stage, size_t not_converted) {
    std::string end = "\rConverting " + stage + "... ";
    if (not_converted == 0)
        return end + "Done.\n";
    return end + std::to_string(not_converted) + (not_converted == 1 ? " file was" : " files were") +
           " not converted.\n";
}

// What a source that the engine reported by one of these numbers is told as: it could not be read
// (another program holds it without sharing it), written back (it is read-only or held open), or
// read to its end.
struct SOURCE_FAILURE {
    int number;
    const char* told;
};
const SOURCE_FAILURE source_failures[] = {
    {MESSAGE_CODE::file_not_opened, "Cannot open"},
    {MESSAGE_CODE::file_not_closed, "Cannot save to"},
    {MESSAGE_CODE::file_failed, "Cannot convert"},
};

const char* told_failure(const MESSAGE& m) {
    if (m.parameters.empty() || !m.parameters[0])
        return nullptr;
    for (const SOURCE_FAILURE& failure : source_failures)
        if (failure.number == m.number)
            return failure.told;
    return nullptr;
}

// The resource pass over the text copy; the copy's name is quoted and begins with ".\" so that
// no folder name can read as a switch or a response file.
std::string resource_pass(const std::string& text_copy, const CLASS_RENAMING& renaming) {
    return "\".\\" + text_copy + "\" -w -r:\\\"" + renaming.new_name + "\\\" -s:\\\"" + renaming.old_name +
           "\\\"";
}
} // namespace

void D_ZV::make() {
    if (!confirmed())
        return;
    say("\r\n");
    OUTPUT_SERVER::po().make(std::nullopt, 'n');
    remove_leftovers();
    convert_sources();
    convert_resource_files();
}

bool D_ZV::confirmed() {
    say("Zorvel Migration Utility v1.0\n\n");
    say("You are going to convert your projects to use Zorvel v3.0.\n"
        "It is strongly recommended to backup your files before the conversion.\n"
        "All files (*.e, *.esd, *.eld, cluster.es, *.zvf) will be processed recursively\n"
        "starting from the folder\n   " +
        shown(current_directory()) + "\n\nWould you like to continue? (y/n) ");
    // The first character of the line decides, in either case; an empty line has none to show.
    std::string answer = answer_line().substr(0, 1);
    if (!answer.empty())
        answer[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[0])));
    if (answer == "y")
        return true;
    if (answer != "n")
        say("\nIllegal answer: '" + answer + "' - operation aborted\n");
    return false;
}

// A run stopped before it put a file in place leaves the file's new version, or a resource file's
// text copy, beside it under a name of the tool's own, or the store's temporary file of either;
// they go before anything else is done.
void D_ZV::remove_leftovers() {
    OPTIONS_SERVER search;
    search.make_from_string(std::string(FILE_SYSTEM::temporary_name) + " " + temporary_text_name +
                            " zvf*.tmp");
    string_list leftovers;
    for (const std::string& name : search.files(true, true, false, true, true).value_or(string_list{}))
        if (is_leftover(name))
            leftovers.push_back(name);
    if (!leftovers.empty())
        delete_files(leftovers);
}

void D_ZV::convert_sources() {
    std::set<std::string> not_converted;
    for (int i = source_pass_count; i >= 1; --i) {
        say("\rConverting source texts... " +
            std::to_string((source_pass_count - i) * 100 / source_pass_count) + "%");
        size_t seen = MESSAGE_SERVER::pm().messages.size();
        make_from_string(source_passes[i - 1]);
        report_unconverted_sources(seen, not_converted);
    }
    say(stage_end("source texts", not_converted.size()));
}

// The engine's messages are not shown, yet a source that it could not convert is told once, on a
// line of its own, as a resource file that cannot be converted is.
void D_ZV::report_unconverted_sources(size_t seen, std::set<std::string>& not_converted) {
    const auto& messages = MESSAGE_SERVER::pm().messages;
    for (size_t k = seen; k < messages.size(); ++k) {
        const MESSAGE& m = *messages[k];
        const char* told = told_failure(m);
        if (told && not_converted.insert(*m.parameters[0]).second)
            report(std::string(told) + " \"" + shown(*m.parameters[0]) + "\"\r\n");
    }
}

void D_ZV::convert_resource_files() {
    OPTIONS_SERVER options;
    options.make_from_string("*.zvf");
    opt_list files = options.files(true, true, false, true, true);
    if (!ADVANCED_ARGUMENTS::not_empty_array(files))
        return;
    const int file_count = static_cast<int>(files->size());
    int last_percentage = -1;
    size_t not_converted = 0;
    for (int i = file_count; i >= 1; --i) {
        const std::string& path = (*files)[i - 1];
        if (!convert_resource_file(path, i, file_count, last_percentage))
            ++not_converted;
        std::string text_copy = FILE_SYSTEM::folder_of(path) + temporary_text_name;
        if (FILE_SYSTEM::fs().file_exists(text_copy))
            delete_files(string_list{text_copy});
    }
    say(stage_end("ZVF files", not_converted));
}

bool D_ZV::convert_resource_file(const std::string& path, int i, int file_count, int& last_percentage) {
    std::string text_copy = FILE_SYSTEM::folder_of(path) + temporary_text_name;
    if (!save_as_text(path, text_copy))
        return false;
    for (int j = 1; j <= resource_pass_count; ++j) {
        int percentage =
            (file_count - i) * 100 / file_count + (j - 1) * 100 / (file_count * resource_pass_count);
        if (percentage != last_percentage) {
            say("\rConverting ZVF files... " + std::to_string(percentage) + "%");
            last_percentage = percentage;
        }
        make_from_string(resource_pass(text_copy, resource_passes[j - 1]));
    }
    return save_converted(path, text_copy);
}

bool D_ZV::save_as_text(const std::string& path, const std::string& text_copy) {
    zvbase* base = zvf_open_base(path);
    if (!base) {
        say("\nCannot process ZVF file \"" + shown(path) + "\"\r\n");
        return false;
    }
    bool failed = false;
    zvf_saveastext_base(base, text_copy);
    if (zvf_last_operation_failed) {
        report("Cannot save to temporary file \"" + shown(text_copy) + "\"\r\n");
        failed = true;
    }
    zvf_close_base(base);
    if (zvf_last_operation_failed) {
        report("Cannot close \"" + shown(path) + "\"\r\n");
        failed = true;
    }
    return !failed;
}

// The binary form is written beside the resource file and then put in its place, so a failed
// save leaves the resource file as it was. Gives whether it was put in place.
bool D_ZV::save_converted(const std::string& path, const std::string& text_copy) {
    zvbase* base = zvf_open_base(text_copy);
    if (!base) {
        say("\nCannot process converted file for \"" + shown(path) + "\"\r\n");
        return false;
    }
    std::string binary_copy = FILE_SYSTEM::temporary_beside(path);
    zvf_saveasbinary_base(base, binary_copy);
    bool saved = !zvf_last_operation_failed;
    if (!saved)
        report("Cannot save to \"" + shown(path) + "\"\r\n");
    zvf_close_base(base);
    if (zvf_last_operation_failed)
        report("Cannot close \"" + shown(path) + "\"\r\n");
    if (!saved) {
        FILE_SYSTEM::fs().discard(binary_copy);
        return false;
    }
    try {
        FILE_SYSTEM::fs().put_in_place(binary_copy, path);
    } catch (const FAILURE&) {
        report("Cannot save to \"" + shown(path) + "\"\r\n");
        return false;
    }
    return true;
}
