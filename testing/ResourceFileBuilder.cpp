// ResourceFileBuilder over the store's exported functions.
#include "ResourceFileBuilder.h"

namespace zvtest {
namespace {

// Passed as the tag of the items made below; 150 and 152 are passed as signs.
constexpr int kOrdered = 1;
constexpr int kString = 11;
constexpr int kInteger = 10;
constexpr int kAnchor = 150;
constexpr int kAnchorKind = 152;

} // namespace

ResourceFileBuilder::ResourceFileBuilder(const char* project_name, int project_type)
    : base_(zvf_new_base(project_name, project_type)) {}

ResourceFileBuilder::~ResourceFileBuilder() {
    zvf_close_base(base_);
}

stobject* ResourceFileBuilder::Form(const char* class_name, int id, const char* alias) {
    return zvf_add_form(base_, class_name, id, alias);
}

stobject* ResourceFileBuilder::Add(stobject* owner, int tag, int sign, const char* value) {
    return zvf_add_property(owner, tag, sign, value);
}

// Makes the list item without a value, then puts two items under it: a string holding the name and
// an integer holding the kind. Both values go in as text, the integer as "1". The list is
// returned, so a caller can add further items under it.
stobject* ResourceFileBuilder::AnchoredList(stobject* owner, int sign, const char* name) {
    stobject* list = Add(owner, kOrdered, sign);
    Add(list, kString, kAnchor, name);
    Add(list, kInteger, kAnchorKind, "1");
    return list;
}

void ResourceFileBuilder::SaveAs(const std::string& path) {
    zvf_saveas_base(base_, path.c_str());
}

} // namespace zvtest
