// The colour picker's tables and the colour values handed to the system's dialogs.
#include "CColorPickerDlg.h"

#include <gtest/gtest.h>

namespace {

// Checks the picker's name and palette lookups by index, and how a stored colour, which may be a
// default or a system colour, becomes a plain COLORREF.
TEST(ColorPicker, TheSystemColoursAreNamedInTheirOrder) {
    EXPECT_STREQ("ScrollBar", CSysColorsComboBox::ColourName(0));
    EXPECT_STREQ("Window", CSysColorsComboBox::ColourName(5));
    EXPECT_STREQ("Highlight", CSysColorsComboBox::ColourName(13));
    EXPECT_STREQ("Info BK", CSysColorsComboBox::ColourName(24));
    EXPECT_EQ(COLORREF{0xFF0000}, CColorPickerDlg::PaletteColour(7 * 2 + 1));
    EXPECT_EQ(COLORREF{0x330033}, CColorPickerDlg::PaletteColour(48));
}

TEST(ColorPicker, ColourDialogsTakeTheDefaultAsBlackAndASystemColourAsItsValue) {
    EXPECT_EQ(RGB(0, 0, 0), ColourForDialog(0x40000000));
    EXPECT_EQ(RGB(0, 0, 0), ColourForDialog(static_cast<int>(0xC0000005)))
        << "bit 30 means the default whatever the other bits";
    // Bit 31 marks a system colour and the low bits hold its index: 0x8000000D is index 13,
    // COLOR_HIGHLIGHT. In 0xC0000005 bit 30 is set too, and wins.
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), ColourForDialog(static_cast<int>(0x8000000D)));
    EXPECT_EQ(COLORREF{0x123456}, ColourForDialog(0x123456));
}

} // namespace
