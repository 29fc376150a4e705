// CBinFile over the C library's files, for the host build; memory files are read in place.
#include "zvfileio/streams/CBinFile.h"

#include "HostResources.h"

#include "zvfileio/exceptions/file_exception.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

std::FILE* FileOf(void* handle) {
    return static_cast<std::FILE*>(handle);
}

} // namespace

// Memory files are looked up for reading only, so a write goes to the disk even when a memory file
// has that path.
CBinFile::CBinFile(const char* path, int for_reading) : owns_handle(true) {
    const std::string* memory = for_reading ? host_memory_file_at(path) : nullptr;
    if (memory && memory->empty())
        handle = std::fopen("/dev/null", "rb"); // fmemopen refuses an empty buffer
    else if (memory)
        handle = fmemopen(const_cast<char*>(memory->data()), memory->size(), "rb");
    else
        handle = std::fopen(path, for_reading ? "rb" : "wb");
    // A failed open throws the error number itself, while the other methods throw a pointer to a
    // file_exception, so a caller has to catch both kinds.
    if (!handle)
        throw static_cast<unsigned>(errno);
}

// A stream over a handle it was given leaves the closing to whoever opened it.
CBinFile::CBinFile(void* handle) : handle(handle), owns_handle(false) {}

CBinFile::~CBinFile() {
    if (owns_handle)
        std::fclose(FileOf(handle));
}

void CBinFile::Read(void* out, std::size_t count) {
    if (std::fread(out, 1, count, FileOf(handle)) == count)
        return;
    // A short count means either an error or the end of the file, and only the error flag tells
    // them apart.
    if (std::ferror(FileOf(handle)))
        throw new file_exception(file_exception::ReadFailed, errno);
    throw new file_exception(file_exception::PastTheEnd, 0);
}

void CBinFile::Write(const void* data, std::size_t count) {
    writing = true;
    if (std::fwrite(data, 1, count, FileOf(handle)) != count)
        throw new file_exception(file_exception::WriteFailed, errno);
}

void CBinFile::Flush() {
    if (writing && std::fflush(FileOf(handle)) != 0)
        throw new file_exception(file_exception::WriteFailed, errno);
}

void CBinFile::EndHere() {
    // The cut below works on the descriptor, so bytes still in the C library's buffer must go out
    // first, or a later flush would write them after the cut. With the position at 40, a file of
    // 100 bytes keeps its first 40.
    Flush();
    std::FILE* file = FileOf(handle);
    long here = std::ftell(file);
    if (here < 0 || ftruncate(fileno(file), here) != 0)
        throw new file_exception(file_exception::WriteFailed, errno);
}

void CBinFile::Seek(std::size_t position) {
    if (std::fseek(FileOf(handle), static_cast<long>(position), SEEK_SET) != 0)
        throw new file_exception(file_exception::ReadFailed, errno);
}

// The flag is set only once a read has tried to pass the end; reading exactly the last byte leaves
// it clear.
int CBinFile::IsEOF() {
    return std::feof(FileOf(handle)) != 0;
}
