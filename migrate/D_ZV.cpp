// The migration: a question, the source passes (the last of the table first), then every resource
// file saved as text, renamed by the resource passes, read back and saved in the binary format.
#include "D_ZV.h"

#include "ADVANCED_STRING.h"
#include "FILE_SYSTEM.h"
#include "LONG_PATH.h"
#include "MESSAGE_SERVER.h"
#include "RESOURCE_TEXT.h"
#include "TEXTFILE.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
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
// The resource passes of the older tool, one for each class that it renamed in a resource file.
const int resource_pass_count = 19;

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

// The masks of the one walk of the tree, besides those of the source passes: the resource files,
// and the names of the files that a stopped run leaves.
const char* const resource_mask = "*.zvf";
const char* const leftover_masks[] = {FILE_SYSTEM::temporary_name, temporary_text_name, "zvf*.tmp"};

unsigned bit_of(const string_list& masks, const std::string& mask) {
    auto at = std::find(masks.begin(), masks.end(), mask);
    return at == masks.end() ? 0 : 1u << (at - masks.begin());
}

// The walk's masks: each of the source passes' once, in the order they first come, then the others.
string_list walk_masks() {
    string_list masks;
    for (const char* command : source_passes) {
        OPTIONS_SERVER options;
        options.make_from_string(command);
        for (const std::string& mask : options.file_list.value_or(string_list{}))
            if (std::find(masks.begin(), masks.end(), mask) == masks.end())
                masks.push_back(mask);
    }
    masks.push_back(resource_mask);
    masks.insert(masks.end(), std::begin(leftover_masks), std::end(leftover_masks));
    return masks;
}
} // namespace

void D_ZV::make() {
    if (!confirmed())
        return;
    say("\r\n");
    OUTPUT_SERVER::po().make(std::nullopt, 'n');
    show_source_progress(0, 1);
    walk_tree();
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

// Every stage takes its files from one walk of the tree, which reaches each folder once.
void D_ZV::walk_tree() {
    masks = walk_masks();
    tree.make(masks, [](const std::string& folder, const std::string& why) {
        report("Passed over \"" + shown(folder) + "\", " + why + "\r\n");
    });
}

string_list D_ZV::files_matching(unsigned mask_bits) const {
    string_list files;
    for (const TREE_WALK::FOUND_FILE& file : tree.found)
        if (file.masks & mask_bits)
            files.push_back(file.name);
    return files;
}

// A run stopped before it put a file in place leaves the file's new version, or a resource file's
// text copy, beside it under a name of the tool's own, or the store's temporary file of either;
// they go before anything else is done.
void D_ZV::remove_leftovers() {
    unsigned leftover_bits = 0;
    for (const char* mask : leftover_masks)
        leftover_bits |= bit_of(masks, mask);
    string_list leftovers;
    for (const std::string& name : files_matching(leftover_bits))
        if (is_leftover(name))
            leftovers.push_back(name);
    if (!leftovers.empty())
        delete_files(leftovers);
}

// The progress of the source stage shows the steps of its passes, 0% to 95%, as the files go.
void D_ZV::show_source_progress(size_t done, size_t total) {
    for (; source_steps_shown < source_pass_count &&
           static_cast<size_t>(source_steps_shown) * total <= done * source_pass_count;
         ++source_steps_shown)
        say("\rConverting source texts... " + std::to_string(source_steps_shown * 100 / source_pass_count) +
            "%");
}

// Each source is read once, and written once when a pass changed it.
void D_ZV::convert_sources() {
    SOURCE_PASSES passes;
    // The last pass of the table runs first.
    passes.make(std::vector<const char*>(std::rbegin(source_passes), std::rend(source_passes)),
                [this](const std::string& mask) { return bit_of(masks, mask); });
    size_t total = 0, done = 0, not_converted = 0;
    for (const TREE_WALK::FOUND_FILE& file : tree.found)
        total += (file.masks & passes.masks()) ? 1 : 0;
    for (const TREE_WALK::FOUND_FILE& file : tree.found) {
        if (!(file.masks & passes.masks()))
            continue;
        if (!convert_source(file, passes))
            ++not_converted;
        show_source_progress(++done, total);
    }
    show_source_progress(total, total);
    say(stage_end("source texts", not_converted));
}

// A source that cannot be read (another program holds it without sharing it), written back (it
// is read-only or held open) or read to its end is named with the reason, once.
bool D_ZV::convert_source(const TREE_WALK::FOUND_FILE& source, const SOURCE_PASSES& passes) {
    TEXTFILE file;
    const char* failure = "Cannot open";
    try {
        file.make_open_to_sweep(source.name);
        failure = "Cannot convert";
        file.sweep([&](int, std::string& line) { return passes.convert_line(*this, line, source.masks); });
        failure = "Cannot save to";
        file.close();
    } catch (const FAILURE&) {
        report(std::string(failure) + " \"" + shown(source.name) + "\"\r\n");
        return false;
    }
    return true;
}

void D_ZV::convert_resource_files() {
    string_list files = files_matching(bit_of(masks, resource_mask));
    if (files.empty())
        return;
    const int file_count = static_cast<int>(files.size());
    int last_percentage = -1;
    size_t not_converted = 0;
    for (int i = file_count; i >= 1; --i) {
        const std::string& path = files[i - 1];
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
    if (!save_as_text(path, text_copy) || !rename_classes(path, text_copy, i, file_count, last_percentage))
        return false;
    return save_converted(path, text_copy);
}

// One read of the text copy renames every old class name in it; the progress shows the steps of
// the file's passes as the read goes.
bool D_ZV::rename_classes(const std::string& path, const std::string& text_copy, int i, int file_count,
                          int& last_percentage) {
    TEXTFILE file;
    int step = 1;
    auto show_steps = [&](int64_t done, int64_t size) {
        for (; step <= resource_pass_count && (step - 1) * size <= done * resource_pass_count; ++step) {
            int percentage =
                (file_count - i) * 100 / file_count + (step - 1) * 100 / (file_count * resource_pass_count);
            if (percentage != last_percentage)
                say("\rConverting ZVF files... " + std::to_string(percentage) + "%");
            last_percentage = percentage;
        }
    };
    try {
        file.make_open_to_sweep(text_copy);
        int64_t size = file.size();
        show_steps(0, size);
        file.sweep([&](int, std::string& line) {
            show_steps(file.bytes_read(), size);
            return RESOURCE_TEXT::rename_class(line);
        });
        show_steps(size, size);
        file.close();
    } catch (const FAILURE&) {
        report("Cannot convert \"" + shown(path) + "\"\r\n");
        return false;
    }
    return true;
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
