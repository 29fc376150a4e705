// The widget library is written through the store. The store numbers new forms from 10001 up,
// while the predefined widgets carry the signs of their kinds: the library is first written as
// text, whose forms take consecutive signs from its "First Form Id", renumbered to start at the
// first kind, and then read back and saved in binary form.
#include "WidgetLibraryWriter.h"

#include "FormLayout.h"
#include "WidgetDefinitions.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char* const LibraryClass = "?";
const char* const FirstFormIdKeyword = "First Form Id";
constexpr int FirstKind = 1;
constexpr int LastKind = 27;

struct Predefined {
    const char* name;
    itemlayout::Rect rect;
};

// Names and initial sizes of the predefined widgets, by kind.
const Predefined PredefinedWidgets[LastKind + 1] = {
    {"", {0, 0, 0, 0}},
    {"Button", {0, 0, 75, 23}},
    {"Label text", {0, 0, 80, 16}},
    {"Groupbox", {0, 0, 150, 100}},
    {"Panel", {0, 0, 150, 100}},
    {"EditInt", {0, 0, 80, 21}},
    {"Trackbar", {0, 0, 120, 30}},
    {"UpDown", {0, 0, 16, 21}},
    {"EditStr", {0, 0, 120, 21}},
    {"Memo", {0, 0, 150, 60}},
    {"Checkbox", {0, 0, 100, 17}},
    {"Radio button", {0, 0, 100, 60}},
    {"TreeView", {0, 0, 150, 120}},
    {"ListBox", {0, 0, 120, 80}},
    {"Combobox", {0, 0, 120, 100}},
    {"ListView", {0, 0, 200, 120}},
    {"Edit", {0, 0, 80, 21}},
    {"Edit", {0, 0, 80, 21}},
    {"ListBox", {0, 0, 120, 80}},
    {"Combobox", {0, 0, 120, 100}},
    {"Tabs", {0, 0, 200, 150}},
    {"Progress", {0, 0, 120, 16}},
    {"Displayable Object", {0, 0, 150, 100}},
    {"Date Time", {0, 0, 120, 21}},
    {"Tabs", {0, 0, 200, 150}},
    {"Splitter", {0, 0, 200, 150}},
    {"Checkbox", {0, 0, 100, 17}},
    {"EnumComboBox", {0, 0, 120, 100}},
};

bool Fail(const char* what, const char* path) {
    std::fprintf(stderr, "zvlibwriter: %s %s\n", what, path);
    return false;
}

bool WriteAsText(const std::string& path) {
    zvbase* base = zvf_new_base("", 0xEFFE);
    for (int kind = FirstKind; kind <= LastKind; ++kind) {
        if (!itemlayout::HasWidgetDefinition(kind))
            return Fail("no definition for a kind of", path.c_str());
        const Predefined& widget = PredefinedWidgets[kind];
        stobject* item = zvf_add_form(base, LibraryClass, kind, widget.name);
        itemlayout::WriteWidgetDefinition(item, kind, widget.rect, widget.name);
    }
    bool written = true;
    try {
        zvf_saveastext_base(base, path.c_str());
    } catch (...) {
        written = Fail("cannot write", path.c_str());
    }
    zvf_close_base(base);
    return written;
}

// The text's forms are numbered from its "First Form Id" on, in their order.
bool NumberFromFirstKind(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const std::string::size_type at = content.find(FirstFormIdKeyword);
    if (!in || at == std::string::npos)
        return Fail("no first form id in", path.c_str());
    const std::string::size_type number = content.find_first_of("0123456789", at);
    const std::string::size_type end = content.find_first_not_of("0123456789", number);
    content.replace(number, end - number, std::to_string(FirstKind));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return out ? true : Fail("cannot rewrite", path.c_str());
}

bool EverySignIsItsKind(zvbase* library) {
    for (int kind = FirstKind; kind <= LastKind; ++kind)
        if (zvf_get_form_sign(library, LibraryClass, kind) != kind ||
            !zvf_get_form(library, LibraryClass, kind))
            return false;
    return true;
}

bool SaveAsBinary(const std::string& textPath, const char* path) {
    zvbase* library = zvf_open_base(textPath.c_str());
    if (!library)
        return Fail("cannot read back", textPath.c_str());
    bool saved = EverySignIsItsKind(library);
    if (!saved)
        Fail("a predefined widget does not carry its kind's sign in", textPath.c_str());
    try {
        if (saved)
            zvf_saveas_base(library, path);
    } catch (...) {
        saved = Fail("cannot write", path);
    }
    zvf_close_base(library);
    return saved;
}

} // namespace

bool WriteWidgetLibrary(const char* path) {
    const std::string textPath = std::string(path) + ".zvt";
    const bool written =
        WriteAsText(textPath) && NumberFromFirstKind(textPath) && SaveAsBinary(textPath, path);
    DeleteFileA(textPath.c_str());
    return written;
}
