// The pictograms of the project's items (the icons from 150 on) as image lists of the sizes that
// the resource views, the forms list and the project tree show.
#pragma once

#include "CImageList.h"

// Makes the empty image list a copy of the first count icons at cx x cy, masked. Turning an icon
// into an image list's bitmaps is slow (under Wine each is copied and scaled), and every view and
// list shows the same ones, so each size is made from the icons once and then copied.
BOOL CopyProjectImages(CImageList& images, int cx, int cy, int count);
