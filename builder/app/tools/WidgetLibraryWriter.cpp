// The widget library is written through the store. The store numbers new forms from 10001 up,
// while the predefined widgets carry the signs of their kinds: the library starts as an empty text
// file whose "First Form Id" is renumbered to the first kind and read back, so that the forms then
// added in kind order take their kinds' signs, whatever class and number each is listed under.
#include "WidgetLibraryWriter.h"

#include "FormLayout.h"
#include "WidgetDefinitions.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char* const StaticControls = "?";
// The list view shows an array of any objects, whose features are its columns; the list and combo
// boxes show arrays of strings or of integers, which the forms list names as these classes.
const char* const Arrays = "ARRAY";
const char* const StringArrays = "ARRAY[STRING]";
const char* const IntegerArrays = "ARRAY[INTEGER]";
// An object of the program shown by its own drawing, or as the root of a tree of its nodes.
const char* const DisplayableObjects = "DISPLAYABLE";
const char* const FirstFormIdKeyword = "First Form Id";
constexpr int FirstKind = 1;
constexpr int LastKind = 27;

struct Predefined {
    int kind;
    // The class whose values the widget shows, so that a feature of that type lists it and a
    // drag places it bound, or the static controls for widgets that show no value; the designer
    // places static controls 1 to 8 by their numbers.
    const char* className;
    int number;
    const char* name;
    itemlayout::Rect rect;
};

// In kind order, as the signs are handed out.
const Predefined PredefinedWidgets[] = {
    {zvkind::Button, StaticControls, 1, "Button", {0, 0, 75, 23}},
    {zvkind::Label, StaticControls, 2, "Label text", {0, 0, 80, 16}},
    {zvkind::GroupBox, StaticControls, 3, "Groupbox", {0, 0, 150, 100}},
    {zvkind::Panel, StaticControls, 4, "Panel", {0, 0, 150, 100}},
    {zvkind::EditInt, "INTEGER", 1, "EditInt", {0, 0, 80, 21}},
    {zvkind::Trackbar, "INTEGER", 2, "Trackbar", {0, 0, 120, 30}},
    {zvkind::UpDown, "INTEGER", 3, "UpDown", {0, 0, 16, 21}},
    {zvkind::EditStr, "STRING", 1, "EditStr", {0, 0, 120, 21}},
    {zvkind::Memo, "STRING", 2, "Memo", {0, 0, 150, 60}},
    {zvkind::Checkbox, "BOOLEAN", 1, "Checkbox", {0, 0, 100, 17}},
    {zvkind::RadioButton, "INTEGER", 5, "Radio button", {0, 0, 100, 60}},
    {zvkind::TreeView, DisplayableObjects, 2, "TreeView", {0, 0, 150, 120}},
    {zvkind::Listbox, StringArrays, 1, "ListBox", {0, 0, 120, 80}},
    {zvkind::Combobox, StringArrays, 2, "Combobox", {0, 0, 120, 100}},
    {zvkind::ListView, Arrays, 1, "ListView", {0, 0, 200, 120}},
    {zvkind::EditDouble, "DOUBLE", 1, "Edit", {0, 0, 80, 21}},
    {zvkind::EditReal, "REAL", 1, "Edit", {0, 0, 80, 21}},
    {zvkind::ListboxInt, IntegerArrays, 1, "ListBox", {0, 0, 120, 80}},
    {zvkind::ComboboxInt, IntegerArrays, 2, "Combobox", {0, 0, 120, 100}},
    {zvkind::Tabs, StaticControls, 5, "Tabs", {0, 0, 200, 150}},
    {zvkind::Progress, "INTEGER", 4, "Progress", {0, 0, 120, 16}},
    {zvkind::DisplayableObject, DisplayableObjects, 1, "Displayable Object", {0, 0, 150, 100}},
    {zvkind::DateTime, StaticControls, 6, "Date Time", {0, 0, 120, 21}},
    {zvkind::SubWindow, StaticControls, 15, "Tabs", {0, 0, 200, 150}},
    {zvkind::SplittedArea, StaticControls, 8, "Splitter", {0, 0, 200, 150}},
    {zvkind::SecondCheckbox, StaticControls, 16, "Checkbox", {0, 0, 100, 17}},
    {zvkind::EnumCombobox, StaticControls, 17, "EnumComboBox", {0, 0, 120, 100}},
};

bool Fail(const char* what, const char* path) {
    std::fprintf(stderr, "zvlibwriter: %s %s\n", what, path);
    return false;
}

bool WriteEmptyText(const std::string& path) {
    zvbase* base = zvf_new_base("", 0xEFFE);
    bool written = true;
    try {
        zvf_saveastext_base(base, path.c_str());
    } catch (...) {
        written = Fail("cannot write", path.c_str());
    }
    zvf_close_base(base);
    return written;
}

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
    in.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    return out ? true : Fail("cannot rewrite", path.c_str());
}

bool AddPredefinedWidgets(zvbase* library, const char* path) {
    int kind = FirstKind;
    for (const Predefined& widget : PredefinedWidgets) {
        if (widget.kind != kind++ || !itemlayout::HasWidgetDefinition(widget.kind))
            return Fail("no definition in kind order for a kind of", path);
        stobject* item = zvf_add_form(library, widget.className, widget.number, widget.name);
        if (zvf_get_item_sign(item) != widget.kind)
            return Fail("a predefined widget does not carry its kind's sign in", path);
        itemlayout::WriteWidgetDefinition(item, widget.kind, widget.rect, widget.name);
    }
    return kind == LastKind + 1 ? true : Fail("a kind is missing from", path);
}

bool SaveAsBinary(zvbase* library, const char* path) {
    try {
        zvf_saveas_base(library, path);
    } catch (...) {
        return Fail("cannot write", path);
    }
    return true;
}

bool WriteFromEmptyText(const std::string& textPath, const char* path) {
    zvbase* library = zvf_open_base(textPath.c_str());
    if (!library)
        return Fail("cannot read back", textPath.c_str());
    const bool written = AddPredefinedWidgets(library, path) && SaveAsBinary(library, path);
    zvf_close_base(library);
    return written;
}

} // namespace

bool WriteWidgetLibrary(const char* path) {
    const std::string textPath = std::string(path) + ".zvt";
    const bool written =
        WriteEmptyText(textPath) && NumberFromFirstKind(textPath) && WriteFromEmptyText(textPath, path);
    DeleteFileA(textPath.c_str());
    return written;
}
