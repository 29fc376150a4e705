/*
 * Writes forms and widgets through the fixture and compares the items they are made of with what
 * the builder and the run time expect. Whole trees are compared as dumped text, single values by a
 * path of ids through PropertyServer. The cases also cover saving and reopening a file, the call
 * that embeds a form, the texts of boolean columns and the first width of a column. Each test has
 * its own fixture, so no state passes between them.
 */
#include "FormLayout.h"

#include "FormFixture.h"
#include "ItemDump.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ScratchFolder.h"
#include "WidgetDefinitions.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;
using zvtest::DumpItem;

namespace {

// The new form as the builder writes it: sorted containers list their children in sign order.
const char* const kNewForm = R"(10001 2
   41 2
      7 10 0
      22 10 0
      42 10 400
      43 10 250
   44 1
      45 2
         46 2
            93 2
               71 13 'L'
               109 11 "Customer"
         48 10 0
         49 10 349110272
         75 2
            41 10 10
            49 10 0
            74 11 "Ms Sans Serif"
            76 10 0
         76 10 1073741824
      103 2
         123 10 0
   60 2
      88 2
         82 1
         83 1
         84 1
         85 1
         86 1
         87 1
      89 2
         77 1
         78 1
         79 1
         80 1
         81 1
      94 2
         95 1
         97 1
         101 1
)";

} // namespace

// The comparison is of the whole text, so one item more or less, another tag or another indent
// fails it. The default rectangle shows up as width 400 and height 250.
TEST(FormLayout, NewFormHasExactlyTheBuildersItems) {
    zvtest::ResourceFixture fixture;
    zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
    EXPECT_EQ(kNewForm, DumpItem(form.Item()));
}

// Id 41 stands for the rectangle right under the form and for the font size under Font. The paths
// keep them apart: one leads to the width 300, the other to the size 10.
TEST(FormLayout, FontSizeAndRectangleShareAnIdButNotAPlace) {
    zvtest::ResourceFixture fixture;
    stobject* form = fixture.AddForm("CUSTOMER", 1, "Customer", {5, 6, 300, 200}).Item();
    EXPECT_EQ(300, PropertyServer::GetPropInt(PropertyServer::GetProp2(form, Size, Width)));
    EXPECT_EQ(10, PropertyServer::GetPropInt(PropertyServer::GetProp4(form, Properties, Window, Font, Size)));
}

// Places one widget of each kind from 1 to 27 on a form. The place depends on the kind, for
// example 20, 15 for kind 5, so widgets that changed places would show in the dump.
TEST(FormLayout, EveryWidgetKindSurvivesASaveAndReopen) {
    zvtest::ScratchFolder folder;
    const std::string path = folder.File("allkinds.zvf");
    std::string before;
    {
        // The fixture ends with this block, before the file is opened again. The dump is text
        // declared outside the block, so it can still be compared afterwards.
        zvtest::ResourceFixture fixture;
        zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
        for (int kind = zvkind::Button; kind <= zvkind::EnumCombobox; ++kind)
            form.Add(kind, {kind * 4, kind * 3, 80, 20}, "caption");
        before = DumpItem(form.Item());
        fixture.SaveAs(path);
    }
    zvbase* reopened = zvf_open_base(path.c_str());
    // Stops the test here when the file does not open, because the lines below need the base.
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(before, DumpItem(zvf_get_form(reopened, "CUSTOMER", 1)));
    // The test opened this base itself, so it closes it; the fixture knows only its own.
    zvf_close_base(reopened);
}

// The column list and the tab pages are found under Properties, whereas the splitter's rows and
// columns are found right under the widget. A part written one level off would give null here.
TEST(FormLayout, KindPartsHangWhereTheReadersLook) {
    zvtest::ResourceFixture fixture;
    zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
    stobject* list = form.Add(zvkind::ListView, {0, 0, 100, 100}, "").Item();
    stobject* tabs = form.Add(zvkind::Tabs, {0, 0, 100, 100}, "").Item();
    stobject* grid = form.Add(zvkind::SplittedArea, {0, 0, 100, 100}, "").Item();
    EXPECT_NE(nullptr, PropertyServer::GetProp3(list, Properties, ListViewGroup, Columns));
    EXPECT_NE(nullptr, PropertyServer::GetProp3(tabs, Properties, TabsGroup, Children));
    EXPECT_NE(nullptr, PropertyServer::GetProp(grid, SplitterRows));
    EXPECT_NE(nullptr, PropertyServer::GetProp(grid, SplitterColumns));
    // 0 and 28 are the numbers just outside the range of kinds with a definition.
    EXPECT_FALSE(itemlayout::HasWidgetDefinition(0));
    EXPECT_FALSE(itemlayout::HasWidgetDefinition(28));
}

// The form number sits deep: the call has an Argument, which holds a Callback of its own, whose
// Value is the integer 7. The outer call is marked 'P' and names the class and the feature to run.
TEST(FormLayout, EmbeddedFormIsADisplayCallWithTheFormNumber) {
    zvtest::ResourceFixture fixture;
    stobject* widget =
        fixture.AddForm("CUSTOMER", 1, "Customer").Add(zvkind::Button, {0, 0, 10, 10}, "").Item();
    stobject* action = PropertyServer::GetProp(widget, Action);
    itemlayout::WriteDisplayCall(action, 7);
    stobject* call = PropertyServer::GetProp(action, Callback);
    EXPECT_EQ('P', PropertyServer::GetPropChar(PropertyServer::GetProp(call, FeatureKind)));
    EXPECT_STREQ("DISPLAYABLE", PropertyServer::GetPropStr(PropertyServer::GetProp(call, ClassName)));
    EXPECT_STREQ("display", PropertyServer::GetPropStr(PropertyServer::GetProp(call, FeatureName)));
    stobject* number = PropertyServer::GetProp3(call, Argument, Callback, Value);
    // GetPropInt needs an existing item, so a missing number has to end the test before it is
    // read.
    ASSERT_NE(nullptr, number);
    EXPECT_EQ(IntegerTag, zvf_get_item_tag(number));
    EXPECT_EQ(7, PropertyServer::GetPropInt(number));
}

// A boolean column needs one text for true and one for false. It starts with a single literal and
// has two after the call, true first.
TEST(FormLayout, BooleanColumnFormatGetsItsTwoTexts) {
    zvtest::ResourceFixture fixture;
    stobject* form = fixture.AddForm("CUSTOMER", 1, "Customer").Item();
    stobject* column = zvf_add_property(form, OrderedTag, Entry, nullptr);
    zvf_set_prop_str(zvf_add_property(column, StringTag, Type, nullptr), "BOOLEAN");
    itemlayout::AppendLiteral(zvf_add_property(column, OrderedTag, FormatStr, nullptr), OrderedTag, StringTag,
                              "");

    itemlayout::CompleteBooleanFormat(column);
    stobject* format = PropertyServer::GetProp(column, FormatStr);
    ASSERT_EQ(2, zvf_get_children_count(format));
    // Looks the literal up again on each call, so the last check sees the text as it is after the
    // second completion.
    auto text = [&](int pos) {
        return std::string(
            PropertyServer::GetPropStr(PropertyServer::GetProp(zvf_item_by_position(format, pos), Value)));
    };
    EXPECT_EQ("True", text(1));
    EXPECT_EQ("False", text(2));

    // Completing a column again must keep a text that has been set, so "Yes" is not turned back
    // into "True".
    zvf_set_prop_str(PropertyServer::GetProp(zvf_item_by_position(format, 1), Value), "Yes");
    itemlayout::CompleteBooleanFormat(column);
    EXPECT_EQ("Yes", text(1));
}

// CUSTOMER is none of the basic classes and gets 32; REAL and DOUBLE share 72.
TEST(FormLayout, ColumnWidthsFollowTheFeaturesClass) {
    const std::pair<const char*, int> cases[] = {{"INTEGER", 64},  {"BOOLEAN", 48}, {"STRING", 150},
                                                 {"CHARACTER", 8}, {"REAL", 72},    {"DOUBLE", 72},
                                                 {"CUSTOMER", 32}};
    for (const auto& [cls, width] : cases) {
        SCOPED_TRACE(cls);
        EXPECT_EQ(width, itemlayout::InitialColumnWidth(cls));
    }
}
