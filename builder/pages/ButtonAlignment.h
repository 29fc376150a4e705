// The horizontal and vertical text alignments that buttons and check boxes share: their items,
// fields and images.
#pragma once

#include "CStyleTreePropPage.h"

#include <vector>

namespace buttonalign {

enum Code {
    HorizontalCode = 14,
    LeftCode = 15,
    HCenterCode = 16,
    RightCode = 17,
    HDefaultCode = 18,
    VerticalCode = 61,
    VDefaultCode = 62,
    VCenterCode = 63,
    TopCode = 64,
    BottomCode = 65,
};

// The two groups' items, in tree order, after the page's own flags.
extern const TwoTreeItem kItems[10];
extern const StyleChoice kChoices[2];
// The page's own flags followed by the two groups.
std::vector<TwoTreeItem> WithAlignments(const TwoTreeItem* flags, int count);
// The property tree's images and state images of both pages.
extern const UINT kImageBitmaps[17];
extern const UINT kStateBitmaps[3];

} // namespace buttonalign
