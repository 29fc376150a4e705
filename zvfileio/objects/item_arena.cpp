// Bump allocation in growing chunks; each block is preceded by the arena it belongs to.
#include "item_arena.h"

#include <new>

namespace {

constexpr std::size_t kChunkSize = 256 * 1024;
// Touching fresh pages costs more than everything else a read does, so the chunks of a closed file
// are kept, up to this many, for the next file read.
constexpr std::size_t kSpareChunks = 256;
constexpr std::size_t kAlignment = alignof(double) > alignof(void*) ? alignof(double) : alignof(void*);

// Before every block: the arena it came from, or null for the heap.
struct block_header {
    item_arena* arena;
};
static_assert(sizeof(block_header) % kAlignment == 0, "blocks stay aligned after their header");

// The store is used by one thread at a time, as its current resource file is.
item_arena* current_arena = nullptr;

// Kept for the life of the process, as the heap would keep them.
std::vector<char*>& SpareChunks() {
    static auto* spare = new std::vector<char*>;
    return *spare;
}

std::size_t Aligned(std::size_t size) {
    return (size + kAlignment - 1) & ~(kAlignment - 1);
}

} // namespace

item_arena* item_arena::create() {
    return new item_arena;
}

item_arena::~item_arena() {
    std::vector<char*>& spare_chunks = SpareChunks();
    for (char* chunk : chunks) {
        if (spare_chunks.size() < kSpareChunks)
            spare_chunks.push_back(chunk);
        else
            ::operator delete(chunk);
    }
    for (char* block : large_blocks)
        ::operator delete(block);
}

item_arena::reading_scope::reading_scope(item_arena* arena) : previous(current_arena) {
    current_arena = arena;
}

item_arena::reading_scope::~reading_scope() {
    current_arena = previous;
}

void* item_arena::take(std::size_t size) {
    // A block too large for a chunk gets one of its own.
    if (size > kChunkSize / 4) {
        large_blocks.push_back(static_cast<char*>(::operator new(size)));
        return large_blocks.back();
    }
    if (static_cast<std::size_t>(end - next) < size) {
        std::vector<char*>& spare_chunks = SpareChunks();
        if (spare_chunks.empty()) {
            chunks.push_back(static_cast<char*>(::operator new(kChunkSize)));
        } else {
            chunks.push_back(spare_chunks.back());
            spare_chunks.pop_back();
        }
        next = chunks.back();
        end = next + kChunkSize;
    }
    void* block = next;
    next += size;
    return block;
}

void* item_arena::allocate(std::size_t size) {
    std::size_t total = sizeof(block_header) + Aligned(size);
    item_arena* arena = current_arena;
    auto* header = static_cast<block_header*>(arena ? arena->take(total) : ::operator new(total));
    header->arena = arena;
    if (arena)
        ++arena->in_use;
    return header + 1;
}

void item_arena::free(void* block) {
    if (!block)
        return;
    block_header* header = static_cast<block_header*>(block) - 1;
    if (header->arena)
        header->arena->give_back();
    else
        ::operator delete(header);
}
