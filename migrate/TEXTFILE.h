// Line-indexed access to a text file; replaced lines are kept in memory and written back,
// through a temporary file in the same folder, when the file is closed.
#pragma once

#include "LISTS.h"

#include <cstdint>

class TEXTFILE {
public:
    TEXTFILE() = default;
    TEXTFILE(const TEXTFILE&) = delete;
    TEXTFILE& operator=(const TEXTFILE&) = delete;
    ~TEXTFILE();

    // Both raise a failure when the file cannot be opened.
    void make_open_read(const std::string& name);
    void make_open_read_write(const std::string& name);
    int count() const;
    bool is_open() const { return txtfile != nullptr; }
    std::string item(int i) const;
    void put(const std::string& text, int i);
    // Writes the replaced lines; raises a failure (and leaves the file as it was) when that fails.
    void close();

    bool is_dirty = false;

private:
    struct PUT_COMP {
        int comp; // the line of the file as read, 0 when replaced
        std::string str;
    };

    void open(const std::string& name);
    void read_offsets();
    std::string read_range(int64_t from, int64_t to) const;
    std::string line_bytes(int line) const;
    void write_temporary(const std::string& temporary) const;
    void write_replaced(void* temporary) const;
    void clear();

    std::string name;
    std::vector<int64_t> offset_buffer;
    std::optional<std::vector<PUT_COMP>> put_buffer;
    void* txtfile = nullptr; // the open file's handle
};
