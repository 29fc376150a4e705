// A whole file mapped read-only.
#include "dbg_mapped_file.h"

// Opens the mapping, then the view, and stops at the first failure; the destructor releases
// whatever was reached. The size is set only along with a view, and an empty file, which Windows
// cannot map, stays invalid.
dbg_mapped_file::dbg_mapped_file(HANDLE file) {
    if (file == nullptr || file == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0)
        return;
    mapping_ = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping_ == nullptr)
        return;
    data_ = static_cast<const std::uint8_t*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0));
    if (data_ != nullptr)
        size_ = static_cast<std::size_t>(size.QuadPart);
}

dbg_mapped_file::~dbg_mapped_file() {
    if (data_ != nullptr)
        UnmapViewOfFile(data_);
    if (mapping_ != nullptr)
        CloseHandle(mapping_);
}
