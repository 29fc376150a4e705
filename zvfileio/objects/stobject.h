// stobject: an item of the resource store's tree. Every item has a sign (what it stands for: a
// property id, a widget kind, a form's key), a tag (its value type, fixed at creation) and the
// container that holds it, if any.
#pragma once

#include "item_arena.h"
#include "zvfileio/classlib/SortedArray.h"

#include <cstdint>

class CAbstrFile;
class compound_stobject;

enum stobject_tag {
    tag_ordered = 1,
    tag_sorted = 2,
    tag_integer = 10,
    tag_string = 11,
    tag_boolean = 12,
    tag_character = 13,
    tag_double = 14,
};

// Signs the store itself interprets.
enum stobject_sign {
    sign_children = 51,
    sign_color = 76,
    sign_anchor = 150,
    sign_reference = 151,
    sign_anchor_kind = 152,        // the item after an anchor in its list
    sign_expanded_reference = 153, // stands in a copy where a reference to a nested anchor stood
};

class stobject;

// Child lists live with their items, in the arena of the file that was read or on the heap.
template <> struct array_storage<stobject> {
    static stobject** allocate(int capacity) {
        auto** slots = static_cast<stobject**>(item_arena::allocate(sizeof(stobject*) * capacity));
        std::fill(slots, slots + capacity, nullptr);
        return slots;
    }
    static void free(stobject** slots) { item_arena::free(slots); }
};

class stobject {
public:
    virtual ~stobject() = default;
    static void* operator new(std::size_t size) { return item_arena::allocate(size); }
    static void operator delete(void* block) { item_arena::free(block); }
    stobject(const stobject&) = delete;
    stobject& operator=(const stobject&) = delete;

    // A deep copy with the same sign, tag and value, in no container.
    virtual stobject* clone() const = 0;
    // Fills the item's payload (never its sign or tag) from the stream.
    virtual void read_binary(CAbstrFile& file, int version) = 0;
    virtual void write_binary(CAbstrFile& file) const = 0;

    compound_stobject* parent() const { return parent_; }
    int sign() const { return sign_; }
    int tag() const { return tag_; }

    // Containers keep their children's parents and order; nothing else calls these.
    void set_parent(compound_stobject* parent) { parent_ = parent; }
    void set_sign(int sign) { sign_ = sign; }

protected:
    stobject(int sign, int tag) : sign_(sign), tag_(static_cast<std::int16_t>(tag)) {}

private:
    compound_stobject* parent_ = nullptr;
    int sign_;
    std::int16_t tag_;

protected:
    // Whether a simple item was asked for its value as text and keeps a buffer for it; it lies
    // here, where the record has room, so the simple items need no room of their own for it.
    bool keeps_text = false;
};

template <> struct sort_key<stobject, int> {
    static int get(const stobject& item) { return item.sign(); }
    static void set(stobject& item, int sign) { item.set_sign(sign); }
};

// The resource version of a version word: its low 16 bits.
inline int resource_version(int version_word) {
    return version_word & 0xFFFF;
}
