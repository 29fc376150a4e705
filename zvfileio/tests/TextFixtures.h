// Resource files built in memory for the text-format tests: a form with widgets, an action
// program with anchors and references, every kind of value at its edges, and several classes;
// and the name files that name their items.
#pragma once

#include "zvfileio/names/NameFilePaths.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/known_objects.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/zvbase.h"

#include "ScratchFolder.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace texttest {

enum Sign {
    Children = 51,
    Actions = 60,
    Color = 76,
    Caption = 100,
    Position = 101,
    Left = 102,
    Top = 103,
    Visible = 104,
    Value = 105,
    Binding = 110,
    Feature = 111,
    Anchor = 150,
    Reference = 151,
    AnchorKind = 152,
    Instruction = 200,
    Kind = 201,
    Weight = 202,
    EndPoint = 203,
    Button = 1,
    Label = 2,
};

constexpr const char kPropertyNames[] = "Children 51 1\r\n"
                                        "Actions 60 1\r\n"
                                        "Color 76 10\r\n"
                                        "Caption 100 11\r\n"
                                        "Position 101 2\r\n"
                                        "Left 102 10\r\n"
                                        "Top 103 10\r\n"
                                        "Visible 104 12\r\n"
                                        "Value 105 0\r\n"
                                        "Binding 110 2\r\n"
                                        "Feature 111 11\r\n"
                                        "Anchor 150 11\r\n"
                                        "Reference 151 11\r\n"
                                        "AnchorKind 152 0\r\n"
                                        "Instruction 200 2\r\n"
                                        "Kind 201 13\r\n"
                                        "Weight 202 14\r\n"
                                        "endpoint 203 10\r\n";
constexpr const char kWidgetNames[] = "Button 1 2\r\nLabel 2 2\r\n";

// The fixture name files in a scratch folder.
inline name_file_paths WriteNameFiles(const zvtest::ScratchFolder& folder) {
    name_file_paths paths{folder.File("zv_const"), folder.File("zvlib_const")};
    std::ofstream(paths.properties, std::ios::binary) << kPropertyNames;
    std::ofstream(paths.widgets, std::ios::binary) << kWidgetNames;
    return paths;
}

inline compound_stobject* Container(compound_stobject* owner, int tag, int sign) {
    stobject* item = create_item(tag, sign);
    owner->add(item);
    return static_cast<compound_stobject*>(item);
}

template <class Item, class V> Item* Simple(compound_stobject* owner, int sign, V value) {
    Item* item = static_cast<Item*>(create_item(Item(0).tag(), sign));
    item->value = value;
    owner->add(item);
    return item;
}

inline void Int(compound_stobject* owner, int sign, int value) {
    Simple<integer_stobject>(owner, sign, value);
}
inline void Bool(compound_stobject* owner, int sign, int value) {
    Simple<boolean_stobject>(owner, sign, value);
}
inline void Char(compound_stobject* owner, int sign, char value) {
    Simple<character_stobject>(owner, sign, value);
}
inline void Double(compound_stobject* owner, int sign, double value) {
    Simple<double_stobject>(owner, sign, value);
}
inline void Str(compound_stobject* owner, int sign, const char* value) {
    auto* item = static_cast<string_stobject*>(create_item(tag_string, sign));
    item->set_value(value);
    owner->add(item);
}

inline std::unique_ptr<zvbase> NewBase(int project_type = zvbase::eiffel_project,
                                       const char* project = "C:\\Projects\\Sample") {
    return std::make_unique<zvbase>(project, project_type);
}

inline void AddButton(compound_stobject* widgets, const char* caption, int left) {
    compound_stobject* button = Container(widgets, tag_sorted, Button);
    Int(button, Color, 0x40000000);
    Str(button, Caption, caption);
    compound_stobject* position = Container(button, tag_sorted, Position);
    Int(position, Left, left);
    Int(position, Top, 20);
    Bool(button, Visible, 1);
    Str(Container(button, tag_sorted, Binding), Feature, "ok_pressed");
    compound_stobject* call = Container(Container(button, tag_ordered, Actions), tag_sorted, Instruction);
    Str(call, Feature, "confirm");
    Char(call, Kind, 'P');
}

// A form with a button, a label and a widget the widget library does not name.
inline std::unique_ptr<zvbase> WidgetForm() {
    auto base = NewBase();
    compound_stobject* form = base->add_form("ACCOUNT", 1, "Main");
    Str(form, Caption, "Account");
    compound_stobject* widgets = Container(form, tag_ordered, Children);
    AddButton(widgets, "OK", 10);
    compound_stobject* label = Container(widgets, tag_sorted, Label);
    Str(label, Caption, "Name:");
    Bool(label, Visible, 0);
    Str(Container(widgets, tag_sorted, 7), Caption, "custom");
    return base;
}

// An anchored action list and a list that refers to it, with items of untyped names.
inline std::unique_ptr<zvbase> ActionProgram() {
    auto base = NewBase();
    compound_stobject* form = base->add_form("ACCOUNT", 2, "Actions");
    compound_stobject* anchored = Container(form, tag_ordered, Actions);
    Str(anchored, Anchor, "Refresh");
    Int(anchored, AnchorKind, 1);
    compound_stobject* call = Container(anchored, tag_sorted, Instruction);
    Str(call, Feature, "refresh");
    Double(call, Weight, 0.5);
    Str(call, Value, "now");
    Int(call, EndPoint, 3);
    compound_stobject* button = Container(Container(form, tag_ordered, Children), tag_sorted, Button);
    compound_stobject* referring = Container(button, tag_ordered, Actions);
    Char(referring, Kind, 'B');
    Str(referring, Reference, "Refresh");
    return base;
}

// Every tag with the values that stress a text format: null and empty strings, quotes,
// backslashes, line breaks and every byte from 1 to 255, long lines, doubles at their edges,
// characters that need escapes, negative and zero signs, and deep nesting.
inline std::unique_ptr<zvbase> EveryValue() {
    auto base = NewBase(zvbase::java_project, "C:\\Projects\\Sample\\src");
    compound_stobject* form = base->add_form("B_VALUES", 1, "say \"hi\"\r\nback\\slash");
    Str(form, 1, nullptr);
    Str(form, 2, "");
    Str(form, 3, "C:\\Program Files\\Zorvel\\");
    Str(form, 4, "line one\r\nline \"two\"\n\ttab");
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    Str(form, 5, bytes.c_str());
    Str(form, 6, std::string(3000, 'x').c_str());
    Str(form, 7, "end of \x1A file");
    compound_stobject* numbers = Container(form, tag_ordered, 8);
    for (int value : {0, -1, 2147483647, -2147483647 - 1})
        Int(numbers, -5, value);
    Int(numbers, 0, 7);
    Bool(numbers, 9, 0);
    Bool(numbers, 9, 1);
    for (double value : {0.0, -0.0, 0.1, -2.5, DBL_MAX, -DBL_MAX, DBL_MIN, 4.9406564584124654e-324,
                         DBL_EPSILON, HUGE_VAL, -HUGE_VAL, 1e21, 123456789.125})
        Double(numbers, 10, value);
    compound_stobject* characters = Container(form, tag_ordered, 11);
    for (int c = 0; c < 256; ++c)
        Char(characters, 12, static_cast<char>(c));
    compound_stobject* deep = form;
    for (int level = 0; level < 40; ++level)
        deep = Container(deep, level % 2 ? tag_ordered : tag_sorted, 20 + level);
    Container(deep, tag_sorted, 99);
    Container(form, tag_sorted, 100000);
    return base;
}

// The fixture with a form larger than a reader holds in memory at once: many lines of widgets, and
// a value longer than all of them together.
inline std::unique_ptr<zvbase> Enlarged(std::unique_ptr<zvbase> base) {
    compound_stobject* form = base->add_form("Z_LARGE", 1, "large");
    compound_stobject* widgets = Container(form, tag_ordered, Children);
    for (int left = 0; left < 1000; ++left)
        AddButton(widgets, ("Button " + std::to_string(left)).c_str(), left);
    Str(form, Caption, std::string(600000, 'w').c_str());
    return base;
}

// Forms of several classes, added in the order that a text file gives them signs.
inline std::unique_ptr<zvbase> SeveralClasses() {
    auto base = NewBase();
    base->custom_data = 0x12345;
    const char* classes[] = {"ALPHA", "BETA", "GAMMA"};
    for (const char* name : classes)
        for (int id : {-3, 1, 2, 40}) {
            compound_stobject* form = base->add_form(name, id, name);
            Str(form, Caption, (std::string(name) + " " + std::to_string(id)).c_str());
            Int(Container(form, tag_ordered, Children), Button, id);
        }
    return base;
}

} // namespace texttest
