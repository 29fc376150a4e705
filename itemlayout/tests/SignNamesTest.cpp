// The names of the signs: every item the layouts write is named in the name file the text format
// uses under its parent, with a type that matches its tag; with the installed name files a saved
// text names its items and reads back to the same bytes, and one saved without names still opens.
#include "SignNames.h"

#include "FormFixture.h"
#include "GoldenFile.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetDefinitions.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using namespace zvid;
using namespace zvtest;

namespace {

// Linear search in which the first entry for the sign wins. The pointer leads into the caller's
// vector, so it holds only while that vector stands unchanged; nullptr means the sign has no
// entry.
const itemlayout::SignName* Named(const std::vector<itemlayout::SignName>& names, int sign) {
    for (const itemlayout::SignName& entry : names)
        if (entry.sign == sign)
            return &entry;
    return nullptr;
}

// Every item below the owner that has no name for its sign, or a name typed for another tag.
void CollectUnnamed(stobject* owner, std::vector<std::string>& unnamed) {
    // A sign has no meaning by itself: right below a Children container it is looked up among the
    // widget names, elsewhere among the property names. In the texts further down, sign 2 below
    // Children is a Label.
    const int sign = zvf_get_item_sign(owner);
    const auto& names = sign == Children ? itemlayout::WidgetNames() : itemlayout::PropertyNames();
    // Position 0 ends the walk, so an empty container is simply passed over.
    for (int position = zvf_get_first_prop_position(owner); position;
         position = zvf_get_next_prop_position(owner, position)) {
        stobject* item = zvf_item_by_position(owner, position);
        const int tag = zvf_get_item_tag(item);
        const itemlayout::SignName* entry = Named(names, zvf_get_item_sign(item));
        // An entry of type 0 accepts an item of whatever tag; another type has to equal the item's
        // tag exactly.
        if (!entry || (entry->type != 0 && entry->type != tag))
            unnamed.push_back(std::to_string(zvf_get_item_sign(item)) + " (tag " + std::to_string(tag) +
                              ") under " + std::to_string(sign));
        // Just these two tags are walked into, so the recursion stops at plain values. It goes on
        // below an unnamed container too, so that one run lists every gap.
        if (tag == OrderedTag || tag == SortedTag)
            CollectUnnamed(item, unnamed);
    }
}

// The descriptor stays "()V" even when arguments are given; they travel beside it in the
// procedure.
Chain Calling(const char* name, std::vector<Arg> arguments = {}) {
    return {Procedure("SHOP", name, "()V", std::move(arguments))};
}

// A chain of two links: the customer of the shop, then the named attribute of that customer. The
// attribute is declared a string whatever its name is.
Chain Field(const char* name) {
    return {Attribute("SHOP", "customer", "LCUSTOMER;"), Attribute("CUSTOMER", name, "Ljava/lang/String;")};
}

// A widget placed as the designer places it: a copy of its kind's library entry.
Widget Place(Widget form, int kind) {
    // The first widget placed on a form creates the Children container and later ones share it.
    stobject* children = zvf_get_prop(form.Item(), Children);
    if (!children)
        children = zvf_add_property(form.Item(), OrderedTag, Children, nullptr);
    // The widget's sign is its kind. That is why CollectUnnamed has to change tables below
    // Children: kinds and property signs are separate sets of numbers.
    stobject* item = zvf_add_property(children, SortedTag, kind, nullptr);
    // The 80 in this rectangle is the "Width = 80" that the round-trip test looks for in the saved
    // text.
    itemlayout::WriteWidgetDefinition(item, kind, {8, 8, 80, 20}, "Caption");
    return Widget(item);
}

// Covers the action side of the format. The bound call takes one literal for each of four value
// tags and one argument that is itself a chain, so both forms of argument reach the item tree.
void WriteActions(Widget button) {
    button.Bind(Calling("order", {{"count", "INTEGER", Literal{IntegerTag, "3"}},
                                  {"price", "DOUBLE", Literal{DoubleTag, "2.5"}},
                                  {"urgent", "BOOLEAN", Literal{BooleanTag, "true"}},
                                  {"mark", "CHARACTER", Literal{CharacterTag, "x"}},
                                  {"note", "STRING", Field("name")}}));
    ActionList shared = button.Event(General, OnEnter);
    // The anchor's name has to be the one the click list refers to below. The round-trip test also
    // looks for it as the Reference line in the saved text.
    shared.Anchor("Greeting").Call(Calling("greet")).Comment("Hello");
    ActionList clicked = button.Event(Mouse, OnClick);
    clicked.Reference("Greeting").SetFocus(1);
    // The loop sits in the otherwise part of the choice, so action lists are nested two deep and
    // the recursive walk has real depth to cover.
    ActionList::IfParts choice = clicked.If();
    choice.condition.Call({Function("SHOP", "ready", "()Z")});
    choice.then.Call(Calling("ship"));
    ActionList::LoopParts loop = choice.otherwise.Loop();
    loop.from.Call(Calling("start"));
    loop.until.Call({Function("SHOP", "done", "()Z")});
    loop.body.Call(Calling("step"));
    clicked.Rescue().Retry();
    // A rescue is written twice on purpose of coverage: above on the action list, here on the
    // widget itself.
    button.Rescue(2, true).Call(Calling("recover"));
    button.BindProperty(binding::Title, Field("name"));
    // As the Validators page makes it.
    zvf_add_property(zvf_get_prop(button.Item(), Properties), OrderedTag, Validate, nullptr);
    // The path leads into the Validate container that was added just before, below the button's
    // Properties.
    button.SetValue({Properties, Validate, RescueMessage}, Literal{StringTag, "Wrong"});
}

// Adds by hand what placing a widget does not: pages, cells, columns, date parts and a menu entry.
// A new kind part belongs here, or the name tests will not see it.
void WriteKindParts(Widget form) {
    Widget tabs = Place(form, zvkind::Tabs);
    // Relies on the library entry of the tabs having Properties, TabsGroup and Children, for no
    // step is checked. As this container is a Children as well, CollectUnnamed looks up the Entry
    // items below it among the widget names.
    stobject* pages = zvf_get_prop(zvf_get_prop(zvf_get_prop(tabs.Item(), Properties), TabsGroup), Children);
    itemlayout::AddInt(zvf_add_property(pages, OrderedTag, Entry, nullptr), FormGroup, 2);
    Widget grid = Place(form, zvkind::SplittedArea);
    // A cell hangs directly on the grid's item, with no Children container between them.
    stobject* cell = zvf_add_property(grid.Item(), OrderedTag, Entry, nullptr);
    itemlayout::AddInt(cell, CellRow, 0);
    itemlayout::AddInt(cell, CellColumn, 0);
    // The panel's owner is an Entry, not a Children container, so by CollectUnnamed's rule its
    // kind is looked up among the property names.
    itemlayout::AddInt(zvf_add_property(cell, SortedTag, zvkind::WidgetsPanel, nullptr), FormGroup, 2);
    Widget list = Place(form, zvkind::ListView);
    stobject* columns =
        zvf_get_prop(zvf_get_prop(zvf_get_prop(list.Item(), Properties), ListViewGroup), Columns);
    // The chain is written into the list's columns, and the returned item is the column that takes
    // the width and type below.
    stobject* column = WriteChain(columns, {Attribute("CUSTOMER", "vip", "Z")});
    itemlayout::AddInt(column, Width, 48);
    itemlayout::AddString(column, Type, "BOOLEAN");
    // The column gets its FormatStr container, still empty, before CompleteBooleanFormat is called
    // on it.
    zvf_add_property(column, OrderedTag, FormatStr, nullptr);
    itemlayout::CompleteBooleanFormat(column);
    Widget date = Place(form, zvkind::DateTime);
    // Both ends count: the eight Action parts 166 to 173 each get the same chain.
    for (int part = 166; part <= 173; ++part)
        date.SetValue({Action, part}, Field("joined"));
    Place(form, zvkind::EditInt)
        .Bind(Field("age"))
        .SetValue({Properties, EditIntGroup, Range, RangeMax}, Literal{IntegerTag, "150"});
    // Menu actions hang from the form's menu and not from a widget, a branch that the placed
    // widgets do not reach.
    ActionList chosen = MenuEntryActions(AddMenuEntry(FormMenu(form), "Order"));
    chosen.Call(Calling("order"));
}

// One form of every widget kind with every instruction, binding and kind part the layouts make.
void WriteEverything(ResourceFixture& fixture) {
    // Form 1 holds everything; the second form has the number 2, which WriteKindParts writes as
    // the FormGroup of the page and of the panel.
    Widget form = fixture.AddForm("SHOP", 1, "Everything");
    // Takes for granted that the kinds from Button to EnumCombobox are numbered without a gap. A
    // kind outside that range has to be placed separately to be covered.
    for (int kind = zvkind::Button; kind <= zvkind::EnumCombobox; ++kind)
        Place(form, kind);
    WriteActions(Place(form, zvkind::Button));
    WriteKindParts(form);
    Place(fixture.AddForm("SHOP", 2, "Page"), zvkind::Label);
}

// Saves and reads back in one step. The tests pass a path in the scratch folder that differs from
// the opened file, so the source of the comparison is not overwritten.
std::string SavedText(zvbase* base, const std::string& path) {
    zvf_saveastext_base(base, path.c_str());
    return FileText(path);
}

TEST(SignNames, EveryItemTheLayoutsWriteIsNamedForItsTag) {
    ResourceFixture fixture;
    WriteEverything(fixture);
    std::vector<std::string> unnamed;
    // Walks the tree in memory, without saving. The items right below the root are only entered:
    // their own signs are not looked up, just those of the items beneath them.
    stobject* root = zvf_get_form_root(fixture.Base());
    for (int position = zvf_get_first_prop_position(root); position;
         position = zvf_get_next_prop_position(root, position))
        CollectUnnamed(zvf_item_by_position(root, position), unnamed);
    EXPECT_TRUE(unnamed.empty()) << ::testing::PrintToString(unnamed);
}

// A reader takes the first word for the name, an "end" for the end of a container and a "<" for
// a type word, so no name may look like one of them; each name and each sign comes once.
TEST(SignNames, NamesAreSingleWordsThatReadBackAsNames) {
    for (const auto* names : {&itemlayout::PropertyNames(), &itemlayout::WidgetNames()}) {
        // The sets are made anew for each table, so one sign may stand in both tables but not
        // twice in the same one.
        std::set<std::string> seenNames;
        std::set<int> seenSigns;
        for (const itemlayout::SignName& entry : *names) {
            const std::string name = entry.name;
            SCOPED_TRACE(name);
            EXPECT_FALSE(name.empty());
            // White space, "=" and quotes delimit words and values in the text, so a name holding
            // one would be cut short.
            EXPECT_EQ(name.find_first_of(" \t\r\n=\"'"), std::string::npos);
            // Refuses every name that starts with "end", not only the word itself. The comparison
            // minds case, so "End" would pass.
            EXPECT_NE(name.compare(0, 3, "end"), 0);
            // "Unknown" opens the form written for items without a name, such as "Unknown
            // signature (41; 2)".
            EXPECT_NE(name.compare(0, 7, "Unknown"), 0);
            EXPECT_NE(name[0], '<');
            EXPECT_GT(entry.sign, 0);
            // The second member of insert's result is false when the value was in the set already,
            // which is how a duplicate shows.
            EXPECT_TRUE(seenNames.insert(name).second);
            EXPECT_TRUE(seenSigns.insert(entry.sign).second);
        }
    }
}

TEST(SignNames, ASavedTextNamesItsItemsAndOpensToTheSameBytes) {
    ScratchFolder folder;
    ResourceFixture fixture;
    WriteEverything(fixture);
    fixture.SaveAsText(folder.File("first.zvt"));
    const std::string text = FileText(folder.File("first.zvt"));
    const std::size_t unknown = text.find("Unknown");
    // On failure the message quotes 80 characters from the first unnamed item on, enough to see
    // its sign and tag.
    EXPECT_EQ(unknown, std::string::npos) << text.substr(unknown == std::string::npos ? 0 : unknown, 80);
    // The line breaks on both sides pin the whole line: nine blanks for the depth of three levels,
    // and no type word before the name, since a widget is written with SortedTag, the tag its name
    // stands for.
    EXPECT_NE(text.find("\r\n         Button\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n               Width = 80\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n                     Reference = \"Greeting\"\r\n"), std::string::npos);

    zvbase* opened = zvf_open_base(folder.File("first.zvt").c_str());
    ASSERT_NE(opened, nullptr);
    // A name read back as another sign, or a type word as another tag, would show as a difference
    // in the second text, so equal texts check reading and writing together.
    EXPECT_EQ(SavedText(opened, folder.File("again.zvt")), text);
    zvf_close_base(opened);
}

// As every text was written before the installation had name files.
const char kNumberedText[] = "\"Zorvel text resource file\"\r\n"
                             "Text Form Version = 1\r\n"
                             "Project type = -268566498\r\n"
                             "Project name = \"shop\"\r\n"
                             "Custom data = 0\r\n"
                             "First Form Id = 10001\r\n"
                             "Class \"CUSTOMER\"\r\n"
                             "   Form 1\r\n"
                             "      Alias = \"Customer\"\r\n"
                             "      Unknown signature (41; 2)\r\n"
                             "         Unknown signature (7; 10) = -3\r\n"
                             "      end\r\n"
                             "      Unknown signature (51; 1)\r\n"
                             "         Unknown widget (2; 1)\r\n"
                             "            Unknown signature (46; 2)\r\n"
                             "               Unknown signature (93; 1)\r\n"
                             "                  Unknown signature (71; 13) = 'L'\r\n"
                             "                  Unknown signature (109; 11) = \"Name:\"\r\n"
                             "               end\r\n"
                             "            end\r\n"
                             "         end\r\n"
                             "      end\r\n"
                             "   end -- 1\r\n"
                             "end -- CUSTOMER";

// The numbered text with each pair of sign and tag turned into words. "(7; 10) = -3" becomes "X =
// -3", the name alone giving the tag, while "(41; 2)" becomes "<sorted> Size" and "(2; 1)" becomes
// "<ordinary> Label", with the tag spelled out. Header, alias and end lines are the same in both.
const char kNamedText[] = "\"Zorvel text resource file\"\r\n"
                          "Text Form Version = 1\r\n"
                          "Project type = -268566498\r\n"
                          "Project name = \"shop\"\r\n"
                          "Custom data = 0\r\n"
                          "First Form Id = 10001\r\n"
                          "Class \"CUSTOMER\"\r\n"
                          "   Form 1\r\n"
                          "      Alias = \"Customer\"\r\n"
                          "      <sorted> Size\r\n"
                          "         X = -3\r\n"
                          "      end\r\n"
                          "      Children\r\n"
                          "         <ordinary> Label\r\n"
                          "            <sorted> Title\r\n"
                          "               <ordinary> Callback\r\n"
                          "                  FeatureKind = 'L'\r\n"
                          "                  <string> Value = \"Name:\"\r\n"
                          "               end\r\n"
                          "            end\r\n"
                          "         end\r\n"
                          "      end\r\n"
                          "   end -- 1\r\n"
                          "end -- CUSTOMER";

TEST(SignNames, ATextSavedWithoutNamesOpensAndIsSavedWithNames) {
    ScratchFolder folder;
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is opened below. Binary mode keeps each "\r\n" as it is, where text mode on Windows would
    // double the "\r".
    std::ofstream(folder.File("numbered.zvt"), std::ios::binary) << kNumberedText;
    zvbase* opened = zvf_open_base(folder.File("numbered.zvt").c_str());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(SavedText(opened, folder.File("named.zvt")), kNamedText);
    zvf_close_base(opened);
}

// The sample project is kept as the designer saves it: opened and saved again it stays as it is.
TEST(SignNames, TheSampleProjectNamesItsItemsAndSavesAsItStands) {
    ScratchFolder folder;
    // Opened from the golden folder but saved into the scratch folder, so the kept sample stays
    // untouched.
    zvbase* sample = zvf_open_base((std::string(ZV_GOLDEN_DIR) + "/shop.zvt").c_str());
    ASSERT_NE(sample, nullptr);
    const std::string text = SavedText(sample, folder.File("shop.zvt"));
    zvf_close_base(sample);
    EXPECT_EQ(text.find("Unknown"), std::string::npos);
    // The golden file is the very file that was opened, so this holds only if opening and saving
    // change nothing.
    EXPECT_TRUE(MatchesGolden("shop.zvt", text));
}

} // namespace
