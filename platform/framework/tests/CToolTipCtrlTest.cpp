// Tool tips: tools over child windows and over rectangles, each with its text.
#include "Framework.h"

#include <gtest/gtest.h>

namespace {

// Registers tips for two buttons and for a bare rectangle of their parent, then reads, changes and
// removes them through the same control. A tool is found again by its window, plus an id where it
// covers only a rectangle.
TEST(ToolTipCtrl, ToolsOverWindowsAndRectanglesKeepTheirTexts) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "picker", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CButton red, blue;
    ASSERT_TRUE(red.Create("", WS_VISIBLE, CRect(0, 0, 20, 20), &parent, 1));
    ASSERT_TRUE(blue.Create("", WS_VISIBLE, CRect(30, 0, 50, 20), &parent, 2));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&parent));
    tips.Activate(TRUE);
    ASSERT_TRUE(tips.AddTool(&red, "R=255 G=0 B=0"));
    ASSERT_TRUE(tips.AddTool(&blue, "R=0 G=0 B=255"));
    const CRect corner(150, 50, 200, 100);
    ASSERT_TRUE(tips.AddTool(&parent, "corner", &corner, 7));
    EXPECT_EQ(3, tips.GetToolCount());

    CString text;
    tips.GetText(text, &blue);
    EXPECT_STREQ("R=0 G=0 B=255", text);
    // The rectangle has no window of its own, so the parent and id 7 together name it.
    tips.GetText(text, &parent, 7);
    EXPECT_STREQ("corner", text);
    tips.UpdateTipText("Select custom color", &red);
    tips.GetText(text, &red);
    EXPECT_STREQ("Select custom color", text);

    tips.DelTool(&red);
    EXPECT_EQ(2, tips.GetToolCount());
    // Asking for a removed tool empties the string, which still held the updated text.
    tips.GetText(text, &red);
    EXPECT_STREQ("", text);
    MSG move{red, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {5, 5}};
    // The message is for the window whose tool was removed; this call and the null one only have
    // to return.
    tips.RelayEvent(&move);
    tips.RelayEvent(nullptr);
}

} // namespace
