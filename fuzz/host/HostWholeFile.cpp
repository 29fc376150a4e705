// read_whole_file and whole_file on the host: a memory file, else the file through the C library.
#include "zvfileio/system/WholeFile.h"

#include "HostResources.h"

#include "zvfileio/exceptions/file_exception.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

std::string ReadFromDisk(const char* path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        throw static_cast<unsigned>(errno);
    std::string bytes;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
        bytes.append(block, got);
    if (std::ferror(file.get()))
        throw new file_exception(file_exception::ReadFailed, errno);
    return bytes;
}

} // namespace

std::string read_whole_file(const char* path) {
    if (const std::string* memory = host_memory_file_at(path))
        return *memory;
    return ReadFromDisk(path);
}

// A memory file is used in place, as a mapped file would be; the handle stays unused.
whole_file::whole_file(const char* path) : handle(nullptr) {
    if (const std::string* memory = host_memory_file_at(path)) {
        begin = memory->data();
        length = memory->size();
        return;
    }
    bytes = ReadFromDisk(path);
    begin = bytes.data();
    length = bytes.size();
}

whole_file::~whole_file() = default;
