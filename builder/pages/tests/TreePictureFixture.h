// What a tree control must show in a window's picture: each shown item's image drawn beside its
// text, the selected item on the selection colour, and text drawn in a control.
#pragma once

#include "WindowPicture.h"

#include <windows.h>

#include <commctrl.h>

namespace pagestest {

// The image left of the item's text shows a picture, not the tree's background.
void ExpectImageShown(const zvtest::WindowPixels& picture, HWND tree, HTREEITEM item);
// Every item the tree shows, from the first visible one down, has its image drawn.
void ExpectShownImages(const zvtest::WindowPixels& picture, HWND tree);
// The item's text lies on the selection colour: the highlight while the tree has the focus, the
// button face otherwise.
void ExpectSelectionShown(const zvtest::WindowPixels& picture, HWND tree, HTREEITEM item);
// Some of the control's client area is drawn in the window-text colour.
void ExpectTextShown(const zvtest::WindowPixels& picture, HWND control);

} // namespace pagestest
