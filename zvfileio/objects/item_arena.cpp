// Bump allocation in growing chunks; the arena of a block is found from the ranges the arenas
// hold.
#include "item_arena.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <new>

namespace {

constexpr std::size_t kChunkSize = 256 * 1024;
// Touching fresh pages costs more than everything else a read does, so the chunks of a closed file
// are kept, up to this many, for the next file read.
constexpr std::size_t kSpareChunks = 256;
constexpr std::size_t kAlignment = alignof(double) > alignof(void*) ? alignof(double) : alignof(void*);

// The store is used by one thread at a time, as its current resource file is.
item_arena* current_arena = nullptr;

// Every chunk and large block that an arena holds, by its first byte.
struct held_range {
    const char* end;
    item_arena* arena;
};
std::map<const char*, held_range>& HeldRanges() {
    static auto* ranges = new std::map<const char*, held_range>;
    return *ranges;
}

// Blocks are freed about in the order they were made, so the range of the last lookup mostly
// holds the next one too.
struct {
    const char* begin = nullptr;
    const char* end = nullptr;
    item_arena* arena = nullptr;
} last_found;

void Hold(const char* begin, std::size_t size, item_arena* arena) {
    HeldRanges()[begin] = {begin + size, arena};
}

void LetGo(const char* begin) {
    HeldRanges().erase(begin);
    last_found = {};
}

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
        LetGo(chunk);
        if (spare_chunks.size() < kSpareChunks)
            spare_chunks.push_back(chunk);
        else
            ::operator delete(chunk);
    }
    for (char* block : large_blocks) {
        LetGo(block);
        ::operator delete(block);
    }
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
        Hold(large_blocks.back(), size, this);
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
        Hold(next, kChunkSize, this);
    }
    void* block = next;
    next += size;
    return block;
}

item_arena* item_arena::owner_of(const void* block) {
    const char* at = static_cast<const char*>(block);
    if (at >= last_found.begin && at < last_found.end)
        return last_found.arena;
    std::map<const char*, held_range>& ranges = HeldRanges();
    auto after = ranges.upper_bound(at);
    if (after == ranges.begin())
        return nullptr;
    auto range = std::prev(after);
    if (at >= range->second.end)
        return nullptr;
    last_found = {range->first, range->second.end, range->second.arena};
    return range->second.arena;
}

void* item_arena::allocate(std::size_t size) {
    item_arena* arena = current_arena;
    if (!arena)
        return ::operator new(size);
    ++arena->in_use;
    // Every block takes room, so none lies just past its chunk.
    return arena->take(Aligned(std::max<std::size_t>(size, 1)));
}

void item_arena::free(void* block) {
    if (!block)
        return;
    if (item_arena* arena = owner_of(block))
        arena->give_back();
    else
        ::operator delete(block);
}
