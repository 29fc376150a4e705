// Finding anchors and the names that anchors and references carry, in the lists of a resource
// file.
#pragma once

class stobject;
class zvbase;

// The text of an anchor, a reference or an expanded reference; null for an item of another kind.
const char* name_of(const stobject* item);
bool same_name(const char* a, const char* b);
// The first anchor of base's list with that name, or null.
stobject* anchor_named(const zvbase& base, const char* name);
// The anchor that marks list as an anchored list (its first anchor child), or null.
stobject* anchor_of_list(const stobject* list);
