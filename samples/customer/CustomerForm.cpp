// Writes the sample's resource file.
#include "CustomerForm.h"

#include "FormFixture.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

using namespace zvtest;

namespace {

// A chain with a single link, an attribute of CUSTOMER. The signature is a Java descriptor: "I" an
// integer, "Z" a boolean, "[Ljava/lang/String;" an array of strings.
Chain Field(const char* name, const char* signature) {
    return {Attribute("CUSTOMER", name, signature)};
}

// The signature is fixed, so this fits only procedures without parameters and without a result.
Chain Calling(const char* name) {
    return {Procedure("CUSTOMER", name, "()V")};
}

// The value is passed as text even though the tag says integer.
Literal Number(const char* value) {
    return Literal{zvid::IntegerTag, value};
}

// Goes down two levels, from the item to its properties and from there to the group of one widget
// kind. The group id must therefore match the kind that the widget was added with.
stobject* Group(Widget widget, int group) {
    return zvf_get_prop(zvf_get_prop(widget.Item(), zvid::Properties), group);
}

// The two small forms the tabs show as pages, and the grid in its cells.
void AddPageForms(ResourceFixture& fixture) {
    // The order gives the form numbers: Address becomes 2 and Notes 3. AddTabs and AddGrid refer
    // to the pages by these numbers, so a new page belongs at the end.
    const char* pages[][2] = {{"Address", "Main Street 1, Springfield"},
                              {"Notes", "Prefers letters to calls"}};
    // Number 1 is the main form.
    int number = 2;
    for (const auto& page : pages)
        fixture.AddForm("CUSTOMER", number++, page[0], {0, 0, 240, 80})
            .Add(zvkind::Label, {8, 8, 220, 20}, page[1]);
}

// The day the customer joined, as three integer fields of the object.
void AddJoined(Widget form) {
    // Each id follows zvid::Action in a path and ties one part of the date to its own field. They
    // are not consecutive, so do not derive one from another.
    constexpr int kYear = 166, kMonth = 167, kDay = 169;
    form.Add(zvkind::Label, {320, 220, 96, 20}, "Customer since:");
    form.Add(zvkind::DateTime, {420, 216, 164, 24}, "")
        .SetValue({zvid::Action, kYear}, Field("joined_year", "I"))
        .SetValue({zvid::Action, kMonth}, Field("joined_month", "I"))
        .SetValue({zvid::Action, kDay}, Field("joined_day", "I"));
}

// A tab entry holds only the number of the form it shows. The forms themselves are added later, by
// AddPageForms.
void AddTabs(Widget form) {
    Widget tabs = form.Add(zvkind::Tabs, {320, 16, 264, 120}, "");
    stobject* pages = zvf_get_prop(Group(tabs, zvid::TabsGroup), zvid::Children);
    for (int number : {2, 3})
        itemlayout::AddInt(zvf_add_property(pages, zvid::OrderedTag, zvid::Entry, nullptr), zvid::FormGroup,
                           number);
}

// One cell (the grid's default column and row) showing the notes form.
void AddGrid(Widget form) {
    // The 3 written below is the number of the notes form, which therefore appears both here and
    // on the second tab.
    Widget grid = form.Add(zvkind::SplittedArea, {320, 148, 264, 60}, "");
    stobject* cell = zvf_add_property(grid.Item(), zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(cell, zvid::CellRow, 0);
    itemlayout::AddInt(cell, zvid::CellColumn, 0);
    itemlayout::AddInt(zvf_add_property(cell, zvid::SortedTag, zvkind::WidgetsPanel, nullptr),
                       zvid::FormGroup, 3);
}

// The age, the customer's interests and a rating shown twice: a trackbar to set it and a bar.
void AddDetails(Widget form) {
    form.Add(zvkind::Label, {16, 172, 60, 20}, "Age:");
    form.Add(zvkind::EditInt, {80, 170, 60, 22}, "")
        .Bind(Field("age", "I"))
        .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax}, Number("150"));
    // Made right after the edit, so the up-down takes it as its buddy.
    form.Add(zvkind::UpDown, {140, 170, 16, 22}, "")
        .Bind(Field("age", "I"))
        .SetValue({zvid::Properties, zvid::UpDownGroup, zvid::Range, zvid::RangeMin}, Number("0"))
        .SetValue({zvid::Properties, zvid::UpDownGroup, zvid::Range, zvid::RangeMax}, Number("150"));
    // Bound to an array of strings, unlike the single values around it.
    form.Add(zvkind::Listbox, {16, 200, 124, 64}, "").Bind(Field("interests", "[Ljava/lang/String;"));
    form.Add(zvkind::Label, {160, 172, 136, 20}, "Rating:");
    // Three parallel arrays: index 0 describes the trackbar and index 1 the bar. Keep them in the
    // same order, or a range is written into the group of the other kind.
    const int groups[] = {zvid::TrackbarGroup, zvid::ProgressGroup};
    const itemlayout::Rect places[] = {{160, 196, 136, 30}, {160, 234, 136, 16}};
    const int kinds[] = {zvkind::Trackbar, zvkind::Progress};
    for (int i = 0; i < 2; ++i)
        form.Add(kinds[i], places[i], "")
            .Bind(Field("rating", "I"))
            .SetValue({zvid::Properties, groups[i], zvid::Range, zvid::RangeMin}, Number("0"))
            .SetValue({zvid::Properties, groups[i], zvid::Range, zvid::RangeMax}, Number("10"));
}

// Customer: Accept runs the ok procedure; VIP is checked while the customer is one and turns it over.
void AddMenu(Widget form) {
    // MF_POPUP makes this entry a submenu, which the next two entries are added under.
    stobject* customer = AddMenuEntry(FormMenu(form), "&Customer", MF_POPUP);
    MenuEntryActions(AddMenuEntry(customer, "&Accept")).Call(Calling("ok"));
    stobject* vip = AddMenuEntry(customer, "&VIP");
    MenuEntryActions(vip).Call(Calling("toggle_vip"));
    // The check mark reads the field and the action calls a procedure; the two are stored
    // separately, so toggle_vip has to change vip for the mark to follow.
    WriteChain(zvf_add_property(vip, zvid::OrderedTag, zvid::IsChecked, nullptr), Field("vip", "Z"));
}

// The customer's orders, one row per ORDER and one column per field.
void AddOrders(Widget form) {
    struct Column {
        const char* title;
        const char* name;
        const char* signature;
        const char* type;
        int width;
    };
    // The widths add up to 60 + 130 + 80 = 270, which fits the list's 280. Signature and type
    // describe the same field twice and must be changed together.
    const Column table[] = {{"Number", "number", "I", "INTEGER", 60},
                            {"Article", "article", "Ljava/lang/String;", "STRING", 130},
                            {"Price", "price", "D", "DOUBLE", 80}};
    Widget list = form.Add(zvkind::ListView, {16, 280, 280, 140}, "").Bind(Field("orders", "[LORDER;"));
    stobject* columns = zvf_get_prop(Group(list, zvid::ListViewGroup), zvid::Columns);
    for (const Column& c : table) {
        // The chain starts at ORDER, the class of a row, so Field, which names CUSTOMER, cannot be
        // used here.
        stobject* column = WriteChain(columns, {Attribute("ORDER", c.name, c.signature)});
        itemlayout::AddString(column, zvid::Type, c.type);
        itemlayout::AddInt(column, zvid::Width, c.width);
        itemlayout::AppendLiteral(zvf_add_property(column, zvid::OrderedTag, zvid::Title, nullptr),
                                  zvid::OrderedTag, zvid::StringTag, c.title);
    }
}

// The shop's departments the customer buys from, as a tree of NODE objects under the root.
void AddDepartments(Widget form) {
    form.Add(zvkind::TreeView, {320, 280, 264, 140}, "").Bind(Field("departments", "Ljava/lang/Object;"));
}

} // namespace

// Builds the main form as number 1, then the page forms, and writes them all to path at the end.
void WriteCustomerFile(const std::string& path) {
    ResourceFixture fixture;
    Widget form = fixture.AddForm("CUSTOMER", 1, "Customer", {40, 20, 600, 500});
    form.Add(zvkind::Label, {16, 16, 280, 20}, "A new customer of the shop");
    form.Add(zvkind::Label, {16, 44, 60, 20}, "Name:");
    form.Add(zvkind::EditStr, {80, 42, 216, 22}, "").Bind(Field("name", "Ljava/lang/String;"));
    form.Add(zvkind::Checkbox, {16, 72, 200, 20}, "VIP customer").Bind(Field("vip", "Z"));
    form.Add(zvkind::GroupBox, {16, 100, 280, 56}, "Kind");
    // The second text is the value of kind that the button stands for; both buttons are bound to
    // that one field.
    const char* kinds[][2] = {{"Private", "1"}, {"Business", "2"}};
    int x = 32;
    for (const auto& kind : kinds) {
        form.Add(zvkind::RadioButton, {x, 122, 110, 20}, kind[0])
            .Bind(Field("kind", "I"))
            .SetValue({zvid::Properties, zvid::RadioGroup, zvid::Action}, Literal{zvid::IntegerTag, kind[1]});
        // The buttons start at 32 and 162. Each is 110 wide, so the gap is 20 and the second ends
        // at 272, inside the group box, which ends at 296.
        x += 130;
    }
    // BS_DEFPUSHBUTTON makes this the button that Enter presses in a dialog. It calls the same
    // procedure as the menu's Accept.
    form.Add(zvkind::Button, {408, 436, 80, 26}, "OK")
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)
        .Bound()
        .Call(Calling("ok"));
    form.Add(zvkind::Button, {504, 436, 80, 26}, "Cancel")
        .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, true)
        .Bound()
        .Call(Calling("cancel"));
    AddDetails(form);
    AddTabs(form);
    AddGrid(form);
    AddJoined(form);
    AddOrders(form);
    AddDepartments(form);
    AddMenu(form);
    // Takes the fixture and not the form, because it adds further forms beside the main one.
    AddPageForms(fixture);
    form.Event(zvid::General, zvid::OnEnter).Call(Calling("enter"));
    // Has to stay last, so that everything added above is in the file.
    fixture.SaveAs(path);
}
