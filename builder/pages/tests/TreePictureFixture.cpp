/*
 * Checks a tree control by counting pixels in a picture of its window. The checks take an item's
 * text rectangle from the tree, derive from it where the image or the selection must be, and
 * compare the colours there with the system's. ExpectShownImages walks the rows and leaves each
 * one to ExpectImageShown.
 */
#include "TreePictureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pagestest {
namespace {

// TVM_GETITEMRECT reads the item's handle from the start of the same RECT that it fills, and TRUE
// asks for the text's bounds instead of the whole row's.
RECT TextRect(HWND tree, HTREEITEM item) {
    RECT rect{};
    *reinterpret_cast<HTREEITEM*>(&rect) = item;
    ::SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return zvtest::ScreenRect(tree, rect);
}

std::string TextOf(HWND tree, HTREEITEM item) {
    char text[128] = "";
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

int Area(const RECT& rect) {
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

} // namespace

void ExpectImageShown(const zvtest::WindowPixels& picture, HWND tree, HTREEITEM item) {
    SCOPED_TRACE("item \"" + TextOf(tree, item) + "\"");
    const RECT text = TextRect(tree, item);
    // The image ends a few pixels before the text; the tree's lines reach only its left edge,
    // with fewer pixels than the sparest image has.
    const RECT image{text.left - 19, text.top, text.left - 3, text.bottom};
    const COLORREF background = ::GetSysColor(COLOR_WINDOW);
    // The box is 16 pixels wide, so a row 18 high has 288 pixels, of which at most 272 may be
    // background.
    EXPECT_GE(Area(image) - picture.Count(image, background), 16) << "no image drawn";
    EXPECT_GE(picture.Colours(image), 2);
}

void ExpectShownImages(const zvtest::WindowPixels& picture, HWND tree) {
    RECT client;
    ::GetClientRect(tree, &client);
    int shown = 0;
    for (HTREEITEM item = TreeView_GetFirstVisible(tree); item; item = TreeView_GetNextVisible(tree, item)) {
        RECT row{};
        *reinterpret_cast<HTREEITEM*>(&row) = item;
        TreeView_GetItemRect(tree, item, &row, TRUE);
        // The next visible item can lie below the window, so the walk ends at the first row that
        // the bottom edge cuts.
        if (row.bottom > client.bottom)
            break;
        ExpectImageShown(picture, tree, item);
        ++shown;
    }
    // Without this count an empty tree would pass.
    EXPECT_GT(shown, 0) << "the tree shows no item";
}

void ExpectSelectionShown(const zvtest::WindowPixels& picture, HWND tree, HTREEITEM item) {
    SCOPED_TRACE("item \"" + TextOf(tree, item) + "\"");
    EXPECT_EQ(TreeView_GetSelection(tree), item);
    const RECT text = TextRect(tree, item);
    // GetFocus knows only the calling thread's windows, so the tree must belong to the test's
    // thread.
    const COLORREF selection = ::GetSysColor(::GetFocus() == tree ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
    // Half is enough because the letters cover part of the colour: a text of 60 by 16 needs 480
    // pixels.
    EXPECT_GE(picture.Count(text, selection), Area(text) / 2) << "the selected row is not drawn selected";
}

void ExpectTextShown(const zvtest::WindowPixels& picture, HWND control) {
    EXPECT_TRUE(::IsWindowVisible(control));
    EXPECT_GT(picture.Count(zvtest::ScreenRect(control), ::GetSysColor(COLOR_WINDOWTEXT)), 0)
        << "no text drawn";
}

} // namespace pagestest
