// CWriterTextFormFile: writes a whole resource file as text, each nested item three spaces
// deeper, items named through the name files and numbered where a sign has no name. Lines end
// with CR LF; the text is made in memory for the caller, or written to a file as it is made.
#pragma once

#include "CTextFormFile.h"

#include <string>

class CBinFile;
class zvbase;
class stobject;
class compound_stobject;

class CWriterTextFormFile : public CTextFormFile {
public:
    explicit CWriterTextFormFile(const name_file_paths& name_files);

    // The text of base as saved at resource_file (an absolute path, against which a Java
    // project's path is made relative).
    std::string write(const zvbase& base, const std::string& resource_file);
    // The same text written to the file from its start, a piece at a time, so a large project
    // never stands in memory twice.
    void write(const zvbase& base, const std::string& resource_file, CBinFile& file);

private:
    void render(const zvbase& base, const std::string& resource_file);
    // Gives the text made so far to the file, if there is one.
    void pass_on();
    void new_line();
    void keyword_number(keyword word, int number);
    void keyword_text(keyword word, const char* text);
    void write_form(const zvbase& base, int id, int sign, const char* alias);
    void write_items(const compound_stobject& container);
    void write_item(const stobject& item, int container_sign);
    void write_header(const stobject& item, int container_sign);
    void write_value(const stobject& item);
    void write_double(double value);
    void write_character(char value);
    // The text between double quotes, escaped as the version asks.
    void quoted(const char* text);
    void escaped(const char* text, std::size_t length);
    void append_number(long long number);

    std::string out;
    CBinFile* file = nullptr;
    int version = plain_version;
    // Set while writing a plain version when a value cannot stand in it.
    bool needs_escapes = false;
    bool first_line = true;
};
