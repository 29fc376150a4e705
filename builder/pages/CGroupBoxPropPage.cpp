// The GroupBox page.
#include "CGroupBoxPropPage.h"

#include "CDataExchange.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Supplies the tables for a small style tree with one alignment choice and one on/off style, and
// leaves the work on them to the base class. The getters hand out the constant arrays with their
// lengths, so a row is added by extending the tables. Only the data exchange is done differently
// from the base, because this dialog template uses another control for the binding caption.
IMPLEMENT_DYNCREATE(CGroupBoxPropPage, CStyleTreePropPage)

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

enum Code {
    AlignmentCode = 14,
    LeftCode = 15,
    CenterCode = 16,
    RightCode = 17,
    DefaultCode = 18,
    FlatCode = 27,
};

constexpr const char* kAlignment = "Text alignment";

constexpr TwoTreeItem kItems[] = {
    {AlignmentCode, kAlignment, 0, 3, 4, false, Type::IntegerType, kAlignment},
    {DefaultCode, "Default", AlignmentCode, 3, 4, false, Type::IntegerType, kAlignment},
    {LeftCode, "Left", AlignmentCode, 5, 8, false, Type::IntegerType, kAlignment},
    {CenterCode, "Center", AlignmentCode, 6, 9, false, Type::IntegerType, kAlignment},
    {RightCode, "Right", AlignmentCode, 7, 10, false, Type::IntegerType, kAlignment},
    {FlatCode, "Flat", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

constexpr StyleFlag kFlags[] = {{FlatCode, BS_FLAT}};

// What is written for each row. Default stores no alignment bit at all, which is a different style
// word from an explicit Left.
constexpr StyleOption kAlignments[] = {
    {DefaultCode, 0}, {LeftCode, BS_LEFT}, {CenterCode, BS_CENTER}, {RightCode, BS_RIGHT}};
// BS_CENTER is BS_LEFT and BS_RIGHT together (0x300 = 0x100 | 0x200), so when bits are tested in
// order, Center has to come before both. Default, with no bits, fits any style and therefore
// stands last.
constexpr StyleOption kAlignmentsRead[] = {
    {CenterCode, BS_CENTER}, {RightCode, BS_RIGHT}, {LeftCode, BS_LEFT}, {DefaultCode, 0}};
// BS_CENTER also serves as the mask, since its two bits cover all the alignments. Each 4 is the
// length of the array before it and must change with it.
constexpr StyleChoice kChoices[] = {{AlignmentCode, BS_CENTER, kAlignments, 4, kAlignmentsRead, 4}};

constexpr int kBindingIds[] = {201, 198};

// The rows use image indexes up to 10, the last of these eleven entries, so the order must be
// kept.
constexpr UINT kImageBitmaps[] = {479, 481, 480, 476, 483, 494, 493, 495, 497, 496, 498};
constexpr UINT kStateBitmaps[] = {489, 488, 489};

} // namespace

CGroupBoxPropPage::CGroupBoxPropPage() : CStyleTreePropPage(IDD_GROUPBOX_PAGE) {}

const TwoTreeItem* CGroupBoxPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CGroupBoxPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CGroupBoxPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CGroupBoxPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

const StyleFlag* CGroupBoxPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CGroupBoxPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

// The page's template names its binding caption apart from the other two-tree pages'.
void CGroupBoxPropPage::DoDataExchange(CDataExchange* pDX) {
    // Calls CControlPropPage directly and skips the exchange of CStyleTreePropPage, so every
    // control the tree code uses has to be attached here. A control added to that class's exchange
    // must be added here too.
    CControlPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BINDING_TREE, m_bindingTree);
    DDX_Control(pDX, IDC_GROUPBOX_CAPTION, m_bindingCaption);
    DDX_Control(pDX, IDC_PROPERTY_TREE, m_propertyTree);
    DDX_Control(pDX, IDC_DEFINED_CHANGE, m_definedChange);
    // The same check box is attached twice, above as a control that can be enabled or ticked and
    // here as the value that UpdateData transfers.
    DDX_Check(pDX, IDC_DEFINED_CHANGE, m_nDefined);
}
