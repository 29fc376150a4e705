// compound_stobject and its two kinds: ordered containers keep their children in the order they
// were added or inserted, sorted containers in ascending order of their unique signs. A container
// owns its children.
#pragma once

#include "stobject.h"

#include "zvfileio/classlib/Array.h"

#include <vector>

class compound_stobject : public stobject {
public:
    virtual void add(stobject* child) = 0;
    // Takes the child out and frees it with everything below it.
    virtual void remove(stobject* child) = 0;
    virtual int count() const = 0;
    bool has_sign(int sign) const { return get(sign) != nullptr; }
    virtual stobject* get(int sign) const = 0;
    stobject* get_sub(const int* path, int n) const { return walk(path, n, 1); }
    // 1 when the child now bears the new sign, 0 when refused.
    virtual int change_sign(stobject* child, int new_sign) = 0;
    int first_position() const { return count() > 0 ? 1 : 0; }
    int next_position(int pos) const { return pos >= 0 && pos < count() ? pos + 1 : 0; }
    virtual stobject* item_at(int pos) const = 0;
    virtual int find_position(const stobject* child) const = 0;
    stobject* walk(const int* path, int n, int step) const;

    void read_binary(CAbstrFile& file, int version) override;
    // Reads the payload as read_binary does; the number of anchors and references among the
    // items read.
    long read_payload(CAbstrFile& file, int version);
    void write_binary(CAbstrFile& file) const override;
    // Writes the payload as write_binary does, for a container held in levels_around others;
    // raises mexception code 10 for one nested deeper than the store reads.
    void write_payload(CAbstrFile& file, int levels_around) const;
    // A child just made by a reader, added last; refuses what a well-formed file never holds.
    virtual void add_read_child(stobject* child) = 0;
    // Room for n children at once, for a reader that knows how many will come.
    virtual void reserve_children(int n) = 0;

protected:
    using stobject::stobject;
    void clone_children_into(compound_stobject& copy) const;
    // Frees the children with everything below them an item at a time, so that a tree of any
    // depth, however it was built, is freed on any thread's stack.
    void free_children();
    // Moves the children to the end of taken without freeing them; the container is then empty.
    virtual void take_children(std::vector<stobject*>& taken) = 0;
    static void adopt(compound_stobject* container, stobject* child);
};

class ordered_stobjects : public compound_stobject {
public:
    explicit ordered_stobjects(int sign = 0) : compound_stobject(sign, tag_ordered) {}
    ~ordered_stobjects() override;

    stobject* clone() const override;
    void add(stobject* child) override;
    void remove(stobject* child) override;
    int count() const override { return contents.size(); }
    stobject* get(int sign) const override;
    int change_sign(stobject* child, int new_sign) override;
    stobject* item_at(int pos) const override { return contents.item(pos); }
    int find_position(const stobject* child) const override { return contents.index_of(child); }

    // Takes the child out without freeing it.
    void detach(stobject* child);
    void insert_at(stobject* child_obj, int pos);
    void move_to_end(stobject* child, int to_first);
    void add_read_child(stobject* child) override;
    void reserve_children(int n) override { contents.reserve(n); }

protected:
    void take_children(std::vector<stobject*>& taken) override;

private:
    Array<stobject> contents{5, 3};
};

class sorted_stobjects : public compound_stobject {
public:
    explicit sorted_stobjects(int sign = 0) : compound_stobject(sign, tag_sorted) {}
    ~sorted_stobjects() override;

    stobject* clone() const override;
    void add(stobject* child) override;
    void remove(stobject* child) override;
    int count() const override { return contents.count(); }
    stobject* get(int sign) const override;
    int change_sign(stobject* child, int new_sign) override;
    stobject* item_at(int pos) const override { return contents.item(pos); }
    int find_position(const stobject* child) const override;

    // Takes the child out without freeing it.
    void detach(stobject* child);
    void add_read_child(stobject* child) override;
    void reserve_children(int n) override { contents.reserve(n); }

protected:
    void take_children(std::vector<stobject*>& taken) override;

private:
    SortedArray<stobject, int> contents{true, 5, 5};
};

// The root of a resource file: its handle owns it, so it never joins a container and is never
// freed on its own.
class form_root : public sorted_stobjects {
public:
    form_root() : sorted_stobjects(0) {}
};

// The container of an item, as the kind of container it is, or null.
inline compound_stobject* as_compound(stobject* item) {
    return item && (item->tag() == tag_ordered || item->tag() == tag_sorted)
               ? static_cast<compound_stobject*>(item)
               : nullptr;
}
inline const compound_stobject* as_compound(const stobject* item) {
    return as_compound(const_cast<stobject*>(item));
}
