// read_whole_file and read_only_file on the host: a memory file, else the file through the C
// library.
#include "zvfileio/system/WholeFile.h"

#include "HostResources.h"

#include "zvfileio/exceptions/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A memory file is given in short pieces, so its readers meet the end of what they hold often.
constexpr std::size_t kMemoryPiece = 97;

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Throws the bare error number when the open fails, but ReadFromDisk reports a failed read as a
// file_exception pointer.
FilePointer OpenOnDisk(const char* path) {
    FilePointer file(std::fopen(path, "rb"), std::fclose);
    if (!file)
        throw static_cast<unsigned>(errno);
    return file;
}

std::size_t ReadFromDisk(std::FILE* file, char* into, std::size_t count) {
    std::size_t got = std::fread(into, 1, count, file);
    if (std::ferror(file))
        throw new file_exception(file_exception::ReadFailed, errno);
    return got;
}

// A non-null memory selects the memory file, and then disk stays empty. The bytes are borrowed
// from the table of memory files, so that entry must not be removed or replaced while the file is
// open.
struct HostFile {
    const std::string* memory = nullptr;
    std::size_t at = 0;
    FilePointer disk{nullptr, std::fclose};
};

} // namespace

std::string read_whole_file(const char* path) {
    if (const std::string* memory = host_memory_file_at(path))
        return *memory;
    FilePointer file = OpenOnDisk(path);
    std::string bytes;
    char block[65536];
    // A count of zero means the end of the file and stops the loop; a read error leaves it by the
    // exception.
    while (std::size_t got = ReadFromDisk(file.get(), block, sizeof block))
        bytes.append(block, got);
    return bytes;
}

read_only_file::read_only_file(const char* path) {
    // The unique_ptr frees the state if OpenOnDisk throws; after release the destructor is what
    // deletes it.
    auto file = std::make_unique<HostFile>();
    file->memory = host_memory_file_at(path);
    if (!file->memory)
        file->disk = OpenOnDisk(path);
    handle = file.release();
}

read_only_file::~read_only_file() {
    delete static_cast<HostFile*>(handle);
}

std::size_t read_only_file::read_some(char* into, std::size_t count) {
    auto* file = static_cast<HostFile*>(handle);
    if (!file->memory)
        return ReadFromDisk(file->disk.get(), into, count);
    // The smallest of the request, the piece limit and the rest wins, so a caller must loop until
    // it gets 0. A file of 250 bytes read with a count of 200 comes as 97, 97, 56 and then 0. The
    // position never passes the size, so the subtraction cannot wrap.
    std::size_t got = std::min({count, kMemoryPiece, file->memory->size() - file->at});
    std::memcpy(into, file->memory->data() + file->at, got);
    file->at += got;
    return got;
}
