// The Button page.
#include "CButtonPropPage.h"

#include "BindingMap.h"
#include "ButtonAlignment.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Supplies the tables from which the style tree base builds and edits the button rows, joining the
// button's own flags with the alignment rows it shares with check boxes. Most flags are style bits
// that the base handles by itself. The Escape role is a boolean property instead, so FlagValue and
// WriteFlag catch its code and pass the others on.
IMPLEMENT_DYNCREATE(CButtonPropPage, CStyleTreePropPage)

using namespace zvid;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

enum Code {
    MultiLineCode = 10,
    ColoredCode = 58,
    EscapeCode = 59,
    EnterCode = 60,
};

// Each code here needs an entry with the same code in kFlags.
constexpr TwoTreeItem kFlagItems[] = {
    {MultiLineCode, "Multi-line", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {ColoredCode, "Colored", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {EscapeCode, "Invoke on Escape key", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {EnterCode, "Invoke on Enter key", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// The coloured face is drawn by the run time's own button class, chosen by this bit.
constexpr int kColoredBit = 0x8;
// The Escape role is no style: the run time keeps it in a boolean of the button.
constexpr StyleFlag kFlags[] = {{MultiLineCode, BS_MULTILINE},
                                {ColoredCode, kColoredBit},
                                {EscapeCode, 0},
                                {EnterCode, BS_DEFPUSHBUTTON}};

// Six ids for four flag rows and the alignments. The last two, 198 and 232, also end the check box
// page's list.
constexpr int kBindingIds[] = {194, 229, 230, 231, 198, 232};

// Built once at program start and const, so the pointer Items returns stays valid.
const std::vector<TwoTreeItem> kAllItems =
    buttonalign::WithAlignments(kFlagItems, static_cast<int>(std::size(kFlagItems)));

} // namespace

CButtonPropPage::CButtonPropPage() : CStyleTreePropPage(IDD_BUTTON_PAGE) {}

const TwoTreeItem* CButtonPropPage::Items(int& count) const {
    count = static_cast<int>(kAllItems.size());
    return kAllItems.data();
}

const int* CButtonPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CButtonPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kImageBitmaps));
    return buttonalign::kImageBitmaps;
}

const UINT* CButtonPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kStateBitmaps));
    return buttonalign::kStateBitmaps;
}

const StyleFlag* CButtonPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CButtonPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(buttonalign::kChoices));
    return buttonalign::kChoices;
}

// Escape has bit 0 in kFlags, so no style test could find it set. A button without the property
// reads as off.
bool CButtonPropPage::FlagValue(int code) {
    if (code != EscapeCode)
        return CStyleTreePropPage::FlagValue(code);
    stobject* node = GetEditedNode();
    return node && GetPropBoolDef(GetProp3(node, Properties, ButtonGroup, InvokeOnEscape), 0) != 0;
}

void CButtonPropPage::WriteFlag(int code, bool on) {
    CWidgetSelection* selection = GetSelection();
    if (code == EscapeCode && selection)
        selection->SetBoolOnAll(on, Properties, ButtonGroup, InvokeOnEscape);
    else
        CStyleTreePropPage::WriteFlag(code, on);
}

// The base loads first so that the two images set here are the last ones.
void CButtonPropPage::LoadTexts() {
    CStyleTreePropPage::LoadTexts();
    // Only one button of a form can be its Escape or Enter button.
    CWidgetSelection* selection = GetSelection();
    // With two or more buttons selected both roles get the bound picture in place of on or off.
    if (!selection || selection->GetCount() < 2)
        return;
    SetItemImages(FindItemByCode(EscapeCode), kBoundFlagImage, 0);
    SetItemImages(FindItemByCode(EnterCode), kBoundFlagImage, 0);
}
