// The CheckBox page.
#include "CCheckboxPropPage.h"

#include "ButtonAlignment.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Supplies the tables for the check box page and leaves the reading and writing of values to the
// style tree base. Its own four flags are joined with the alignment rows, choices and bitmaps
// shared with the button page.
IMPLEMENT_DYNCREATE(CCheckboxPropPage, CStyleTreePropPage)

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

// The codes must match those in kFlags below.
constexpr TwoTreeItem kFlagItems[] = {
    {10, "Multi-line", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {27, "Flat", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {105, "Left text", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {106, "Push-like ", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// All four are real button style bits, so unlike the button page this one needs no FlagValue or
// WriteFlag of its own.
constexpr StyleFlag kFlags[] = {{10, BS_MULTILINE}, {27, BS_FLAT}, {105, BS_LEFTTEXT}, {106, BS_PUSHLIKE}};

constexpr int kBindingIds[] = {194, 201, 257, 258, 198, 232};

// Built once from kFlagItems and not changed later, so the pointer and count that Items gives out
// stay valid.
const std::vector<TwoTreeItem> kAllItems =
    buttonalign::WithAlignments(kFlagItems, static_cast<int>(std::size(kFlagItems)));

} // namespace

CCheckboxPropPage::CCheckboxPropPage() : CStyleTreePropPage(IDD_CHECKBOX_PAGE) {}

const TwoTreeItem* CCheckboxPropPage::Items(int& count) const {
    count = static_cast<int>(kAllItems.size());
    return kAllItems.data();
}

const int* CCheckboxPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CCheckboxPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kImageBitmaps));
    return buttonalign::kImageBitmaps;
}

const UINT* CCheckboxPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kStateBitmaps));
    return buttonalign::kStateBitmaps;
}

const StyleFlag* CCheckboxPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CCheckboxPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kChoices));
    return buttonalign::kChoices;
}
