/*
 * Compares the descriptors that CWidgetKinds hands out with a table of expected values, one row
 * for each sign from 0 to 27, and checks the rules of Lookup and Add. A lookup with an
 * unregistered sign falls back to the form's descriptor, and a sign once taken keeps its first
 * descriptor. A change to a kind's name, icon, window class, page mask or automatic companions
 * needs the same change in the table.
 */
#include "CWidgetKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KindRow {
    int sign;
    const char* name;
    int icon;
    const char* windowClass; // null: none
    // Needs 64 bits: the masks of signs 25 and 27 set bits 32 and 33.
    std::uint64_t pages;
    bool label;
    bool frame;
};

// The values each sign ends with once every constructor of its class chain has run.
constexpr KindRow kKinds[] = {
    {0, "Form", 154, nullptr, 0x800005, false, false},
    {1, "Button", 155, "Button", 0x8000CB, false, false},
    {2, "Label text", 157, "Static", 0x80010B, false, false},
    {3, "Groupbox", 160, "Button", 0x80040B, false, false},
    {4, "Panel", 159, "Static", 0x80020B, false, false},
    {5, "EditInt", 153, "Edit", 0x280401B, true, false},
    {6, "Trackbar", 150, "msctls_trackbar32", 0x288001B, false, true},
    {7, "UpDown", 156, "msctls_updown32", 0xA80001B, false, false},
    {8, "EditStr", 152, "Edit", 0x280801B, true, false},
    {9, "Memo", 158, "Edit", 0x280801B, true, false},
    {10, "Checkbox", 151, "Button", 0x280101B, false, false},
    {11, "Radio button", 172, "Button", 0x280081B, false, false},
    {12, "TreeView", 165, "SysTreeView32", 0x680001B, false, true},
    {13, "ListBox", 166, "ListBox", 0x280003B, false, true},
    {14, "Combobox", 167, "ComboBox", 0x280201B, false, true},
    {15, "ListView", 168, "SysListView32", 0x294001B, false, true},
    {16, "Edit", 153, "Edit", 0x281001B, true, false},
    {17, "Edit", 153, "Edit", 0x281001B, true, false},
    {18, "ListBox", 166, "ListBox", 0x280003B, false, true},
    {19, "Combobox", 167, "ComboBox", 0x280201B, false, true},
    {20, "Tabs", 173, "SysTabControl32", 0x180000B, false, false},
    {21, "Progress", 174, "msctls_progress32", 0x1280001B, false, false},
    {22, "Displayable Object", 175, "DisplayableObject", 0x80000B, false, false},
    {23, "Date Time", 157, "SysDateTimePick32", 0x4080000B, false, false},
    {24, "Tabs", 173, "SysTabControl32", 0x180000B, false, false},
    {25, "Splitter", 173, "GTKWindowClass", 0x10080000BULL, false, false},
    {26, "Checkbox", 151, "Button", 0x280101B, false, false},
    {27, "EnumComboBox", 167, "ComboBox", 0x20080000BULL, false, false},
};

} // namespace

TEST(CWidgetKinds, EverySignHasItsOwnDescriptorWithItsClassChainsValues) {
    CWidgetKinds kinds;
    const CAbstractWidget* previous = nullptr;
    for (const KindRow& row : kKinds) {
        // Puts the sign into each failure message, since all rows run through the same checks.
        SCOPED_TRACE(row.sign);
        const CAbstractWidget* kind = kinds.Lookup(row.sign);
        // Ends the test on a null descriptor, which the checks below would dereference.
        ASSERT_NE(kind, nullptr);
        // Rows 16 and 17 hold equal values, so only the address shows that they are two
        // descriptors.
        EXPECT_NE(kind, previous);
        EXPECT_STREQ(kind->GetDisplayName(nullptr), row.name);
        EXPECT_EQ(kind->GetIconId(nullptr), row.icon);
        if (row.windowClass)
            EXPECT_STREQ(kind->GetWindowClass(), row.windowClass);
        else
            EXPECT_EQ(kind->GetWindowClass(), nullptr);
        EXPECT_EQ(kind->GetPageMask(), row.pages);
        EXPECT_EQ(kind->HasAutoLabel(), row.label);
        EXPECT_EQ(kind->HasAutoFrame(), row.frame);
        previous = kind;
    }
}

TEST(CWidgetKinds, UnknownSignsGetTheFormsDescriptorAndASecondAddKeepsTheFirst) {
    CWidgetKinds kinds;
    CAbstractWidget* form = kinds.Lookup(0);
    EXPECT_EQ(kinds.GetDefault(), form);
    EXPECT_EQ(kinds.Lookup(10001), form);
    EXPECT_EQ(kinds.Lookup(-1), form);
    // 28 is the first sign past the table's last, 27, so it tests the upper edge.
    EXPECT_EQ(kinds.Lookup(28), form);

    CAbstractWidget* button = kinds.Lookup(1);
    // Add answers 0 for a taken sign and 1 for a free one; the lookup after it shows that the
    // button's descriptor was not replaced.
    EXPECT_EQ(kinds.Add(1, std::make_unique<CLabelControl>()), 0);
    EXPECT_EQ(kinds.Lookup(1), button);
    // Before this call 40 is just another unknown sign; afterwards Lookup finds the label's
    // descriptor under it.
    EXPECT_EQ(kinds.Add(40, std::make_unique<CLabelControl>()), 1);
    EXPECT_STREQ(kinds.Lookup(40)->GetDisplayName(nullptr), "Label text");
}
