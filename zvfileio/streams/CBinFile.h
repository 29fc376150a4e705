// A stream over a file. It reads ahead and writes behind through a buffer of its own, so the
// store's many small reads and writes cost few system calls; Flush reports a failing write, and a
// stream that is destroyed without one writes what is left and cannot report it.
#pragma once

#include "CAbstrFile.h"

#include <vector>

class CBinFile : public CAbstrFile {
public:
    // Opens an existing file for reading, or creates (truncates) one for writing; not shared.
    // A file that cannot be opened raises the system error code as a plain unsigned number.
    CBinFile(const char* path, int for_reading);
    // Uses an open handle without owning it.
    explicit CBinFile(void* handle);
    ~CBinFile() override;

    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    void Seek(std::size_t position) override;
    int IsEOF() override;

    void Flush();
    // Writes what is pending and ends the file there.
    void EndHere();

private:
    void Refill();
    // Writes the bytes through to the file; a short write is a failure.
    void WriteOut(const char* bytes, std::size_t count);

    void* handle;
    bool owns_handle;
    std::vector<char> pending; // read ahead (from read_pos) or not yet written
    std::size_t read_pos = 0;
    bool writing = false;
};
