// The new-form item and the other fixed shapes of form and widget items.
#include "FormLayout.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>

using namespace zvid;

namespace itemlayout {
namespace {

// Writes the item trees of forms and widgets: rectangle, window settings, event lists, literals,
// the display call and boolean column formats. WriteNewForm calls the smaller writers one after
// the other, and captions, the call's argument and boolean formats share AppendLiteral. WriteRect
// and CompleteBooleanFormat look for what is already there and can run again on the same item. The
// Add functions, WriteWindow and WriteEventLists add without looking, so they expect an owner that
// doesn't have these items yet.
constexpr int kNewFormStyle = 0x14CF0000; // visible, clip siblings, caption, system menu, sizing, min/max

void AddEmptyLists(stobject* category, std::initializer_list<int> events) {
    for (int event : events)
        zvf_add_property(category, OrderedTag, event, nullptr);
}

} // namespace

stobject* AddInt(stobject* owner, int sign, int value) {
    stobject* item = zvf_add_property(owner, IntegerTag, sign, nullptr);
    zvf_set_prop_int(item, value);
    return item;
}

stobject* AddString(stobject* owner, int sign, const char* text) {
    stobject* item = zvf_add_property(owner, StringTag, sign, nullptr);
    zvf_set_prop_str(item, text);
    return item;
}

stobject* AddChar(stobject* owner, int sign, char value) {
    stobject* item = zvf_add_property(owner, CharacterTag, sign, nullptr);
    zvf_set_prop_char(item, value);
    return item;
}

void WriteRect(stobject* item, const Rect& rect) {
    stobject* size = zvf_get_prop(item, Size);
    if (!size)
        size = zvf_add_property(item, SortedTag, Size, nullptr);
    const std::pair<int, int> fields[] = {
        {X, rect.x}, {Y, rect.y}, {Width, rect.width}, {Height, rect.height}};
    for (const auto& [sign, value] : fields) {
        // A field that exists is set in place, so a second call with a width of 80 changes the one
        // Width item; only missing fields are added.
        stobject* field = zvf_get_prop(size, sign);
        if (field)
            zvf_set_prop_int(field, value);
        else
            AddInt(size, sign, value);
    }
}

void WriteWindow(stobject* window, const char* caption, const WindowSettings& settings) {
    stobject* title = zvf_add_property(window, SortedTag, Title, nullptr);
    // The caption is a literal reference under Title, not a plain string. titleTag is the tag of
    // that reference, while the text inside it has StringTag.
    AppendLiteral(title, settings.titleTag, StringTag, caption);
    AddInt(window, Style, settings.style);
    AddInt(window, ExStyle, 0);
    AddInt(window, Color, kDefaultColour);
    stobject* font = zvf_add_property(window, SortedTag, Font, nullptr);
    AddString(font, FontName, "Ms Sans Serif");
    // Size, Style and Color are the same signs as on the window, but under Font they describe the
    // font.
    AddInt(font, Size, settings.fontSize);
    AddInt(font, Style, 0);
    AddInt(font, Color, settings.fontColour);
}

void WriteEventLists(stobject* actions) {
    AddEmptyLists(zvf_add_property(actions, SortedTag, General, nullptr),
                  {OnEnter, OnExit, OnActivate, OnDeactivate, OnCreate, OnClose});
    AddEmptyLists(zvf_add_property(actions, SortedTag, Mouse, nullptr),
                  {OnClick, OnDoubleClick, OnMouseDown, OnMouseMove, OnMouseUp});
    // ListKindOf takes these three for boolean lists, and having State as their parent is what
    // lets them hold a SetFocus.
    AddEmptyLists(zvf_add_property(actions, SortedTag, State, nullptr), {IsValid, IsVisible, IsEnabled});
}

void WriteNewForm(stobject* form, const Rect& rect, const char* name) {
    WriteRect(form, rect);
    stobject* properties = zvf_add_property(form, OrderedTag, Properties, nullptr);
    // The braces fill WindowSettings in field order: the style, a 10-point font, font colour 0 and
    // SortedTag for the caption reference.
    WriteWindow(zvf_add_property(properties, SortedTag, Window, nullptr), name,
                {kNewFormStyle, 10, 0, SortedTag});
    AddInt(zvf_add_property(properties, SortedTag, FormGroup, nullptr), Type, 0);
    WriteEventLists(zvf_add_property(form, SortedTag, Actions, nullptr));
}

stobject* AppendLiteral(stobject* owner, int containerTag, int valueTag, const char* text) {
    stobject* literal = zvf_add_property(owner, containerTag, Callback, nullptr);
    stobject* value = zvf_add_property(literal, valueTag, Value, nullptr);
    // A string is stored as given; for other tags the text goes to zvf_set_simple_item_value, so
    // the integer 12 arrives here as "12".
    if (valueTag == StringTag)
        zvf_set_prop_str(value, text);
    else
        zvf_set_simple_item_value(value, text);
    // This 'L' makes PropertyServer::GetQualifiedName show the value instead of following a
    // feature chain.
    AddChar(literal, FeatureKind, 'L');
    if (valueTag == DoubleTag)
        zvf_add_property(literal, BooleanTag, Size, nullptr); // written for doubles, read by no one
    return literal;
}

void WriteDisplayCall(stobject* action, int formNumber) {
    stobject* call = zvf_add_property(action, OrderedTag, Callback, nullptr);
    AddChar(call, FeatureKind, 'P');
    AddString(call, ClassName, "DISPLAYABLE");
    AddString(call, FeatureName, "display");
    stobject* argument = zvf_add_property(call, OrderedTag, Argument, nullptr);
    AddString(argument, ClassName, "INTEGER");
    AddString(argument, ArgumentName, "form_no");
    // Room for the longest 32-bit number, "-2147483648": 11 characters and the end mark.
    char number[16];
    std::snprintf(number, sizeof number, "%d", formNumber);
    AppendLiteral(argument, OrderedTag, IntegerTag, number);
}

int InitialColumnWidth(const std::string& className) {
    static const std::pair<const char*, int> widths[] = {{"INTEGER", 64},  {"BOOLEAN", 48}, {"STRING", 150},
                                                         {"CHARACTER", 8}, {"REAL", 72},    {"DOUBLE", 72}};
    // The class name must match exactly, case included; a class not in the table gets 32.
    for (const auto& [name, width] : widths)
        if (className == name)
            return width;
    return 32;
}

void CompleteBooleanFormat(stobject* column) {
    stobject* type = zvf_get_prop(column, Type);
    const char* typeName = type ? zvf_get_prop_str(type) : nullptr;
    // A column with no Type, or with a Type that has no text, is left alone like one of another
    // class.
    if (!typeName || std::string(typeName) != "BOOLEAN")
        return;
    stobject* format = zvf_get_prop(column, FormatStr);
    // Only the number of items counts here, not their texts.
    if (format && zvf_get_children_count(format) == 2)
        return;
    if (!format)
        format = zvf_add_property(column, OrderedTag, FormatStr, nullptr);
    // The items behind a deleted one move up, so deleting position 1 until none is left clears one
    // leftover literal as well as three.
    while (zvf_get_children_count(format) > 0)
        zvf_delete_property(zvf_item_by_position(format, 1));
    AppendLiteral(format, OrderedTag, StringTag, "True");
    AppendLiteral(format, OrderedTag, StringTag, "False");
}

} // namespace itemlayout
