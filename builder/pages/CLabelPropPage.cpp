// The Label page.
#include "CLabelPropPage.h"

#include "PropertyPagesIds.h"

#include <iterator>

// Describes the label page as tables and hands them to the shared tree page. An item code ties a
// tree row to its style bit or alignment value, so the same code must be used for a row in each
// table that mentions it. Each accessor returns a table together with its length, taken with
// std::size so that the two cannot drift apart. The behaviour added here is small: activation ends
// with a refresh of the selection, and messages take a shorter route through the base classes.
IMPLEMENT_DYNCREATE(CLabelPropPage, CStyleTreePropPage)

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

enum Code {
    BorderCode = 8,
    AlignmentCode = 14,
    LeftCode = 15,
    CenterCode = 16,
    RightCode = 17,
    DefaultCode = 18,
};

constexpr const char* kAlignment = "Text alignment";

// The third field of an alignment choice names its heading by code, so AlignmentCode must stay
// equal in the heading and its four choices; rows outside a group have 0 there. Codes 115 to 118
// are repeated in kFlags.
constexpr TwoTreeItem kItems[] = {
    {AlignmentCode, kAlignment, 0, 3, 4, false, Type::IntegerType, kAlignment},
    {DefaultCode, "Default", AlignmentCode, 3, 4, false, Type::IntegerType, kAlignment},
    {LeftCode, "Left", AlignmentCode, 5, 6, false, Type::IntegerType, kAlignment},
    {CenterCode, "Center", AlignmentCode, 7, 8, false, Type::IntegerType, kAlignment},
    {RightCode, "Right", AlignmentCode, 9, 10, false, Type::IntegerType, kAlignment},
    {BorderCode, "Border", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {115, "Center vertically", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {116, "Sunken", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {117, "No &Prefix", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {118, "No Wrap", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// "No Wrap" is the left-aligned no-wrap field value: both of its bits go together.
constexpr StyleFlag kFlags[] = {
    {BorderCode, WS_BORDER}, {115, SS_CENTERIMAGE}, {116, SS_SUNKEN}, {117, SS_NOPREFIX}, {118, 0xC}};

// Left aligned is the static control's default, so "Left" and "Default" store the same field.
constexpr StyleOption kAlignments[] = {
    {DefaultCode, SS_LEFT}, {LeftCode, SS_LEFT}, {CenterCode, SS_CENTER}, {RightCode, SS_RIGHT}};
// LeftCode is missing here because SS_LEFT is 0, the same value as the default: a stored 0 is
// listed under DefaultCode alone, while 1 is Center and 2 is Right.
constexpr StyleOption kAlignmentsRead[] = {{CenterCode, SS_CENTER}, {RightCode, SS_RIGHT}, {DefaultCode, 0}};
// The mask 0x3 covers the alignment values 0, 1 and 2 and does not touch the 0xC of "No Wrap". The
// 4 and the 3 are the lengths of the two tables and must change with them.
constexpr StyleChoice kChoices[] = {{AlignmentCode, 0x3, kAlignments, 4, kAlignmentsRead, 3}};

constexpr int kBindingIds[] = {198, 192, 264, 265, 266, 267};

constexpr UINT kImageBitmaps[] = {479, 481, 480, 476, 483, 494, 497, 493, 496, 495, 498};
constexpr UINT kStateBitmaps[] = {489, 488, 489};

} // namespace

CLabelPropPage::CLabelPropPage() : CStyleTreePropPage(IDD_LABEL_PAGE) {}

const TwoTreeItem* CLabelPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CLabelPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CLabelPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CLabelPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

const StyleFlag* CLabelPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CLabelPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

void CLabelPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    CStyleTreePropPage::ActivateItem(item, code, image);
    // The labels' windows are redrawn after every activation, a heading's included.
    RefreshSelection();
}

BOOL CLabelPropPage::PreTranslateMessage(MSG* pMsg) {
    // Names CControlPropPage directly, so an override in a class between it and this page is
    // bypassed.
    return CControlPropPage::PreTranslateMessage(pMsg);
}
