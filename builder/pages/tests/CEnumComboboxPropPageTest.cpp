// The value sets of "enum.ini" and the enumerated ComboBox page that copies one into the edited
// combo box: the lines' names and values, the set list, and the items written and removed.
#include "StylePageFixture.h"

#include "CEnumComboboxPropPage.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "ZvEnum.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace zvid;
using P = PropertyServer;
using pagestest::StylePageTest;

namespace {

// The sign that marks an enumeration item among the children of Action; Items skips children with
// other signs.
constexpr int EnumItem = 268;
// The sign under Properties and Window where the name of the chosen set is kept.
constexpr int EnumSet = 269;

TEST(ZvEnumTest, ALineIsANameBeforeTheFirstEqualsSignAndTheNumberThatStartsTheRest) {
    // Without an equals sign the value is -1, but a rest that does not start with a number gives
    // 0: "A=B=3" splits at the first sign and leaves "B=3". Blanks before the number are skipped,
    // reading stops at the first other character ("-12px" gives -12), and a number beyond an int
    // is held at INT_MAX or INT_MIN. The name is kept exactly, with its blanks, and may be empty.
    const struct {
        const char* line;
        const char* name;
        int value;
    } cases[] = {
        {"RED=1", "RED", 1},
        {"BLUE", "BLUE", -1},
        {"A=B=3", "A", 0},
        {"X=  -12px", "X", -12},
        {"Plus=+4", "Plus", 4},
        {"Big=99999999999", "Big", INT_MAX},
        {"Small=-99999999999", "Small", INT_MIN},
        {" two words =7", " two words ", 7},
        {"=5", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const _EnumItem item = ZvEnum::ParseLine(c.line);
        EXPECT_EQ(c.name, item.name);
        EXPECT_EQ(c.value, item.value);
    }
}

// The process id keeps test programs that run at the same time from sharing a file. Within one
// process each call gives the same path, so writing and deleting can ask for it separately. The
// folder from GetTempPath already ends in a backslash.
std::string FixtureFile() {
    char folder[MAX_PATH] = "";
    ::GetTempPathA(sizeof folder, folder);
    return std::string(folder) + "zvenum" + std::to_string(::GetCurrentProcessId()) + ".ini";
}

// Long enough that a reader with a modest line buffer would cut the name or split the line in two.
const std::string kLongName(3000, 'N');

// The stream closes when it leaves scope, so the file is complete before a caller loads it. The
// set called None is there on purpose: it shares its text with the row that removes a set.
void WriteFixture(const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    out << "[Colors]\nRED=1\nGREEN=2\nBLUE\n[Odd]\nA=B=3\n[None]\nNOTHING=0\n[Long]\n" << kLongName << "=9\n";
}

TEST(ZvEnumTest, TheFileGivesItsSetsInOrderAndLinesOfAnyLength) {
    const std::string path = FixtureFile();
    WriteFixture(path);
    const ZvEnumList sets = LoadEnumerations(path.c_str());
    // An assertion and not an expectation, because the sets are indexed right after it.
    ASSERT_EQ(4u, sets.size());
    EXPECT_EQ("Colors", sets[0]->GetName());
    ASSERT_EQ(3u, sets[0]->GetItems().size());
    EXPECT_EQ("BLUE", sets[0]->GetItems()[2].name);
    EXPECT_EQ(-1, sets[0]->GetItems()[2].value);
    ASSERT_EQ(1u, sets[3]->GetItems().size());
    EXPECT_EQ(kLongName, sets[3]->GetItems()[0].name);
    EXPECT_EQ(9, sets[3]->GetItems()[0].value);
    ::DeleteFileA(path.c_str());
    EXPECT_TRUE(LoadEnumerations(path.c_str()).empty()) << "no file, no sets";
}

class EnumComboboxPageTest : public StylePageTest {
protected:
    // The page reads its sets from this file, so it is written and named once before the first
    // test constructor opens the page.
    static void SetUpTestSuite() {
        WriteFixture(FixtureFile());
        CEnumComboboxPropPage::SetEnumerationsFile(FixtureFile().c_str());
    }
    static void TearDownTestSuite() { ::DeleteFileA(FixtureFile().c_str()); }

    EnumComboboxPageTest() { Open(zvkind::EnumCombobox, 33); }
    // The cast relies on the constructor having opened page 33, the enumerated ComboBox page.
    CEnumComboboxPropPage& EnumPage() { return static_cast<CEnumComboboxPropPage&>(TreePage()); }
    // Set rows are found by text, since they come from the file. The row is selected first and the
    // space key then chooses it, as a user would do from the keyboard.
    void Choose(const char* set) {
        Tree().SelectItem(EnumPage().FindItemByText(set));
        Pump();
        PressKey(Tree(), VK_SPACE);
    }
    void ChooseNone() { Activate(120); }
    // The names and values of the widget's items, in order.
    std::vector<std::pair<std::string, int>> Items() {
        std::vector<std::pair<std::string, int>> items;
        // A combo box may have no Action node; position 0 then ends the loop before it starts and
        // the list is empty.
        stobject* action = P::GetProp2(first->GetNode(), Properties, Action);
        for (int pos = action ? zvf_get_first_prop_position(action) : 0; pos;
             pos = zvf_get_next_prop_position(action, pos)) {
            stobject* item = zvf_item_by_position(action, pos);
            if (zvf_get_item_sign(item) != EnumItem)
                continue;
            stobject* value = P::GetProp2(item, Entry, Callback);
            stobject* text = P::GetProp2(item, ArgumentName, Callback);
            // Checked inside the helper, so each reading of the items also verifies that value and
            // text are both stored with the kind 'L'.
            EXPECT_EQ('L', P::GetPropChar(P::GetProp(value, FeatureKind)));
            EXPECT_EQ('L', P::GetPropChar(P::GetProp(text, FeatureKind)));
            items.emplace_back(P::GetPropStr(P::GetProp(text, Value)),
                               P::GetPropInt(P::GetProp(value, Value)));
        }
        return items;
    }
    std::string SetName() {
        stobject* name = P::GetProp3(first->GetNode(), Properties, Window, EnumSet);
        // The marker tells a missing name from a stored empty one.
        return name ? P::GetPropStr(name) : "<none>";
    }
};

TEST_F(EnumComboboxPageTest, ASetGivesItsItemsAnotherReplacesThemAndNoneRemovesThem) {
    EXPECT_EQ(1, State(120)) << "no set chosen yet";
    Choose("Colors");
    EXPECT_EQ("Colors", SetName());
    const std::vector<std::pair<std::string, int>> colors = {{"RED", 1}, {"GREEN", 2}, {"BLUE", -1}};
    EXPECT_EQ(colors, Items());
    Choose("Odd");
    EXPECT_EQ("Odd", SetName());
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"A", 0}}), Items());
    EXPECT_EQ(nullptr, P::GetProp3(second->GetNode(), Properties, Window, EnumSet)) << "the edited one only";

    ChooseNone();
    EXPECT_EQ("<none>", SetName());
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(1, State(120));
}

TEST_F(EnumComboboxPageTest, ASetNamedLikeAnotherItemIsFoundInTheSetListOnly) {
    Choose("None");
    EXPECT_EQ("None", SetName());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"NOTHING", 0}}), Items());
    Page()->LoadProperties();
    // State image 1 is the marked option and 2 an unmarked one, so exactly the set row is marked
    // while the row of the same text, code 120, is not.
    EXPECT_EQ(1, StateImageOf(Tree(), EnumPage().FindItemByText("None")));
    EXPECT_EQ(2, State(120)) << "the Choose Set row None is not the set None";
    EXPECT_EQ(1, State(19)) << "the case stays none";
    // The text search covers the set list alone; rows elsewhere on the page are reached through
    // their codes.
    EXPECT_EQ(nullptr, EnumPage().FindItemByText("Upper"));
}

TEST_F(EnumComboboxPageTest, AStoredSetThatIsGoneShowsNoneAndKeepsItsItems) {
    Choose("Colors");
    // Rewrites the stored name behind the page's back, leaving a name that no set in the file has.
    // The three items copied from Colors must survive the reload, because showing None is not the
    // same as choosing it.
    zvf_set_prop_str(P::GetProp3(first->GetNode(), Properties, Window, EnumSet), "Removed");
    Page()->LoadProperties();
    EXPECT_EQ(1, State(120));
    EXPECT_EQ(3u, Items().size());
}

} // namespace
