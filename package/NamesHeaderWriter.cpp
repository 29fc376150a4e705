// zvnamesheader FILE: writes the installed C header zvnames.h, the names of the signs that resource
// files hold, from the same vocabulary as the name files, so that a program can build a form by
// code without the numbers at hand. Run by the build.
#include "PropertyIds.h"
#include "SignNames.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kPreamble =
    "/* The signs of the items of resource files by name, written by the build from the vocabulary\n"
    "   of the name files zv_const and zvlib_const. C and C++.\n"
    "   ZV_TAG_*: the kinds of item (the tag that zvf_create_property and zvf_add_property take).\n"
    "   ZV_KIND_*: widget kinds, the sign of a widget's item under its form's ZV_Children.\n"
    "   ZV_*: properties, events, instructions and bindings; the comment gives the tag their items\n"
    "   always have, or \"any\" where one sign carries items of several tags. */\n"
    "#ifndef ZORVEL_NAMES_H\n"
    "#define ZORVEL_NAMES_H\n";

struct TagName {
    int tag;
    const char* name;
};

const TagName kTags[] = {
    {zvid::OrderedTag, "ORDERED"}, {zvid::SortedTag, "SORTED"},   {zvid::IntegerTag, "INTEGER"},
    {zvid::StringTag, "STRING"},   {zvid::BooleanTag, "BOOLEAN"}, {zvid::CharacterTag, "CHARACTER"},
    {zvid::DoubleTag, "DOUBLE"},
};

std::string TagText(int tag) {
    for (const TagName& entry : kTags)
        if (entry.tag == tag)
            return std::string("ZV_TAG_") + entry.name;
    return "any";
}

void Define(std::ostream& out, const std::string& name, int value, const std::string& comment = {}) {
    out << "#define " << name << std::string(name.size() < 36 ? 36 - name.size() : 1, ' ') << value;
    if (!comment.empty())
        out << " /* " << comment << " */";
    out << "\n";
}

std::string HeaderText() {
    std::ostringstream out;
    out << kPreamble << "\n";
    for (const TagName& entry : kTags)
        Define(out, std::string("ZV_TAG_") + entry.name, entry.tag);
    out << "\n";
    for (const itemlayout::SignName& entry : itemlayout::WidgetNames()) {
        // Tab pages and menu entries stand under Children too, but are no kind: ZV_Entry.
        if (entry.sign != zvid::Entry)
            Define(out, std::string("ZV_KIND_") + entry.name, entry.sign);
    }
    out << "\n";
    for (const itemlayout::SignName& entry : itemlayout::PropertyNames())
        Define(out, std::string("ZV_") + entry.name, entry.sign, TagText(entry.type));
    out << "\n#endif /* ZORVEL_NAMES_H */\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zvnamesheader FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << HeaderText();
    out.close();
    if (out)
        return 0;
    std::fprintf(stderr, "zvnamesheader: cannot write %s\n", argv[1]);
    return 1;
}
