// The preferences read from and written to the profile's section "Preferences".
#include "PreferenceStore.h"

#include "CWinApp.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Runs a PreferenceStore against a profile file in a scratch folder. The fixture points the
// application object at that file, each test writes the text it needs and then constructs a store,
// which has its values as soon as it exists. Values flattens them into a vector, so that one
// comparison covers them all; its order is shared with kDefaults and with the key list of the
// saving test, and the three must change together.
class Preferences : public ::testing::Test {
protected:
    Preferences() { app_.m_pszProfileName = profile_.c_str(); }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // store reads it. Binary mode keeps the \r\n pairs as given.
    void WriteProfile(const std::string& text) { std::ofstream(profile_, std::ios::binary) << text; }
    std::string ProfileText() const {
        std::ifstream in(profile_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    zvtest::ScratchFolder scratch_;
    // Members are initialised in the order of declaration: scratch_ has to stand before this line,
    // which asks it for a path. The constructor body then hands out this string's own buffer, so
    // the string must not be changed afterwards.
    std::string profile_ = scratch_.File("zvbuilder.ini");
    CWinApp app_{"zvbuilder"};
};

// Every value in the order of the profile's keys.
std::vector<int> Values(const PreferenceStore& p) {
    return {p.m_bAutoSave,
            p.m_nAutoSaveTime,
            p.m_bAutoSaveBeforeRun,
            p.m_bSortByType,
            p.m_bAutoAddLabels,
            p.m_bShowGrid,
            p.m_bAlignToGrid,
            p.m_nGridWidth,
            p.m_nGridHeight,
            p.m_bSizeToFit,
            p.m_bAllFormsAreLockedAtStart,
            p.m_bShowEventsPage,
            p.m_bShowStatePage,
            p.m_bShowCheckPage,
            p.m_bShowRescuePage,
            p.m_bShowOnChangePage,
            p.m_bShowPropertiesToolbar};
}

// Same positions as in Values: index 1 is the save period of 3, indexes 7 and 8 are the grid steps
// of 8.
const std::vector<int> kDefaults = {1, 3, 1, 1, 1, 0, 0, 8, 8, 1, 0, 0, 1, 1, 0, 1, 1};
} // namespace

TEST_F(Preferences, ProfilesGiveTheirValuesAndFallBackWhereAValueCannotWork) {
    struct Case {
        const char* name;
        const char* profile; // null: no profile file at all
        std::vector<int> expected;
    };
    // The last two cases mark the limits: a period of 0 or -2 falls back to 3 and a step of -5 or
    // 0 to 8, while a step of 1 is kept. One bad value leaves the other keys alone.
    const Case cases[] = {
        {"no profile", nullptr, kDefaults},
        {"other sections only", "[Settings]\r\nWindowPos=0,1,2,3,4,5,6,7,8\r\n[Tip]\r\nStartUp=1\r\n",
         kDefaults},
        {"every key set",
         "[Preferences]\r\nAutoSave=0\r\nAutoSaveTime=15\r\nAutoSaveBeforeRun=0\r\nSortByType=0\r\n"
         "AutoAddLabels=0\r\nShowGrid=1\r\nAlignToGrid=1\r\nGridWidth=5\r\nGridHeight=12\r\nSizeToFit=0\r\n"
         "AllFormsAreLockedAtStart=1\r\nShowEventsPage=1\r\nShowStatePage=0\r\nShowCheckPage=0\r\n"
         "ShowRescuePage=1\r\nShowOnChangePage=0\r\nShowPropertiesToolbar=0\r\n",
         {0, 15, 0, 0, 0, 1, 1, 5, 12, 0, 1, 1, 0, 0, 1, 0, 0}},
        {"periods and steps that cannot work",
         "[Preferences]\r\nAutoSaveTime=0\r\nGridWidth=-5\r\nGridHeight=0\r\n", kDefaults},
        {"a negative period",
         "[Preferences]\r\nAutoSaveTime=-2\r\nGridWidth=1\r\n",
         {1, 3, 1, 1, 1, 0, 0, 1, 8, 1, 0, 0, 1, 1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so that a case with a null profile works at any place
        // in the table. On the first pass there is nothing to delete, and the result is ignored.
        DeleteFileA(profile_.c_str());
        if (c.profile)
            WriteProfile(c.profile);
        PreferenceStore preferences;
        EXPECT_EQ(c.expected, Values(preferences));
    }
}

TEST_F(Preferences, SavingWritesEveryKeyInOrderAndReadsBackTheSame) {
    WriteProfile("[Settings]\r\nWindowPos=0,1,2,3,4,5,6,7,8,9\r\n");
    {
        // This store goes out of scope before the text is checked and a second one is made, so the
        // values compared at the end come from the profile and not from this object.
        PreferenceStore preferences;
        preferences.m_nAutoSaveTime = 42;
        preferences.m_bShowGrid = 1;
        preferences.m_nGridHeight = 16;
        preferences.Save();
    }
    const std::string text = ProfileText();
    // Saving must leave the other sections of the profile in place.
    EXPECT_NE(std::string::npos, text.find("WindowPos=0,1,2,3,4,5,6,7,8,9")) << text;
    const char* keys[] = {"AutoSave",
                          "AutoSaveTime",
                          "AutoSaveBeforeRun",
                          "SortByType",
                          "AutoAddLabels",
                          "ShowGrid",
                          "AlignToGrid",
                          "GridWidth",
                          "GridHeight",
                          "SizeToFit",
                          "AllFormsAreLockedAtStart",
                          "ShowEventsPage",
                          "ShowStatePage",
                          "ShowCheckPage",
                          "ShowRescuePage",
                          "ShowOnChangePage",
                          "ShowPropertiesToolbar"};
    std::size_t at = text.find("[Preferences]");
    ASSERT_NE(std::string::npos, at) << text;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // The line break in front and the "=" behind make the whole key match, so "AutoSave" is
        // not found in "AutoSaveTime=42". Starting at the previous key is what checks the order.
        const std::size_t next = text.find(std::string("\n") + key + "=", at);
        ASSERT_NE(std::string::npos, next) << text;
        // Steps past the line break to the key itself; the break that ends this line is still
        // ahead for the next search.
        at = next + 1;
    }
    PreferenceStore again;
    std::vector<int> expected = kDefaults;
    // Indexes 1, 5 and 8 are the period, the grid switch and the grid height changed above; the
    // rest must still be the defaults.
    expected[1] = 42;
    expected[5] = 1;
    expected[8] = 16;
    EXPECT_EQ(expected, Values(again));
}

TEST_F(Preferences, TheNewestStoreIsTheProcessWideOneUntilItGoes) {
    EXPECT_EQ(nullptr, PreferenceStore::Get());
    {
        PreferenceStore preferences;
        EXPECT_EQ(&preferences, PreferenceStore::Get());
        // A key that is not in the profile gives the caller's fallback, here 7. Once -4 is written
        // the fallback no longer counts, and the sign survives the round trip.
        EXPECT_EQ(7, preferences.ReadInt("Missing", 7));
        preferences.WriteInt("Missing", -4);
        EXPECT_EQ(-4, preferences.ReadInt("Missing", 7));
    }
    EXPECT_EQ(nullptr, PreferenceStore::Get());
}
