// The registry of anchors or references, by sign and then most recent first.
#include "RegisteredItems.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/objects/stobject.h"

void RegisteredItems::add(stobject* item) {
    std::vector<stobject*>& items = by_sign[item->sign()];
    if (places.emplace(item, Place{item->sign(), items.size()}).second)
        items.push_back(item);
}

bool RegisteredItems::remove(const stobject* item) {
    auto found = places.find(item);
    if (found == places.end())
        return false;
    by_sign[found->second.sign][found->second.slot] = nullptr;
    places.erase(found);
    // A handle that registers and frees items for a long time without listing them would
    // otherwise hold a gap for each.
    if (++gaps > places.size())
        compact();
    return true;
}

stobject* RegisteredItems::item(int pos) const {
    ZV_REQUIRE(pos >= 1 && pos <= count(), "(index >= 1) && (index <= _size)");
    compact();
    std::size_t left = static_cast<std::size_t>(pos);
    for (const auto& [sign, items] : by_sign) {
        if (left <= items.size())
            return items[items.size() - left];
        left -= items.size();
    }
    return nullptr;
}

std::vector<stobject*> RegisteredItems::snapshot() const {
    compact();
    std::vector<stobject*> listed;
    listed.reserve(places.size());
    for (const auto& [sign, items] : by_sign)
        listed.insert(listed.end(), items.rbegin(), items.rend());
    return listed;
}

void RegisteredItems::compact() const {
    if (gaps == 0)
        return;
    for (auto& [sign, items] : by_sign) {
        std::size_t kept = 0;
        for (stobject* item : items)
            if (item) {
                places[item].slot = kept;
                items[kept++] = item;
            }
        items.resize(kept);
    }
    gaps = 0;
}
