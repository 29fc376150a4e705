// A whole file mapped read-only: the line reader looks at executables through this view.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class dbg_mapped_file {
public:
    // Maps the file behind an open handle; the handle stays the caller's.
    explicit dbg_mapped_file(HANDLE file);
    dbg_mapped_file(const dbg_mapped_file&) = delete;
    dbg_mapped_file& operator=(const dbg_mapped_file&) = delete;
    ~dbg_mapped_file();

    bool valid() const { return data_ != nullptr; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    HANDLE mapping_ = nullptr;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};
