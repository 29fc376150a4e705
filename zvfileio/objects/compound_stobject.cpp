// Containers: positions, lookups, re-signing and their binary payload (a count, then per child its
// tag byte, its sign and its own payload).
#include "compound_stobject.h"

#include "known_objects.h"
#include "nesting_level.h"
#include "simple_stobject.h"

#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CAbstrFile.h"
#include "zvfileio/streams/CResourceFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Deeper nesting than the store writes is a broken file; it must not exhaust the reader's stack.
thread_local int reading_depth = 0;

[[noreturn]] void Broken(const char* why) {
    throw new mexception(mexception::ReadingFile, -1, mexception::Value::None, why);
}

[[noreturn]] void NestedTooDeep() {
    static const std::string why = "items nested deeper than " + std::to_string(max_nesting) + " levels";
    Broken(why.c_str());
}

// A count no payload can hold fails before room is made for it: every child takes at least its
// tag and its sign.
constexpr std::size_t kSmallestChild = 5;
constexpr std::size_t kLargestReservation = 1 << 16;
// A file read a piece at a time is read this far ahead at most to see how many children it can
// hold; a longer list grows as its children come.
constexpr std::size_t kLookAhead = 64 * 1024;

int ReadCount(int n) {
    if (n < 0)
        Broken("a negative count of children");
    return n;
}

bool IsMark(const stobject& item) {
    return item.sign() == sign_anchor || item.sign() == sign_reference;
}

// A payload that lies whole in memory (a file read at once, a program's resource) is read field
// by field without a stream call per field; what it accepts and refuses is what the stream's
// reads accept and refuse.
class memory_payload {
public:
    memory_payload(CResourceFile& stream, int version) : stream(stream), version(version) {}

    void read_children(compound_stobject& container) {
        nesting_level level(depth, NestedTooDeep);
        int n = ReadCount(read<int>());
        std::size_t claimed = std::min<std::size_t>(static_cast<std::size_t>(n), kLargestReservation);
        container.reserve_children(static_cast<int>(std::min(
            claimed, stream.at_least(std::min(claimed * kSmallestChild, kLookAhead)) / kSmallestChild)));
        for (int i = 0; i < n; ++i) {
            int tag = read<signed char>();
            std::unique_ptr<stobject> child(create_item(tag, 0));
            child->set_sign(read<int>());
            read_value(*child);
            marks += IsMark(*child);
            container.add_read_child(child.release());
        }
    }

    long marks = 0;

private:
    template <class T> T read() {
        T value;
        std::memcpy(&value, stream.take(sizeof value), sizeof value);
        return value;
    }

    void read_value(stobject& item) {
        switch (item.tag()) {
        case tag_integer:
            static_cast<integer_stobject&>(item).take_read_value(read<int>(), version);
            break;
        case tag_string:
            read_string(static_cast<string_stobject&>(item));
            break;
        case tag_boolean:
            static_cast<boolean_stobject&>(item).value = read<signed char>();
            break;
        case tag_character:
            static_cast<character_stobject&>(item).value = read<char>();
            break;
        case tag_double:
            static_cast<double_stobject&>(item).value = read<double>();
            break;
        default:
            read_children(static_cast<compound_stobject&>(item));
        }
    }

    // The store's texts end at their first zero byte, as those read through a stream do.
    void read_string(string_stobject& item) {
        int length = read<int>();
        if (length < 0)
            return;
        const char* text = stream.take(static_cast<std::size_t>(length));
        item.set_value(text, strnlen(text, static_cast<std::size_t>(length)));
    }

    CResourceFile& stream;
    int version;
    // A thread's own variable costs a call per use with some compilers; the payload has its own.
    int depth = 0;
};

// A payload is laid out in pieces of its own and given to the stream a piece at a time: a
// virtual call and a copy for every field cost more than the field. The bytes are those that the
// items' own write_binary give.
class payload_writer {
public:
    // depth: the levels of containers around the one written first.
    payload_writer(CAbstrFile& stream, int depth) : stream(stream), piece(kPieceSize), depth(depth) {}

    void write_children(const compound_stobject& container) {
        nesting_level level(depth, refuse_deeper_nesting);
        put<int>(container.count());
        for (int pos = container.first_position(); pos; pos = container.next_position(pos)) {
            const stobject& child = *container.item_at(pos);
            put<char>(static_cast<char>(child.tag()));
            put<int>(child.sign());
            write_value(child);
        }
    }
    void finish() { pass_on(); }

private:
    static constexpr std::size_t kPieceSize = 64 * 1024;

    template <class T> void put(T value) { append(&value, sizeof value); }

    void append(const void* bytes, std::size_t count) {
        if (count > kPieceSize - used) {
            pass_on();
            if (count > kPieceSize) {
                stream.Write(bytes, count);
                return;
            }
        }
        std::memcpy(piece.data() + used, bytes, count);
        used += count;
    }

    void pass_on() {
        if (used)
            stream.Write(piece.data(), used);
        used = 0;
    }

    void write_value(const stobject& item) {
        switch (item.tag()) {
        case tag_integer:
            put<int>(static_cast<const integer_stobject&>(item).value);
            break;
        case tag_string:
            write_string(static_cast<const string_stobject&>(item).value());
            break;
        case tag_boolean:
            put<char>(static_cast<char>(static_cast<const boolean_stobject&>(item).value));
            break;
        case tag_character:
            put<char>(static_cast<const character_stobject&>(item).value);
            break;
        case tag_double:
            put<double>(static_cast<const double_stobject&>(item).value);
            break;
        default:
            write_children(static_cast<const compound_stobject&>(item));
        }
    }

    // A null text is written as the length -1.
    void write_string(const char* text) {
        if (!text) {
            put<int>(-1);
            return;
        }
        std::size_t length = std::strlen(text);
        put<int>(static_cast<int>(length));
        append(text, length);
    }

    CAbstrFile& stream;
    std::vector<char> piece;
    std::size_t used = 0;
    int depth;
};

} // namespace

void compound_stobject::read_binary(CAbstrFile& file, int version) {
    read_payload(file, version);
}

long compound_stobject::read_payload(CAbstrFile& file, int version) {
    if (auto* memory = dynamic_cast<CResourceFile*>(&file)) {
        memory_payload payload(*memory, version);
        payload.read_children(*this);
        return payload.marks;
    }
    nesting_level level(reading_depth, NestedTooDeep);
    int n = ReadCount(file.ReadInt());
    long marks = 0;
    for (int i = 0; i < n; ++i) {
        int tag = static_cast<signed char>(file.ReadByte());
        std::unique_ptr<stobject> child(create_item(tag, 0));
        child->set_sign(file.ReadInt());
        if (compound_stobject* container = as_compound(child.get()))
            marks += container->read_payload(file, version);
        else
            child->read_binary(file, version);
        marks += IsMark(*child);
        add_read_child(child.release());
    }
    return marks;
}

// A step at a time, so that a path as long as any tree a program builds is followed on any
// thread's stack.
stobject* compound_stobject::walk(const int* path, int n, int step) const {
    if (n <= 0 || step > n)
        return nullptr;
    ZV_REQUIRE(path, "path");
    for (const compound_stobject* container = this;; ++step) {
        stobject* child = container->get(path[step - 1]);
        if (!child || step == n)
            return child;
        container = as_compound(child);
        if (!container)
            return nullptr;
    }
}

void refuse_deeper_nesting() {
    throw new mexception(mexception::NestedTooDeep, max_nesting);
}

void compound_stobject::write_binary(CAbstrFile& file) const {
    write_payload(file, 0);
}

void compound_stobject::write_payload(CAbstrFile& file, int levels_around) const {
    payload_writer writer(file, levels_around);
    writer.write_children(*this);
    writer.finish();
}

// A container is copied empty and its children after it, a container at a time, so that a tree
// of any depth a program built is copied on any thread's stack.
void compound_stobject::clone_children_into(compound_stobject& copy) const {
    std::vector<std::pair<const compound_stobject*, compound_stobject*>> pending{{this, &copy}};
    while (!pending.empty()) {
        auto [source, into] = pending.back();
        pending.pop_back();
        for (int pos = source->first_position(); pos; pos = source->next_position(pos)) {
            const stobject* child = source->item_at(pos);
            const compound_stobject* container = as_compound(child);
            stobject* made = container ? create_item(child->tag(), child->sign()) : child->clone();
            into->add(made);
            if (container)
                pending.emplace_back(container, static_cast<compound_stobject*>(made));
        }
    }
}

void compound_stobject::adopt(compound_stobject* container, stobject* child) {
    ZV_REQUIRE(child, "new_child");
    ZV_REQUIRE(child->parent() == nullptr, "new_child->parent() == NULL");
    ZV_REQUIRE(!dynamic_cast<form_root*>(child), "new_child is no root");
    child->set_parent(container);
}

void compound_stobject::free_children() {
    std::vector<stobject*> pending;
    take_children(pending);
    while (!pending.empty()) {
        stobject* item = pending.back();
        pending.pop_back();
        if (compound_stobject* container = as_compound(item))
            container->take_children(pending);
        delete item;
    }
}

ordered_stobjects::~ordered_stobjects() {
    free_children();
}

// From the last, so that no child moves up.
void ordered_stobjects::take_children(std::vector<stobject*>& taken) {
    for (int pos = contents.size(); pos >= 1; --pos) {
        taken.push_back(contents.item(pos));
        contents.detach(pos);
    }
}

stobject* ordered_stobjects::clone() const {
    auto copy = std::make_unique<ordered_stobjects>(sign());
    clone_children_into(*copy);
    return copy.release();
}

void ordered_stobjects::add(stobject* child) {
    adopt(this, child);
    contents.append(child);
}

void ordered_stobjects::remove(stobject* child) {
    detach(child);
    delete child;
}

void ordered_stobjects::detach(stobject* child) {
    int pos = contents.index_of(child);
    ZV_REQUIRE(pos, "pos");
    contents.detach(pos);
    child->set_parent(nullptr);
}

stobject* ordered_stobjects::get(int sign) const {
    for (int pos = 1; pos <= contents.size(); ++pos)
        if (contents.item(pos)->sign() == sign)
            return contents.item(pos);
    return nullptr;
}

int ordered_stobjects::change_sign(stobject* child, int new_sign) {
    child->set_sign(new_sign);
    return 1;
}

void ordered_stobjects::add_read_child(stobject* child) {
    child->set_parent(this);
    contents.append(child);
}

void ordered_stobjects::insert_at(stobject* child_obj, int pos) {
    ZV_REQUIRE(pos > 0, "pos > 0");
    ZV_REQUIRE(pos <= count() + 1, "pos <= count()+1");
    ZV_REQUIRE(contents.has(child_obj) == false, "contents.has(child_obj)==false");
    adopt(this, child_obj);
    contents.insert(child_obj, pos);
}

void ordered_stobjects::move_to_end(stobject* child, int to_first) {
    ZV_REQUIRE(count() > 0, "count() > 0");
    int pos = contents.index_of(child);
    ZV_REQUIRE(pos, "pos");
    if (to_first && pos > 1)
        contents.move_up(1, pos);
    else if (!to_first && pos < count())
        contents.move_down(pos, count());
}

sorted_stobjects::~sorted_stobjects() {
    free_children();
}

void sorted_stobjects::take_children(std::vector<stobject*>& taken) {
    for (int pos = contents.count(); pos >= 1; --pos) {
        taken.push_back(contents.item(pos));
        contents.detach(pos);
    }
}

stobject* sorted_stobjects::clone() const {
    auto copy = std::make_unique<sorted_stobjects>(sign());
    clone_children_into(*copy);
    return copy.release();
}

void sorted_stobjects::add(stobject* child) {
    adopt(this, child);
    contents.add(child);
}

// The writer gives a sorted container's children in ascending order of their unique signs. Any
// other order is a broken file; refusing it also spares a hostile one an insertion at the front
// for every child.
void sorted_stobjects::add_read_child(stobject* child) {
    int last = contents.count();
    if (last > 0 && child->sign() <= contents.item(last)->sign()) {
        delete child;
        Broken("the children of a sorted container out of sign order, or a sign given twice");
    }
    child->set_parent(this);
    contents.append_last(child);
}

void sorted_stobjects::remove(stobject* child) {
    detach(child);
    delete child;
}

void sorted_stobjects::detach(stobject* child) {
    int pos = contents.position_of(child);
    ZV_REQUIRE(pos > 0, "pos > 0");
    contents.detach(pos);
    child->set_parent(nullptr);
}

stobject* sorted_stobjects::get(int sign) const {
    int pos = contents.search(sign);
    return pos > 0 ? contents.item(pos) : nullptr;
}

int sorted_stobjects::change_sign(stobject* child, int new_sign) {
    if (has_sign(new_sign))
        return 0;
    contents.change_key(child, new_sign);
    return 1;
}

int sorted_stobjects::find_position(const stobject* child) const {
    int pos = contents.search(child->sign());
    return pos > 0 ? pos : 0;
}
