// Lines end at each line feed; a line's text is its bytes without the trailing CR/LF. A replaced
// line keeps the line end that it had in the file, so rewritten files keep their line-end style.
#include "TEXTFILE.h"

#include "FILE_SYSTEM.h"
#include "LONG_PATH.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {
const DWORD chunk_size = 64 * 1024;

void seek(HANDLE file, int64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = offset;
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        throw FAILURE("cannot seek");
}

// Parts of at most 64 KB keep the count within a DWORD. A write that takes fewer bytes than asked
// counts as a failure.
void write_all(HANDLE file, const char* bytes, size_t count) {
    while (count > 0) {
        DWORD part = static_cast<DWORD>(count < chunk_size ? count : chunk_size), written = 0;
        if (!WriteFile(file, bytes, part, &written, nullptr) || written != part)
            throw FAILURE("cannot write");
        bytes += part;
        count -= part;
    }
}

} // namespace

// Replaced lines that were not written by close are lost here.
TEXTFILE::~TEXTFILE() {
    if (txtfile)
        CloseHandle(txtfile);
}

void TEXTFILE::make_open_read(const std::string& file_name) {
    open(file_name, true);
}

// The file itself is only read: its new version is written beside it and put in its place at the
// close. So a read-only file opens, and only a change to it fails, when there is one.
void TEXTFILE::make_open_read_write(const std::string& file_name) {
    open(file_name, true);
}

// Opened as for reading and writing: a read-only file fails only when a line of it is changed.
void TEXTFILE::make_open_to_sweep(const std::string& file_name) {
    open(file_name, false);
}

void TEXTFILE::open(const std::string& file_name, bool with_offsets) {
    if (txtfile)
        CloseHandle(txtfile);
    // Cleared before the new file is opened, so a failed open leaves the object closed and empty.
    // Replacements still pending for the former file are dropped.
    clear();
    // Others may read the file meanwhile but not open it for writing, which keeps the offsets true
    // to its contents.
    HANDLE file = CreateFileW(LONG_PATH::of(file_name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FAILURE("cannot open '" + file_name + "'");
    txtfile = file;
    name = file_name;
    // Until a sweep fills the table, count gives 0 and item fails.
    if (!with_offsets)
        return;
    try {
        read_offsets();
    } catch (const FAILURE&) {
        CloseHandle(txtfile);
        clear();
        throw;
    }
}

// Builds a table with one entry more than there are lines: line n runs from entry n - 1 up to
// entry n. "ab\ncd" gives 0, 3, 5, which is two lines; an empty file gives just 0, which is none.
void TEXTFILE::read_offsets() {
    offset_buffer.assign(1, 0);
    std::string chunk(chunk_size, '\0');
    int64_t position = 0;
    DWORD got = 0;
    do {
        if (!ReadFile(txtfile, &chunk[0], chunk_size, &got, nullptr))
            throw FAILURE("cannot read '" + name + "'");
        for (DWORD i = 0; i < got; ++i)
            if (chunk[i] == '\n')
                offset_buffer.push_back(position + i + 1);
        position += got;
    } while (got > 0);
    // Closes a last line that has no line feed. After a final line feed the end is already in the
    // table, and no empty extra line arises.
    if (offset_buffer.back() != position)
        offset_buffer.push_back(position);
}

void TEXTFILE::sweep(const std::function<bool(int line, std::string& text)>& visit) {
    offset_buffer.assign(1, 0);
    std::vector<std::pair<int, std::string>> changed;
    std::string chunk(chunk_size, '\0'), line;
    auto line_ends = [&](int64_t end) {
        offset_buffer.push_back(end);
        line.erase(line.find_last_not_of("\r\n") + 1);
        int number = static_cast<int>(offset_buffer.size()) - 1;
        if (visit(number, line))
            changed.emplace_back(number, std::move(line));
        // Also resets the string after its text was moved into the changed list.
        line.clear();
    };
    int64_t position = 0;
    seek(txtfile, 0);
    // The position advances only after the body, so inside it stands for the file offset of the
    // chunk's first byte.
    for (DWORD got = 0;; position += got) {
        if (!ReadFile(txtfile, &chunk[0], chunk_size, &got, nullptr))
            throw FAILURE("cannot read '" + name + "'");
        if (got == 0)
            break;
        for (DWORD start = 0; start < got;) {
            const char* end = static_cast<const char*>(std::memchr(&chunk[start], '\n', got - start));
            DWORD stop = end ? static_cast<DWORD>(end - chunk.data()) + 1 : got;
            // Appending joins a line that runs over several chunks; it is handed on only when its
            // line feed turns up.
            line.append(chunk, start, stop - start);
            if (end)
                line_ends(position + stop);
            start = stop;
        }
    }
    if (offset_buffer.back() != position)
        line_ends(position);
    // Putting has to wait for the end, because the first put sizes its buffer from the finished
    // offset table. If a read fails earlier, no line has been changed.
    for (auto& replaced : changed)
        put(replaced.second, replaced.first);
}

int64_t TEXTFILE::size() const {
    LARGE_INTEGER bytes;
    if (!txtfile || !GetFileSizeEx(txtfile, &bytes))
        return 0;
    return bytes.QuadPart;
}

int TEXTFILE::count() const {
    if (put_buffer)
        return static_cast<int>(put_buffer->size());
    return offset_buffer.empty() ? 0 : static_cast<int>(offset_buffer.size()) - 1;
}

// Needs from <= to. It seeks each time, since reads share one file pointer, and treats an early
// end of file as a failure, so the result has the full length asked for.
std::string TEXTFILE::read_range(int64_t from, int64_t to) const {
    std::string bytes(static_cast<size_t>(to - from), '\0');
    seek(txtfile, from);
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD part = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, chunk_size)), got = 0;
        if (!ReadFile(txtfile, &bytes[done], part, &got, nullptr) || got == 0)
            throw FAILURE("cannot read '" + name + "'");
        done += got;
    }
    return bytes;
}

std::string TEXTFILE::line_bytes(int line) const {
    // Lines count from 1, and the last entry of the table is only an end, so the highest valid
    // line is the table size less one.
    if (line < 1 || line >= static_cast<int>(offset_buffer.size()))
        throw FAILURE("no line " + std::to_string(line) + " in '" + name + "'");
    return read_range(offset_buffer[line - 1], offset_buffer[line]);
}

std::string TEXTFILE::item(int i) const {
    if (put_buffer) {
        if (i < 1 || i > count())
            throw FAILURE("no line " + std::to_string(i) + " in '" + name + "'");
        const PUT_COMP& element = (*put_buffer)[i - 1];
        if (element.comp == 0)
            return element.str;
        // An unreplaced entry holds its line number in the file, and the text is read from there.
        i = element.comp;
    }
    std::string text = line_bytes(i);
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

void TEXTFILE::put(const std::string& text, int i) {
    // The first replacement sets up one entry per line, each pointing at its own line of the file,
    // and marks the file dirty so that close rewrites it.
    if (!put_buffer) {
        int lines = count();
        put_buffer.emplace();
        for (int k = 1; k <= lines; ++k)
            put_buffer->push_back({k, ""});
        is_dirty = true;
    }
    if (i < 1 || i > count())
        throw FAILURE("no line " + std::to_string(i) + " in '" + name + "'");
    (*put_buffer)[i - 1] = {0, text};
}

void TEXTFILE::write_replaced(void* temporary) const {
    const std::vector<PUT_COMP>& lines = *put_buffer;
    size_t k = 0;
    while (k < lines.size()) {
        if (lines[k].comp == 0) {
            std::string original = line_bytes(static_cast<int>(k + 1));
            // Takes the old line end over: "x" put for "abc\r\n" is written as "x\r\n". A last
            // line without a line end gets none.
            std::string line = lines[k].str + original.substr(original.find_last_not_of("\r\n") + 1);
            write_all(temporary, line.data(), line.size());
            ++k;
            continue;
        }
        size_t first = k;
        while (k < lines.size() && lines[k].comp != 0)
            ++k;
        for (int64_t from = offset_buffer[first]; from < offset_buffer[k]; from += chunk_size) {
            std::string bytes = read_range(from, std::min<int64_t>(from + chunk_size, offset_buffer[k]));
            write_all(temporary, bytes.data(), bytes.size());
        }
    }
}

void TEXTFILE::close() {
    if (!txtfile)
        return;
    if (!is_dirty) {
        CloseHandle(txtfile);
        clear();
        return;
    }
    // Copied because clear empties the name before the new version is put in place.
    std::string target = name;
    std::string temporary = FILE_SYSTEM::temporary_beside(target);
    try {
        write_temporary(temporary);
    } catch (const FAILURE&) {
        CloseHandle(txtfile);
        clear();
        FILE_SYSTEM::fs().discard(temporary);
        throw;
    }
    // The handle must be closed first, as it was opened without delete sharing and Windows would
    // refuse to replace the file.
    CloseHandle(txtfile);
    clear();
    FILE_SYSTEM::fs().put_in_place(temporary, target);
}

void TEXTFILE::write_temporary(const std::string& temporary) const {
    HANDLE file = CreateFileW(LONG_PATH::of(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw FAILURE("cannot write '" + temporary + "'");
    try {
        write_replaced(file);
    } catch (const FAILURE&) {
        CloseHandle(file);
        throw;
    }
    // A failed close counts as a failed write, so the original is not replaced by a doubtful copy.
    if (!CloseHandle(file))
        throw FAILURE("cannot write '" + temporary + "'");
}

// Only forgets the handle; callers close it beforehand.
void TEXTFILE::clear() {
    txtfile = nullptr;
    name.clear();
    offset_buffer.clear();
    put_buffer.reset();
    is_dirty = false;
}
