// A text form line holds a class name in a "Class" line at its start, or as the value of a class
// or type item, named by the name files or, where they are missing, by its sign and tag.
#include "RESOURCE_TEXT.h"

#include "PropertyIds.h"
#include "SignNames.h"

#include <vector>

namespace {
struct CLASS_RENAMING {
    const char* new_name;
    const char* old_name;
};
const CLASS_RENAMING renamings[] = {
    {"DISPLAYABLE", "ZV_DISPLAYABLE"},
    {"ZV_WINDOWS_SYSTEM", "WINDOWS_SYSTEM"},
    {"ZV_BIF_CONST", "BIF_CONST"},
    {"ZV_BITMAP", "BITMAP"},
    {"ZV_CURSOR", "CURSOR"},
    {"ZV_FONT", "FONT"},
    {"ZV_POINT", "POINT"},
    {"ZV_POINT_EX", "POINT_EX"},
    {"ZV_RECT", "RECT"},
    {"ZV_WAPI_SERVER", "WAPI_SERVER"},
    {"ZV_RUNTIME", "ZORVEL_RUNTIME"},
    {"ZV_O_GROUP", "DISPLAYABLE_GROUP"},
    {"ZV_O_OBJECT", "DISPLAYABLE_OBJECT"},
    {"ZV_O_WIDGET", "DISPLAYABLE_WIDGET"},
    {"ZV_DND_IMAGE", "DRAG_N_DROP_IMAGE"},
    {"ZV_DND_OPERATION", "DRAG_N_DROP_OPERATION"},
    {"ZV_DND_SERVER", "DRAG_N_DROP_SERVER"},
    {"ZV_DND_SYSTEM", "DRAG_N_DROP_SYSTEM"},
    {"ZV_DND_TARGET", "DRAG_N_DROP_TARGET"},
};

const char* name_of(int sign) {
    for (const itemlayout::SignName& entry : itemlayout::PropertyNames())
        if (entry.sign == sign)
            return entry.name;
    return "";
}

// What stands before the quoted value of a class or type item, indented: its name, with the
// type word that the text gives when the tag is not the name's own, or its sign and tag.
std::vector<std::string> item_heads() {
    std::vector<std::string> heads;
    for (int sign : {zvid::ClassName, zvid::Signature}) {
        std::string name = name_of(sign);
        heads.push_back(name + " = \"");
        heads.push_back("<string> " + name + " = \"");
        heads.push_back("Unknown signature (" + std::to_string(sign) + "; " +
                        std::to_string(zvid::StringTag) + ") = \"");
    }
    return heads;
}

// The position of the quoted value in line after head at start, or 0.
size_t value_after(const std::string& line, size_t start, const std::string& head) {
    bool quoted = line.size() > start + head.size() && line.back() == '"';
    return quoted && line.compare(start, head.size(), head) == 0 ? start + head.size() : 0;
}

// The new name of an old run-time class, or none.
const char* new_class_name(const std::string& old_name) {
    for (const CLASS_RENAMING& renaming : renamings)
        if (old_name == renaming.old_name)
            return renaming.new_name;
    return nullptr;
}

size_t class_value_start(const std::string& line) {
    if (size_t value = value_after(line, 0, "Class \""))
        return value;
    static const std::vector<std::string> heads = item_heads();
    size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    for (const std::string& head : heads)
        if (size_t value = value_after(line, start, head))
            return value;
    return 0;
}
} // namespace

bool RESOURCE_TEXT::rename_class(std::string& line) {
    size_t value = class_value_start(line);
    if (value == 0)
        return false;
    const char* new_name = new_class_name(line.substr(value, line.size() - value - 1));
    if (!new_name)
        return false;
    line.replace(value, line.size() - value - 1, new_name);
    return true;
}
