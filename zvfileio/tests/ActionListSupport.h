// Action lists for the tests of anchors and references: calls, anchored lists and references
// registered with the current resource file, and a short text of a tree to compare whole lists.
#pragma once

#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"

#include <string>

namespace storetest {

constexpr int kAnchorKind = 152;
constexpr int kExpandedReference = 153;
constexpr int kCallback = 93;
constexpr int kFeatureName = 99;
constexpr int kIfInstruction = 159;
constexpr int kCondition = 156;
constexpr int kThen = 160;
constexpr int kElse = 161;

// The text of an item: a call by its feature name, "@A" an anchor, "&A" a reference, "=A" an
// expanded reference, "P" an anchor kind; other items by sign and value, containers with their
// children in [ ] (ordered) or { } (sorted).
inline std::string Describe(stobject* item) {
    int sign = zvf_get_item_sign(item);
    const char* value = zvf_get_simple_item_value(item);
    switch (sign) {
    case kAnchor:
        return std::string("@") + value;
    case kReference:
        return std::string("&") + value;
    case kExpandedReference:
        return std::string("=") + value;
    case kAnchorKind:
        return value;
    }
    if (zvf_get_item_tag(item) != Ordered && zvf_get_item_tag(item) != Sorted)
        return std::to_string(sign) + ":" + (value ? value : "null");
    stobject* name = zvf_get_prop(item, kFeatureName);
    if (sign == kCallback && name && zvf_get_children_count(item) == 1)
        return zvf_get_prop_str(name);
    bool ordered = zvf_get_item_tag(item) == Ordered;
    std::string text = std::to_string(sign) + (ordered ? "[" : "{");
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        text += (pos > 1 ? " " : "") + Describe(zvf_item_by_position(item, pos));
    return text + (ordered ? "]" : "}");
}

// The children of a list, as Describe writes them, separated by blanks.
inline std::string Contents(stobject* list) {
    std::string text;
    for (int pos = zvf_get_first_prop_position(list); pos; pos = zvf_get_next_prop_position(list, pos))
        text += (pos > 1 ? " " : "") + Describe(zvf_item_by_position(list, pos));
    return text;
}

// Writes action lists into a resource file that is current while it lives.
class ActionFile {
public:
    ActionFile() { zvf_set_current_base(file.Base()); }
    ~ActionFile() { zvf_set_current_base(nullptr); }
    ActionFile(const ActionFile&) = delete;
    ActionFile& operator=(const ActionFile&) = delete;

    zvbase* Base() const { return file.Base(); }
    stobject* Form(const char* class_name = "ORDER", int id = 1) { return file.Form(class_name, id, ""); }
    stobject* List(stobject* owner, int sign) { return file.Add(owner, Ordered, sign); }
    // A list under owner that begins with a registered anchor named name and its kind "P".
    stobject* Anchored(stobject* owner, int sign, const char* name) {
        return Anchor(List(owner, sign), name);
    }
    // Makes the empty list an anchored one.
    stobject* Anchor(stobject* list, const char* name) {
        zvf_add_anchor(file.Add(list, Str, kAnchor, name));
        file.Add(list, Str, kAnchorKind, "P");
        return list;
    }
    stobject* Call(stobject* list, const char* feature) {
        stobject* call = file.Add(list, Ordered, kCallback);
        file.Add(call, Str, kFeatureName, feature);
        return call;
    }
    stobject* Reference(stobject* list, const char* name) {
        stobject* reference = file.Add(list, Str, kReference, name);
        zvf_add_reference(reference);
        return reference;
    }
    // An IF instruction at the end of list; its THEN list is returned.
    stobject* If(stobject* list) {
        stobject* instruction = file.Add(list, Sorted, kIfInstruction);
        for (int part : {kCondition, kElse})
            List(instruction, part);
        return List(instruction, kThen);
    }
    void SaveAs(const std::string& path) { file.SaveAs(path); }

private:
    zvtest::ResourceFileBuilder file;
};

// A resource file opened from a path, closed at the end.
struct OpenedFile {
    explicit OpenedFile(const std::string& path) : base(zvf_open_base(path.c_str())) {}
    ~OpenedFile() {
        if (base)
            zvf_close_base(base);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    zvbase* base;
};

} // namespace storetest
