// CWriterTextFormFile: writes a whole resource file as text, each nested item three spaces
// deeper, items named through the name files and numbered where a sign has no name. Lines end
// with CR LF; the text is made in memory for the caller, or written to a file as it is made.
#pragma once

#include "CTextFormFile.h"

#include <cstring>
#include <memory>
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

    // The text made so far. Most pieces are a few bytes, and the C library's copy is a call into
    // another module for each (the most frequent work of a save), so short pieces are copied here.
    class text_buffer {
    public:
        template <std::size_t N> text_buffer& operator+=(const char (&text)[N]) {
            append(text, N - 1);
            return *this;
        }
        text_buffer& operator+=(char c) {
            if (used == room)
                grow(1);
            bytes[used++] = c;
            return *this;
        }
        void append(const char* text, std::size_t length) {
            if (room - used < length)
                grow(length);
            char* to = bytes.get() + used;
            if (length > kShortPiece)
                std::memcpy(to, text, length);
            else
                for (std::size_t i = 0; i < length; ++i)
                    to[i] = text[i];
            used += length;
        }
        void append_text(const char* text) { append(text, std::strlen(text)); }
        void fill(std::size_t count, char c);
        void reserve(std::size_t bytes_wanted);
        const char* data() const { return bytes.get(); }
        std::size_t size() const { return used; }
        void clear() { used = 0; }
        std::string take();

    private:
        static constexpr std::size_t kShortPiece = 32;
        void grow(std::size_t more);
        std::unique_ptr<char[]> bytes;
        std::size_t used = 0;
        std::size_t room = 0;
    };

    void keyword_word(keyword word);

    text_buffer out;
    CBinFile* file = nullptr;
    int version = plain_version;
    int nesting = 1; // the levels of containers around the one written, the root among them
    // Set while writing a plain version when a value cannot stand in it.
    bool needs_escapes = false;
    bool first_line = true;
};
