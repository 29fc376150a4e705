// CMemoryFile over GlobalAlloc blocks. The data size is kept one byte past the last write, as the
// clipboard blocks made by earlier versions are.
#include "CMemoryFile.h"

#include "zvfileio/exceptions/file_exception.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

// Zero filling makes the extra byte that data_size counts after the last write read as zero in a
// fresh block.
constexpr UINT kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

HGLOBAL AllocateBlock(std::size_t size) {
    HGLOBAL block = GlobalAlloc(kBlockFlags, size);
    if (!block)
        throw new file_exception(file_exception::NoMemory, static_cast<int>(GetLastError()));
    return block;
}

char* LockBlock(HGLOBAL block) {
    void* locked = GlobalLock(block);
    if (!locked)
        throw new file_exception(file_exception::NoMemory, static_cast<int>(GetLastError()));
    return static_cast<char*>(locked);
}

} // namespace

CMemoryFile::CMemoryFile(std::size_t initial_size, int owns)
    : block_size(initial_size), step(initial_size), growable(true), owns_block(owns != 0) {
    block = AllocateBlock(initial_size);
    try {
        locked = LockBlock(block);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the block has to be freed
        // here.
        GlobalFree(block);
        throw;
    }
}

CMemoryFile::CMemoryFile(void* existing, std::size_t size, std::size_t growth)
    : block(existing), data_size(size), block_size(size), step(growth) {
    locked = LockBlock(block);
}

CMemoryFile::~CMemoryFile() {
    GlobalUnlock(block);
    if (owns_block)
        GlobalFree(block);
}

void CMemoryFile::Read(void* out, std::size_t count) {
    if (position > data_size || count > data_size - position)
        throw new file_exception(file_exception::PastTheEnd, 0);
    std::memcpy(out, locked + position, count);
    position += count;
}

void CMemoryFile::Write(const void* data, std::size_t count) {
    // Reaching block_size already grows the block, because data_size counts one byte more than was
    // written. In a block created with 16 bytes, 5 bytes at position 10 fit and make data_size 16,
    // while 6 bytes grow it to 16 + 6 + 16 = 38.
    if (position + count >= block_size)
        Grow(count);
    std::memcpy(locked + position, data, count);
    position += count;
    data_size = std::max(data_size, position + 1);
}

void CMemoryFile::Grow(std::size_t count) {
    if (!growable)
        throw new file_exception(file_exception::PastTheEnd, static_cast<int>(GetLastError()));
    std::size_t new_size = block_size + count + step;
    HGLOBAL grown = AllocateBlock(new_size);
    char* grown_locked;
    try {
        grown_locked = LockBlock(grown);
    } catch (...) {
        GlobalFree(grown);
        throw;
    }
    // The old block is freed only once the new one is locked and filled, so a failed allocation
    // leaves the stream as it was. A handle taken from Block() earlier is stale after this.
    std::memcpy(grown_locked, locked, std::min(data_size, block_size));
    GlobalUnlock(block);
    GlobalFree(block);
    block = grown;
    locked = grown_locked;
    block_size = new_size;
}

void CMemoryFile::Seek(std::size_t to) {
    // An empty stream refuses even position 0. After 5 bytes written from the start data_size is
    // 6, so 5 is the last position allowed.
    if (to >= data_size)
        throw new file_exception(file_exception::PastTheEnd, 0);
    position = to;
}

int CMemoryFile::IsEOF() {
    return position >= data_size;
}
