// The builder's pictures as its image lists and tool bars load them: each icon holds an image of
// every size its lists ask for, with a picture drawn in it; each tool bar's picture holds one image
// per button of its tool bar; the tabs' pictures have the tabs' size.
#include "CProjBarIds.h"
#include "IBAppResource.h"
#include "NewFormWizardIds.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct IconRange {
    const char* shows;
    int first, last;
    std::vector<SIZE> sizes;
};

const IconRange kIcons[] = {
    // The project tree and the forms lists take 20 x 16 and 32 x 32 images.
    {"projects and widget kinds",
     IDI_PROJECT_FIRST,
     IDI_PROJECT_FIRST + IDI_PROJECT_COUNT - 1,
     {{16, 16}, {20, 16}, {32, 32}}},
    {"features and instructions", 290, 314, {{16, 16}}},
    {"the new-form wizard's features", IDI_WIZ_ATTRIBUTE, IDI_WIZ_FUNCTION, {{16, 16}}},
};

// The header of the icon image of the group's entry closest to the size, which must be that size.
const BITMAPINFOHEADER* IconImage(int id, SIZE size) {
    HMODULE module = ::GetModuleHandleA(nullptr);
    HRSRC group = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14));
    if (!group)
        return nullptr;
    auto* directory = static_cast<BYTE*>(::LockResource(::LoadResource(module, group)));
    const int image = ::LookupIconIdFromDirectoryEx(directory, TRUE, size.cx, size.cy, LR_DEFAULTCOLOR);
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(image), MAKEINTRESOURCEA(3));
    return found ? static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, found)))
                 : nullptr;
}

// The AND mask's clear pixels of an icon image of that size.
int ClearPixels(const BITMAPINFOHEADER* header, SIZE size) {
    const size_t colours =
        header->biBitCount <= 8 ? (header->biClrUsed ? header->biClrUsed : 1u << header->biBitCount) : 0;
    const size_t colourStride = (size.cx * header->biBitCount + 31) / 32 * 4;
    const size_t maskStride = (size.cx + 31) / 32 * 4;
    const auto* mask =
        reinterpret_cast<const std::uint8_t*>(header) + header->biSize + 4 * colours + colourStride * size.cy;
    int clear = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            clear += (mask[y * maskStride + x / 8] >> (7 - x % 8)) & 1;
    return clear;
}

TEST(BuilderIcons, EveryIconHoldsADrawnImageOfEachSizeItsListsTake) {
    for (const IconRange& range : kIcons) {
        SCOPED_TRACE(range.shows);
        for (int id = range.first; id <= range.last; ++id) {
            for (const SIZE& size : range.sizes) {
                SCOPED_TRACE("icon " + std::to_string(id) + " at " + std::to_string(size.cx) + " x " +
                             std::to_string(size.cy));
                const BITMAPINFOHEADER* header = IconImage(id, size);
                ASSERT_NE(header, nullptr);
                EXPECT_EQ(header->biWidth, size.cx);
                EXPECT_EQ(header->biHeight, 2 * size.cy);
                const int clear = ClearPixels(header, size);
                EXPECT_GE(size.cx * size.cy - clear, size.cx * size.cy / 8) << "hardly anything is drawn";
            }
        }
    }
}

// The number of buttons (gaps left out) of a tool-bar resource: version, image width and height,
// count, then a command per button.
int ToolBarButtons(int id) {
    HMODULE module = ::GetModuleHandleA(nullptr);
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(241));
    if (!found)
        return -1;
    const auto* words = static_cast<const WORD*>(::LockResource(::LoadResource(module, found)));
    int buttons = 0;
    for (int i = 0; i < words[3]; ++i)
        buttons += words[4 + i] != 0 ? 1 : 0;
    return buttons;
}

SIZE BitmapSize(int id) {
    HBITMAP bitmap = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    BITMAP info{};
    if (bitmap) {
        ::GetObjectA(bitmap, sizeof info, &info);
        ::DeleteObject(bitmap);
    }
    return {info.bmWidth, info.bmHeight};
}

TEST(BuilderIcons, EveryToolBarPictureHoldsAnImagePerButton) {
    for (int id : {IDR_MAINFRAME, IDR_INSTRUCTIONS}) {
        SCOPED_TRACE(id);
        const SIZE size = BitmapSize(id);
        EXPECT_EQ(size.cx, 16 * ToolBarButtons(id));
        EXPECT_EQ(size.cy, 15);
    }
}

TEST(BuilderIcons, TheTabPicturesHaveTheTabsImageSize) {
    for (int id : {IDB_TAB_CLASSES, IDB_TAB_FEATURES}) {
        SCOPED_TRACE(id);
        const SIZE size = BitmapSize(id);
        EXPECT_EQ(size.cx, 18);
        EXPECT_EQ(size.cy, 16);
    }
}

} // namespace
