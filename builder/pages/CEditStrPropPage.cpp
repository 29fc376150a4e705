// The string Edit page.
#include "CEditStrPropPage.h"

#include "AfxMsgMap.h"
#include "BindingMap.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "EditNumberRows.h"
#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

// Shows and edits string fields through one static table set, with CEditPropPage doing the general
// work. It adds two things the tables do not express: the scroll and alignment rows depend on
// "Multi-line", and the trim switch is created in the widgets on demand. The image of the
// "Multi-line" row acts as shared state (off, on or bound): loading, clicks and the "Dynamic
// change" box read it to decide whether the dependent rows are available.
IMPLEMENT_DYNCREATE(CEditStrPropPage, CEditPropPage)

using namespace zvid;
using editnumber::AutoHScrollCode;
using editnumber::BorderCode;
using editnumber::GoToNextCode;
using editnumber::LimitationCode;
using editnumber::NoHideSelectionCode;
using editnumber::NothingCode;
using editnumber::PasswordCode;
using editnumber::ReadOnlyCode;
using editnumber::ReturnAcceptedCode;
using editnumber::TextLimitCode;
using editnumber::WhenBeyondCode;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

// These codes share one number space with the editnumber codes imported above, so none may repeat.
// LeftCode to RightCode must stay consecutive, because ActivateItem tests them as a range.
enum Code {
    OnlyDigitsCode = 6,
    AllowTrimCode = 7,
    CaseCode = 9,
    MultiLineCode = 10,
    HScrollCode = 11,
    VScrollCode = 12,
    AutoVScrollCode = 13,
    AlignmentCode = 14,
    LeftCode = 15,
    CenterCode = 16,
    RightCode = 17,
    NoneCode = 19,
    UpperCode = 20,
    LowerCode = 21,
};

constexpr const char* kAlignment = "Text alignment";

// The third field is the parent's code, 0 for a top row; a parent stands before its children.
const std::vector<TwoTreeItem> kItems = {
    {ReadOnlyCode, "Read-only", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {PasswordCode, "Password", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {NoHideSelectionCode, "No Hide Selection", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {ReturnAcceptedCode, "Return accepted", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {AutoHScrollCode, "Auto HScroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {OnlyDigitsCode, "Only Digits", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {AllowTrimCode, "Allow trim", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {BorderCode, "Border", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {CaseCode, "Case", 0, 3, 23, false, Type::IntegerType, "Case"},
    {NoneCode, "None", CaseCode, 6, 20, false, Type::IntegerType, "Case"},
    {UpperCode, "Upper", CaseCode, 7, 21, false, Type::IntegerType, "Case"},
    {LowerCode, "Lower", CaseCode, 8, 22, false, Type::IntegerType, "Case"},
    {MultiLineCode, "Multi-line", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {HScrollCode, "Horizontal scroll", MultiLineCode, kFlag, 2, false, Type::BooleanType, nullptr},
    {VScrollCode, "Vertical scroll", MultiLineCode, kFlag, 2, false, Type::BooleanType, nullptr},
    {AutoVScrollCode, "Auto VScroll", MultiLineCode, kFlag, 2, false, Type::BooleanType, nullptr},
    {AlignmentCode, kAlignment, MultiLineCode, 4, 5, false, Type::IntegerType, kAlignment},
    {LeftCode, "Left", AlignmentCode, 11, 14, false, Type::IntegerType, kAlignment},
    {CenterCode, "Center", AlignmentCode, 12, 15, false, Type::IntegerType, kAlignment},
    {RightCode, "Right", AlignmentCode, 13, 16, false, Type::IntegerType, kAlignment},
    {LimitationCode, "Text limitation", 0, 17, 17, false, Type::AnyType, ""},
    {TextLimitCode, "Text limit", LimitationCode, 10, 24, false, Type::IntegerType, "Text limit"},
    {WhenBeyondCode, "When beyond", LimitationCode, 18, 25, false, Type::IntegerType, "When Beyond"},
    {NothingCode, "Nothing", WhenBeyondCode, 19, 26, false, Type::IntegerType, "When Beyond"},
    {GoToNextCode, "Go to the following widget", WhenBeyondCode, 18, 25, false, Type::IntegerType,
     "When Beyond"},
};

// The trim row has no style bit. Its entry among the boolean flags of kTables is looked up first,
// so reads and writes of its value do not use this 0.
const std::vector<StyleFlag> kFlags = {
    {ReadOnlyCode, ES_READONLY},
    {PasswordCode, ES_PASSWORD},
    {NoHideSelectionCode, ES_NOHIDESEL},
    {ReturnAcceptedCode, ES_WANTRETURN},
    {AutoHScrollCode, ES_AUTOHSCROLL},
    {OnlyDigitsCode, ES_NUMBER},
    {AllowTrimCode, 0},
    {BorderCode, WS_BORDER},
    {MultiLineCode, ES_MULTILINE},
    {HScrollCode, WS_HSCROLL},
    {VScrollCode, WS_VSCROLL},
    {AutoVScrollCode, ES_AUTOVSCROLL},
};

constexpr StyleOption kCases[] = {{NoneCode, 0}, {UpperCode, ES_UPPERCASE}, {LowerCode, ES_LOWERCASE}};
// Both case bits read as upper case.
constexpr StyleOption kCasesRead[] = {{UpperCode, ES_UPPERCASE}, {LowerCode, ES_LOWERCASE}, {NoneCode, 0}};
// The order of the rows on the page; kAlignmentsRead holds the same options in the order for
// reading.
constexpr StyleOption kAlignments[] = {{LeftCode, ES_LEFT}, {CenterCode, ES_CENTER}, {RightCode, ES_RIGHT}};
// ES_LEFT is 0 and has no bit to test, so it comes last, after the two options that have one.
constexpr StyleOption kAlignmentsRead[] = {
    {CenterCode, ES_CENTER}, {RightCode, ES_RIGHT}, {LeftCode, ES_LEFT}};
// ShowMultiLineRows takes the alignment as kChoices[1], so its position matters.
const std::vector<StyleChoice> kChoices = {
    {CaseCode, ES_UPPERCASE | ES_LOWERCASE, kCases, 3, kCasesRead, 3},
    {AlignmentCode, ES_CENTER | ES_RIGHT, kAlignments, 3, kAlignmentsRead, 3},
};

// Copies kItems, kFlags and kChoices when it is initialised, so they must be defined above it. The
// trim row counts a missing boolean as off and is written to every selected widget.
const EditPageTables kTables = {
    kItems,
    {184, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200},
    {479, 481, 480, 482, 476, 483, 485, 486, 484, 482, 492, 494, 493, 495,
     497, 496, 498, 500, 499, 501, 503, 506, 502, 505, 507, 508, 509},
    {489, 488, 489},
    kFlags,
    kChoices,
    {{TextLimitCode, {Properties, Action, TextLimit, 0}, IntegerTag, "Text limit", 0}},
    {editnumber::WhenBeyond(true)},
    {{AllowTrimCode, {Properties, Action, AllowTrim, 0}, 0, true}},
};

// The on/off rows that depend on "Multi-line". The alignment is left out because it is a choice
// and is shown as a group.
constexpr int kMultiLineFlags[] = {HScrollCode, VScrollCode, AutoVScrollCode};

} // namespace

// This entry is found before the base class's one for the same check box, so the handler here must
// call OnEditDefinedChange itself.
BEGIN_MESSAGE_MAP(CEditStrPropPage, CEditPropPage)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CEditStrPropPage::OnStrDefinedChange)
END_MESSAGE_MAP()

CEditStrPropPage::CEditStrPropPage()
    : CEditPropPage(IDD_EDIT_STR_PAGE, IDC_DEFINED_CHANGE, IDC_EDIT_STR_CAPTION, kTables) {}

// Adds a false switch to each selected widget that has properties but no switch yet, making the
// Action container if needed. A switch already there keeps its value.
void CEditStrPropPage::EnsureTrimFlags() {
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    for (CZVUsedWidget* widget : selection->GetWidgets()) {
        stobject* properties = GetProp(widget->GetNode(), Properties);
        stobject* settings = properties ? GetOrAddProp(properties, Action, OrderedTag) : nullptr;
        if (settings && !GetProp(settings, AllowTrim))
            zvf_add_property(settings, BooleanTag, AllowTrim, "false");
    }
}

// Unavailable rows get the bound image whether or not they are bound, since that image also means
// "not usable". When they become available again, each row's image is worked out from its own
// binding.
void CEditStrPropPage::ShowMultiLineRows(bool available) {
    if (!available) {
        for (int code : kMultiLineFlags)
            SetItemImages(FindItemByCode(code), kBoundFlagImage, 0);
        ShowBindingOfGroup(AlignmentCode, true);
        return;
    }
    for (int code : kMultiLineFlags)
        ShowBinding(*ItemOfCode(code), IsBindingInForce(BindingOfCode(code)));
    ShowBindingOfGroup(AlignmentCode, IsBindingInForce(BindingOfCode(AlignmentCode)));
    // Comes after the group's images are restored, to mark the alignment that the style word
    // holds.
    ShowChoice(kChoices[1]);
}

// A "Dynamic change" set on "Multi-line" before any feature is bound has no marker in the file
// yet; the row keeps its bound image across loads, so that the binding tree stays open for the
// feature that the developer drops next.
void CEditStrPropPage::LoadProperties() {
    // There is no tree to search before the window exists, so nothing can be held then. The handle
    // is used again after the load, which therefore must not rebuild the tree's items.
    HTREEITEM multiLine = m_hWnd ? FindItemByCode(MultiLineCode) : nullptr;
    // Has to be read before the load, which may set the image anew from the file.
    const bool held = multiLine && ItemImage(multiLine) == kBoundFlagImage;
    CEditPropPage::LoadProperties();
    if (held && ItemImage(multiLine) != kBoundFlagImage)
        HoldMultiLineBinding(multiLine);
}

void CEditStrPropPage::HoldMultiLineBinding(HTREEITEM multiLine) {
    SetItemImages(multiLine, kBoundFlagImage, 0);
    // The dependent rows stay available, because a bound multi-line style may turn out on at run
    // time.
    ShowMultiLineRows(true);
    // The check box and the binding tree belong to the selected row, so they are touched only when
    // that is "Multi-line".
    if (m_nCurrentCode != MultiLineCode || m_propertyTree.GetSelectedItem() != multiLine)
        return;
    // The member and the box are set together; otherwise the next UpdateData(TRUE) would read the
    // old state back.
    m_nDefined = 1;
    m_definedChange.SetCheck(BST_CHECKED);
    m_bindingTree.EnableWindow(TRUE);
}

void CEditStrPropPage::LoadTexts() {
    CEditPropPage::LoadTexts();
    // Anything but the off image counts as available, so a bound "Multi-line" keeps its dependent
    // rows usable.
    ShowMultiLineRows(ItemImage(FindItemByCode(MultiLineCode)) != kOffImage);
}

void CEditStrPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    // The alignment of a single-line field is not used, unless its multi-line style is bound.
    if (code >= LeftCode && code <= RightCode && !FlagValue(MultiLineCode) &&
        ItemImage(FindItemByCode(MultiLineCode)) != kBoundFlagImage)
        return;
    // A widget without the switch shows it off; it gets one, off, once the user sets it.
    if (code == AllowTrimCode)
        EnsureTrimFlags();
    // The argument image is the one from before the click, so the new state below is its opposite:
    // a click on the off image turns the style on.
    CEditPropPage::ActivateItem(item, code, image);
    // A bound "Multi-line" row has neither image, and its dependent rows are left as they are.
    if (code != MultiLineCode || (image != kOffImage && image != kOnImage))
        return;
    const bool on = image == kOffImage;
    ShowMultiLineRows(on);
    if (!on)
        SelectChoiceItem(m_propertyTree, FindItemByCode(LeftCode));
}

void CEditStrPropPage::OnStrDefinedChange() {
    OnEditDefinedChange();
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    // Reloads so that the dependent rows follow the change. It must come after the base handler,
    // because LoadProperties looks at the row's current image to decide whether to hold the
    // binding.
    if (code == MultiLineCode)
        LoadProperties();
}
