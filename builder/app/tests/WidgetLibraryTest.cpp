// The widget library that the build writes for the installation.
#include "BuilderInstallation.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <set>
#include <string>

namespace {

struct Listed {
    const char* className;
    int number;
    int kind;
};

// The designer places static controls 1 to 8 by number (the procedure's button, the automatic
// label and group box, the insert menu's panel, tabs, date and time, and split window), and a
// feature's forms list and the new-form wizard offer the widgets of the feature's class: the list
// view for an array of objects, the list and combo boxes for arrays of strings and of integers,
// the displayable object and the tree view for an object of the program.
constexpr Listed kListed[] = {
    {"?", 1, zvkind::Button},
    {"?", 2, zvkind::Label},
    {"?", 3, zvkind::GroupBox},
    {"?", 4, zvkind::Panel},
    {"?", 5, zvkind::Tabs},
    {"?", 6, zvkind::DateTime},
    {"?", 8, zvkind::SplittedArea},
    {"?", 15, zvkind::SubWindow},
    {"?", 16, zvkind::SecondCheckbox},
    {"?", 17, zvkind::EnumCombobox},
    {"ARRAY", 1, zvkind::ListView},
    {"ARRAY[INTEGER]", 1, zvkind::ListboxInt},
    {"ARRAY[INTEGER]", 2, zvkind::ComboboxInt},
    {"ARRAY[STRING]", 1, zvkind::Listbox},
    {"ARRAY[STRING]", 2, zvkind::Combobox},
    {"BOOLEAN", 1, zvkind::Checkbox},
    {"DISPLAYABLE", 1, zvkind::DisplayableObject},
    {"DISPLAYABLE", 2, zvkind::TreeView},
    {"DOUBLE", 1, zvkind::EditDouble},
    {"INTEGER", 1, zvkind::EditInt},
    {"INTEGER", 2, zvkind::Trackbar},
    {"INTEGER", 3, zvkind::UpDown},
    {"INTEGER", 4, zvkind::Progress},
    {"INTEGER", 5, zvkind::RadioButton},
    {"REAL", 1, zvkind::EditReal},
    {"STRING", 1, zvkind::EditStr},
    {"STRING", 2, zvkind::Memo},
};
const char* const kClasses[] = {"?",           "ARRAY",  "ARRAY[INTEGER]", "ARRAY[STRING]", "BOOLEAN",
                                "DISPLAYABLE", "DOUBLE", "INTEGER",        "REAL",          "STRING"};

TEST(WidgetLibraryTest, EveryKindIsListedOnceUnderItsClassWithItsKindsSign) {
    const std::string path = zvtest::BuilderInstallation::BuiltBaseDir() + "\\ZVLIB.zvl";
    zvbase* library = zvf_open_base(path.c_str());
    ASSERT_NE(nullptr, library) << path;
    EXPECT_FALSE(zvf_is_text_base(library));
    EXPECT_EQ(static_cast<int>(std::size(kClasses)), zvf_get_class_count(library));
    std::set<int> kinds;
    int forms = 0;
    for (const char* name : kClasses)
        forms += zvf_get_class_forms_count(zvf_get_class_forms(library, name));
    EXPECT_EQ(27, forms);
    for (const Listed& listed : kListed) {
        SCOPED_TRACE(std::string(listed.className) + " " + std::to_string(listed.number));
        EXPECT_EQ(listed.kind, zvf_get_form_sign(library, listed.className, listed.number));
        stobject* widget = zvf_get_form(library, listed.className, listed.number);
        ASSERT_NE(nullptr, widget);
        kinds.insert(zvf_get_item_sign(widget));
        // The items every placed widget is copied with: its rectangle and its appearance.
        EXPECT_NE(nullptr, PropertyServer::GetProp(widget, zvid::Size));
        EXPECT_NE(nullptr, PropertyServer::GetProp2(widget, zvid::Properties, zvid::Window));
        EXPECT_STRNE("", zvf_get_form_alias(library, listed.className, listed.number));
    }
    EXPECT_EQ(27u, kinds.size());
    zvf_close_base(library);
}

// A widget placed from either check-box entry starts as the same auto check box.
TEST(WidgetLibraryTest, TheSecondCheckBoxEntryIsDefinedAsTheFirst) {
    const std::string path = zvtest::BuilderInstallation::BuiltBaseDir() + "\\ZVLIB.zvl";
    zvbase* library = zvf_open_base(path.c_str());
    ASSERT_NE(nullptr, library) << path;
    auto style = [library](const char* className, int number) {
        stobject* widget = zvf_get_form(library, className, number);
        return widget ? PropertyServer::GetPropIntDef(
                            PropertyServer::GetProp3(widget, zvid::Properties, zvid::Window, zvid::Style), -1)
                      : -1;
    };
    const int first = style("BOOLEAN", 1);
    EXPECT_EQ(BS_AUTOCHECKBOX, first & BS_TYPEMASK);
    EXPECT_EQ(first, style("?", 16));
    zvf_close_base(library);
}

} // namespace
