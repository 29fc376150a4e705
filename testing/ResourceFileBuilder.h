// Writes resource files in tests through zvfileio: a handle of its own, forms of classes, items
// under them, and saving. The handle is closed when the builder goes.
#pragma once

#include "zvfileio/zvfileio.h"

#include <string>

namespace zvtest {

class ResourceFileBuilder {
public:
    explicit ResourceFileBuilder(const char* project_name = "C:\\Projects\\Sample",
                                 int project_type = 0xEFFE);
    ~ResourceFileBuilder();
    ResourceFileBuilder(const ResourceFileBuilder&) = delete;
    ResourceFileBuilder& operator=(const ResourceFileBuilder&) = delete;

    zvbase* Base() const { return base_; }
    stobject* Form(const char* class_name, int id, const char* alias);
    // A new item under owner; value, when given, is its value text.
    stobject* Add(stobject* owner, int tag, int sign, const char* value = nullptr);
    // An ordered action list under owner holding an anchor (sign 150) named name and its kind.
    stobject* AnchoredList(stobject* owner, int sign, const char* name);
    void SaveAs(const std::string& path);

private:
    zvbase* base_;
};

} // namespace zvtest
