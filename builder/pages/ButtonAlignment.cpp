// The alignment groups of buttons and check boxes.
#include "ButtonAlignment.h"

#include <iterator>

namespace buttonalign {

namespace {

using Type = CEventTreeCtrl::FeatureType;

// Holds the constant tables for the alignment groups, plus WithAlignments, which appends their
// items to a page's own. Each group has its options twice, with the same codes and styles in
// different orders, so a change to one table must be made in its twin as well.
constexpr StyleOption kHorizontal[] = {
    {HDefaultCode, 0}, {LeftCode, BS_LEFT}, {HCenterCode, BS_CENTER}, {RightCode, BS_RIGHT}};
// BS_CENTER is BS_LEFT and BS_RIGHT combined (0x300 = 0x100 | 0x200), so a bit test for either
// side would also match a centred button. Center therefore stands first, and the zero entry, which
// such a test matches for any style, stands last.
constexpr StyleOption kHorizontalRead[] = {
    {HCenterCode, BS_CENTER}, {RightCode, BS_RIGHT}, {LeftCode, BS_LEFT}, {HDefaultCode, 0}};
constexpr StyleOption kVertical[] = {
    {VDefaultCode, 0}, {TopCode, BS_TOP}, {VCenterCode, BS_VCENTER}, {BottomCode, BS_BOTTOM}};
// The same order rule applies: BS_VCENTER is BS_TOP and BS_BOTTOM combined (0xC00 = 0x400 |
// 0x800).
constexpr StyleOption kVerticalRead[] = {
    {VCenterCode, BS_VCENTER}, {TopCode, BS_TOP}, {BottomCode, BS_BOTTOM}, {VDefaultCode, 0}};

} // namespace

const TwoTreeItem kItems[10] = {
    {HorizontalCode, "Horizontal alignment", 0, 3, 4, false, Type::IntegerType, "Horizontal alignment"},
    {HDefaultCode, "Default", HorizontalCode, 3, 4, false, Type::IntegerType, "Horizontal alignment"},
    {LeftCode, "Left", HorizontalCode, 5, 6, false, Type::IntegerType, "Horizontal alignment"},
    {HCenterCode, "Center", HorizontalCode, 7, 8, false, Type::IntegerType, "Horizontal alignment"},
    {RightCode, "Right", HorizontalCode, 9, 10, false, Type::IntegerType, "Horizontal alignment"},
    {VerticalCode, "Vertical alignment", 0, 3, 4, false, Type::IntegerType, "Vertical alignment"},
    {VDefaultCode, "Default", VerticalCode, 3, 4, false, Type::IntegerType, "Vertical alignment"},
    {TopCode, "Top", VerticalCode, 13, 14, false, Type::IntegerType, "Vertical alignment"},
    {VCenterCode, "Center", VerticalCode, 11, 12, false, Type::IntegerType, "Vertical alignment"},
    {BottomCode, "Bottom", VerticalCode, 15, 16, false, Type::IntegerType, "Vertical alignment"},
};

// The centre style contains both bits of its group, so it covers every value in that group's
// tables. The 4s are the lengths of those tables and must follow them.
const StyleChoice kChoices[2] = {
    {HorizontalCode, BS_CENTER, kHorizontal, 4, kHorizontalRead, 4},
    {VerticalCode, BS_VCENTER, kVertical, 4, kVerticalRead, 4},
};

// The count must not exceed the array behind flags, since that many items are copied. Three flags
// give 13 items, with the page's own first.
std::vector<TwoTreeItem> WithAlignments(const TwoTreeItem* flags, int count) {
    std::vector<TwoTreeItem> items(flags, flags + count);
    items.insert(items.end(), std::begin(kItems), std::end(kItems));
    return items;
}

const UINT kImageBitmaps[17] = {479, 481, 480, 476, 483, 494, 497, 493, 496,
                                495, 498, 551, 555, 552, 556, 553, 554};
const UINT kStateBitmaps[3] = {489, 488, 489};

} // namespace buttonalign
