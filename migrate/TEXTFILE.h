// Line-indexed access to a text file; replaced lines are kept in memory and written back,
// through a temporary file in the same folder, when the file is closed.
#pragma once

#include "LISTS.h"

#include <cstdint>
#include <functional>

class TEXTFILE {
public:
    TEXTFILE() = default;
    TEXTFILE(const TEXTFILE&) = delete;
    TEXTFILE& operator=(const TEXTFILE&) = delete;
    ~TEXTFILE();

    // Both raise a failure when the file cannot be opened.
    void make_open_read(const std::string& name);
    void make_open_read_write(const std::string& name);
    // Opens the file for one sweep (below), which builds the offset table as it reads.
    void make_open_to_sweep(const std::string& name);
    // Reads the file once from its start and gives each line's number and text to visit, which
    // gives true when it changed the text; the changed lines are put once the whole file is read.
    // Only the line at hand and the changed lines are held. Raises a failure when a read fails.
    void sweep(const std::function<bool(int line, std::string& text)>& visit);
    // How far a sweep has read (the end of the line at hand) of how many bytes.
    int64_t bytes_read() const { return offset_buffer.empty() ? 0 : offset_buffer.back(); }
    int64_t size() const;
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

    void open(const std::string& name, bool with_offsets);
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
