// A stream over a block of moveable, shareable global memory, as the clipboard takes it.
#pragma once

#include "CAbstrFile.h"

class CMemoryFile : public CAbstrFile {
public:
    // A zero-filled growable block of initial_size bytes that grows by initial_size beyond each
    // need. With owns_block 0 the block outlives the stream, so it can go to the clipboard.
    CMemoryFile(std::size_t initial_size, int owns_block);
    // Over an existing block: never grows, never frees the block.
    CMemoryFile(void* block, std::size_t size, std::size_t step);
    ~CMemoryFile() override;

    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    void Seek(std::size_t position) override;
    int IsEOF() override;

    void* Block() const { return block; }
    std::size_t DataSize() const { return data_size; }
    std::size_t BlockSize() const { return block_size; }

private:
    void Grow(std::size_t count);

    char* locked = nullptr;
    void* block = nullptr;
    std::size_t position = 0;
    std::size_t data_size = 0;
    std::size_t block_size = 0;
    std::size_t step = 0;
    bool growable = false;
    bool owns_block = false;
};
