// CReaderTextFormFile: reads a text resource file, whole and in binary mode, line by line. A
// file that is not what a writer of the format produces (a missing keyword or alias, an unknown
// name or type word, a bad escape, a container left open, a number or a nesting the store cannot
// hold) fails the read with mexception code 9 whose value is the line's number and whose message
// says what stopped it there, and leaves the handle it was read for as it was.
#pragma once

#include "CTextFormFile.h"

#include <memory>
#include <string>
#include <vector>

#include "zvfileio/objects/stobject.h"
#include "zvfileio/system/FileWindow.h"

class zvbase;
class compound_stobject;
class sorted_stobjects;

// The UTF-8 byte-order mark that an editor may put before a text file's header.
constexpr std::size_t text_byte_order_mark_length = 3;
// begin, or the byte after a byte-order mark that [begin, end) starts with.
const char* past_text_byte_order_mark(const char* begin, const char* end);

class CReaderTextFormFile : public CTextFormFile {
public:
    // Reads the file at path; a file that cannot be opened raises the system error code.
    CReaderTextFormFile(const char* path, const name_file_paths& name_files);
    // Reads the file through a window the caller opened, from the first byte the window holds on.
    CReaderTextFormFile(file_window& window, const name_file_paths& name_files);
    ~CReaderTextFormFile() override;

    // Fills a new handle: the header fields, then the classes and forms with signs from the
    // file's first form id on. resource_file is the absolute path, against which a Java
    // project's path is resolved. The number of anchors and references read.
    long read_into(zvbase& base, const std::string& resource_file);
    // Adds the file's classes and forms to an open handle, with signs from its next form sign
    // on, and takes the file's version word; the rest of the handle stays.
    void append_to(zvbase& base);

private:
    struct read_form;

    // From the window's first byte, past a byte-order mark.
    void start_reading();

    bool next_line();
    // Reads on past the bytes in memory, keeping those from next on; false at the file's end.
    bool read_on();
    bool line_starts_with(keyword word) const;
    bool expect(keyword word);
    void require(keyword word);
    // Fails the read at the current line; why says what stopped it there.
    [[noreturn]] void broken(const std::string& why) const;
    std::string word_here() const;
    std::string where_expected(const char* expected) const;

    int read_number(bool with_minus = true);
    double read_double();
    // The text after the line's next double quote: in the file's bytes, or in scratch when it
    // held escapes, until the next text is read. False when the line holds no double quote.
    bool read_text(const char*& text, std::size_t& length);
    std::string read_required_text();
    int read_boolean();
    char read_character();
    char read_escape();

    void read_text_version();
    void read_classes(int first_sign);
    void read_class(int& next_sign);
    void read_items(compound_stobject& container, int depth);
    // The next item of the container's body, or null at its end line.
    stobject* read_item(int container_sign, int depth);
    int read_header_tag(int container_sign, int& sign);
    void read_value(stobject& item, int depth);
    // Puts the forms read into the handle, refusing a form that the handle or the file already
    // has; the handle is untouched when it refuses.
    std::vector<stobject*> commit(zvbase& base);

    std::unique_ptr<file_window> own_window; // when the reader opened the file itself
    file_window* window;
    const char* next = nullptr; // the start of the next line
    const char* end = nullptr;
    const char* cursor = nullptr; // in the current line
    const char* line_end = nullptr;
    const char* line_begin = nullptr; // the current line's first byte
    const char* line_start = nullptr; // past the current line's indentation
    bool next_at_end = false;         // no line is left
    int line_number = 0;
    int text_version = plain_version;
    int version_word = 0;
    long marks = 0; // anchors and references read
    std::vector<read_form> forms;
    std::string scratch; // the text being read, when escapes stand in it
    // The children read so far of the containers being read, the innermost's last.
    struct pending_child {
        std::unique_ptr<stobject> item;
        int line;
    };
    std::vector<pending_child> pending;
};
