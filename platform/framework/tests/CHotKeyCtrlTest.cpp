// The hot-key control: the key and its modifiers as the accelerator page reads them.
#include "Framework.h"

#include <gtest/gtest.h>

namespace {

TEST(HotKeyCtrl, KeyAndModifiersComeBackApart) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "accel", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CHotKeyCtrl hotKey;
    ASSERT_TRUE(hotKey.Create(WS_VISIBLE, CRect(0, 0, 150, 20), &parent, 1206));
    // Both start at 1, so the zeros below must have been written by GetHotKey.
    WORD key = 1, modifiers = 1;
    hotKey.GetHotKey(key, modifiers);
    EXPECT_EQ(0, key) << "nothing pressed yet";
    EXPECT_EQ(0, modifiers);
    hotKey.SetHotKey(VK_F2, HOTKEYF_CONTROL | HOTKEYF_SHIFT);
    hotKey.GetHotKey(key, modifiers);
    EXPECT_EQ(VK_F2, key);
    EXPECT_EQ(HOTKEYF_CONTROL | HOTKEYF_SHIFT, modifiers);
    // The one-value form packs the key into the low byte and the modifiers into the high byte. F2
    // is 0x71, and Control (2) with Shift (1) is 3, which together give 0x0371.
    EXPECT_EQ(static_cast<DWORD>(MAKEWORD(VK_F2, HOTKEYF_CONTROL | HOTKEYF_SHIFT)), hotKey.GetHotKey());
}

} // namespace
