// item_arena: the memory of everything a reader makes for one resource file (its items, their
// child lists and their texts), taken in chunks and given back when the file's handle is closed
// and the last of its items is freed. A heap call per item costs more than the
// whole rest of reading one under the systems this store runs on.
//
// Freeing a block never needs to know where it was made: the arena a block came from is found by
// where it lies (a block in no arena's memory is the heap's), so an item that a caller took out of
// a file keeps its memory, and the file's memory, alive for as long as the caller keeps it. Blocks
// carry nothing but what was asked for: a project holds some two million of them.
#pragma once
#include <cstddef>
#include <vector>

class item_arena {
public:
    // A new arena, held by its creator until release.
    static item_arena* create();
    // The creator lets go; the memory goes once no block of it is in use.
    void release() { give_back(); }

    // While a scope lives, the store's blocks come from its arena.
    class reading_scope {
    public:
        explicit reading_scope(item_arena* arena);
        ~reading_scope();
        reading_scope(const reading_scope&) = delete;
        reading_scope& operator=(const reading_scope&) = delete;

    private:
        item_arena* previous;
    };

    // A block of at least size bytes, aligned for any item, from the arena of the current reading
    // scope or else from the heap.
    static void* allocate(std::size_t size);
    // Frees a block of allocate, wherever it came from; null is ignored.
    static void free(void* block);

    ~item_arena();
    item_arena(const item_arena&) = delete;
    item_arena& operator=(const item_arena&) = delete;

private:
    item_arena() = default;
    void* take(std::size_t size);
    // The arena whose memory holds the block, or null for a block of the heap.
    static item_arena* owner_of(const void* block);
    void give_back() {
        if (--in_use == 0)
            delete this;
    }
    std::vector<char*> chunks;
    std::vector<char*> large_blocks;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t in_use = 1; // blocks handed out, and the creator
};

// Holds an arena for a handle and lets go of it when the handle goes.
class arena_holder {
public:
    arena_holder() : arena(item_arena::create()) {}
    ~arena_holder() { arena->release(); }
    arena_holder(const arena_holder&) = delete;
    arena_holder& operator=(const arena_holder&) = delete;
    item_arena* get() const { return arena; }

private:
    item_arena* arena;
};
