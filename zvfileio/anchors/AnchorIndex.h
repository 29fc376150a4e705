// AnchorIndex: the anchors of a resource file by name, the first in list order for each name, as
// they stand when it is made. A pass that follows many references by name builds one, so it pays
// for the anchor list once instead of once per reference; it holds while no anchor is added,
// freed or renamed.
#pragma once

#include <string>
#include <unordered_map>

class stobject;
class zvbase;

class AnchorIndex {
public:
    explicit AnchorIndex(const zvbase& base);
    // The anchor that a reference with this text names, or null.
    stobject* named(const char* name) const;

private:
    std::unordered_map<std::string, stobject*> first_by_name;
};
