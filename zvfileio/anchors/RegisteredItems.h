// RegisteredItems: the anchors or the references of a resource file, listed by sign and, among
// items of one sign, the most recently registered first. Items are found by identity in constant
// time and listed by position without a shift per registration, so reading, forgetting and
// walking a file of many anchors stays linear.
#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

class stobject;

class RegisteredItems {
public:
    // An item already listed keeps its place: listed twice, it would stay behind once freed.
    void add(stobject* item);
    // False when the item is not listed.
    bool remove(const stobject* item);
    int count() const { return static_cast<int>(places.size()); }
    // The item at 1-based position pos in list order.
    stobject* item(int pos) const;
    // Every item in list order, for a walk during which items are freed.
    std::vector<stobject*> snapshot() const;

private:
    struct Place {
        int sign;
        std::size_t slot;
    };
    // Closes the gaps that removals left.
    void compact() const;

    // Per sign, in order of registration; a removed item leaves a null until the next compaction.
    mutable std::map<int, std::vector<stobject*>> by_sign;
    mutable std::unordered_map<const stobject*, Place> places;
    mutable std::size_t gaps = 0;
};
