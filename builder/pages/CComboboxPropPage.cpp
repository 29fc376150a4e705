// The ComboBox page.
#include "CComboboxPropPage.h"

#include "AfxMsgMap.h"
#include "BindingMap.h"
#include "ComboboxStyleItems.h"
#include "FormLayout.h"
#include "NumberValidator.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <iterator>
#include <string>

// Describes the combo box page to its style tree base through constant tables, and adds two number
// values that are edited in place. The accessors hand out each table with its length. LoadTexts
// turns stored literals into item labels, and WriteLabel takes a typed label back into the edited
// node. A value lives in the Callback expression of its value node, while ShowValueState draws the
// state of the item's binding. ValueSign, Caption, IsEditableCode and the loop in LoadTexts all
// rely on IndexCode and ItemCode being the two value items, so a third one has to be added to
// each.
IMPLEMENT_DYNCREATE(CComboboxPropPage, CStyleTreePropPage)

using namespace zvid;
using namespace comboboxstyle;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

// These codes tie the tables together: a row of kItems, its parent reference, and the flag or
// option it stands for all use the same code.
enum PageCode {
    TypeCode = 107,
    SimpleCode = 108,
    DropDownCode = 109,
    DropDownListCode = 110,
    IndexCode = 111,
    ItemCode = 112,
    SortCode = 113,
};

constexpr const char* kType = "Combobox type";
constexpr const char* kIndex = "Selected index";
constexpr const char* kItem = "Selected item";

// The third value is the parent's code, 0 for a top item, and parents stand before their children.
// Simple, DropDown and DropDownList hang under TypeCode and share its last text.
constexpr TwoTreeItem kItems[] = {
    {TypeCode, kType, 0, 3, 4, false, Type::IntegerType, kType},
    {SimpleCode, "Simple", TypeCode, 3, 4, false, Type::IntegerType, kType},
    {DropDownCode, "DropDown", TypeCode, 5, 6, false, Type::IntegerType, kType},
    {DropDownListCode, "DropDownList", TypeCode, 7, 8, false, Type::IntegerType, kType},
    {IndexCode, kIndex, 0, 9, 10, false, Type::IntegerType, kIndex},
    {ItemCode, kItem, 0, 11, 12, false, Type::IntegerType, kItem},
    {SortCode, "Sort items", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {VScrollCode, "Vertical scroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {AutoHScrollCode, "Auto HScroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {NoIntegralHeightCode, "No integral height", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {CaseCode, "Case", 0, 13, 14, false, Type::IntegerType, "Case"},
    {NoneCode, "None", CaseCode, 15, 16, false, Type::IntegerType, "Case"},
    {UpperCode, "Upper", CaseCode, 17, 18, false, Type::IntegerType, "Case"},
    {LowerCode, "Lower", CaseCode, 19, 20, false, Type::IntegerType, "Case"},
};

// Each of these is a single bit of the style word that can change without the others, unlike the
// combo box type, which is a two-bit number.
constexpr StyleFlag kFlags[] = {{SortCode, CBS_SORT},
                                {VScrollCode, WS_VSCROLL},
                                {AutoHScrollCode, CBS_AUTOHSCROLL},
                                {NoIntegralHeightCode, CBS_NOINTEGRALHEIGHT}};

constexpr StyleOption kTypes[] = {
    {SimpleCode, CBS_SIMPLE}, {DropDownCode, CBS_DROPDOWN}, {DropDownListCode, CBS_DROPDOWNLIST}};
// The order matters when contained bits are tested, because CBS_DROPDOWNLIST (3) includes the bits
// of CBS_DROPDOWN (2) and has to come first. The closing 0 is contained in every style, so Simple
// catches both 1 and a style without type bits.
constexpr StyleOption kTypesRead[] = {
    {DropDownListCode, CBS_DROPDOWNLIST}, {DropDownCode, CBS_DROPDOWN}, {SimpleCode, 0}};
// The mask 0x3 spans both type bits. Going from DropDownList (3) to Simple (1) needs the whole
// field cleared first, since setting bit 1 alone would leave 3.
constexpr StyleChoice kChoices[] = {
    {TypeCode, 0x3, kTypes, 3, kTypesRead, 3},
    kCaseChoice,
};

constexpr int kBindingIds[] = {259, 260, 261, 262, 196, 189, 263, 193};

constexpr UINT kImageBitmaps[] = {479, 481, 480, 595, 598, 597, 599, 600, 594, 596, 601,
                                  593, 602, 482, 505, 485, 503, 486, 506, 484, 502};
constexpr UINT kStateBitmaps[] = {489, 488, 489, 492, 507};
constexpr int kUnboundValueState = 3;
constexpr int kBoundValueState = 4;

// The value node under 44/115 of each value item, and the label it shows without a value.
int ValueSign(int code) {
    // Every code but IndexCode gives SelectedItem, so callers pass one of the two value items
    // only.
    return code == IndexCode ? Selection : SelectedItem;
}

const char* Caption(int code) {
    return code == IndexCode ? kIndex : kItem;
}

// The stored value of a literal expression, or null when there is no value node, no expression, or
// a kind other than 'L'. Computed expressions therefore show the item's caption and not a number.
stobject* Literal(stobject* valueNode) {
    stobject* expression = valueNode ? PropertyServer::GetProp(valueNode, Callback) : nullptr;
    if (!expression ||
        PropertyServer::GetPropCharDef(PropertyServer::GetProp(expression, FeatureKind), 0) != 'L')
        return nullptr;
    return PropertyServer::GetProp(expression, Value);
}

} // namespace

// MFC searches this map before the base's, so the button reaches OnComboDefinedChange first, which
// then has to call the base's handler itself.
BEGIN_MESSAGE_MAP(CComboboxPropPage, CStyleTreePropPage)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CComboboxPropPage::OnComboDefinedChange)
ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_PROPERTY_TREE, &CComboboxPropPage::OnComboBeginLabelEdit)
END_MESSAGE_MAP()

CComboboxPropPage::CComboboxPropPage() : CStyleTreePropPage(IDD_COMBOBOX_PAGE) {}

// This and the next five accessors return constant tables that outlive the page; the caller must
// not free them.
const TwoTreeItem* CComboboxPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CComboboxPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CComboboxPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CComboboxPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

const StyleFlag* CComboboxPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CComboboxPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

// The code must have a row in kItems, because the result of ItemOfCode is dereferenced unchecked.
void CComboboxPropPage::ShowValueState(int code) {
    const bool inForce = IsBindingInForce(BindingOfCode(code));
    SetItemImages(FindItemByCode(code),
                  inForce ? ItemOfCode(code)->boundImage : ItemOfCode(code)->unboundImage,
                  inForce ? kBoundValueState : kUnboundValueState);
}

void CComboboxPropPage::LoadTexts() {
    CStyleTreePropPage::LoadTexts();
    stobject* node = GetEditedNode();
    for (int code : {IndexCode, ItemCode}) {
        ShowValueState(code);
        stobject* literal = Literal(GetProp3(node, Properties, ComboBoxGroup, ValueSign(code)));
        // A stored literal 2 is shown as "2"; without a literal the label falls back to the
        // caption, which also replaces a number left from the node edited before.
        const std::string label = literal ? std::to_string(GetPropIntDef(literal, 0)) : Caption(code);
        m_propertyTree.SetItemText(FindItemByCode(code), label.c_str());
    }
}

void CComboboxPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    CStyleTreePropPage::ActivateItem(item, code, image);
    RefreshSelection();
}

bool CComboboxPropPage::IsEditableCode(int code) const {
    return code == IndexCode || code == ItemCode;
}

// Returns true only when a number was stored. A blank text removes the stored value, and other
// text, such as "abc", changes nothing.
bool CComboboxPropPage::WriteLabel(int code, const char* text) {
    stobject* node = GetEditedNode();
    if (!node || !IsEditableCode(code))
        return false;
    stobject* valueNode = GetProp3(node, Properties, ComboBoxGroup, ValueSign(code));
    if (IsPositiveNumberText(text)) {
        // The path down to the value node is created only once there is a number to store, so a
        // rejected text leaves no empty nodes behind.
        if (!valueNode)
            valueNode = GetOrAddProp3(node, Properties, ComboBoxGroup, ValueSign(code), OrderedTag);
        stobject* expression = GetProp(valueNode, Callback);
        if (!expression) {
            itemlayout::AppendLiteral(valueNode, OrderedTag, IntegerTag, text);
        } else {
            if (!GetProp(expression, FeatureKind))
                zvf_add_property(expression, CharacterTag, FeatureKind, "L");
            // The old value goes before the new one is added, so that the expression does not end
            // up with two Value properties.
            if (stobject* old = GetProp(expression, Value))
                zvf_delete_property(old);
            zvf_set_simple_item_value(zvf_add_property(expression, IntegerTag, Value, nullptr), text);
        }
        MarkModified();
        return true;
    }
    if (!IsBlank(text))
        return false;
    // Only the expression is deleted and the value node stays. The form is marked modified only if
    // there was something to delete.
    if (stobject* expression = valueNode ? GetProp(valueNode, Callback) : nullptr) {
        zvf_delete_property(expression);
        MarkModified();
    }
    // The caption is put back here and false returned, so the blank text is not reported as an
    // accepted label.
    m_propertyTree.SetItemText(FindItemByCode(code), Caption(code));
    return false;
}

void CComboboxPropPage::OnComboDefinedChange() {
    OnStyleDefinedChange();
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    // The base has to run first: the mark is chosen from whether the binding is in force, which
    // its change can alter.
    if (IsEditableCode(code))
        ShowValueState(code);
}

// The static value and its binding are independent: a bound value can still be typed.
void CComboboxPropPage::OnComboBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    // A nonzero result cancels label editing in a tree view, so TRUE is returned for all items
    // except the two values.
    const int code = CodeOf(reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item.hItem);
    *pResult = IsEditableCode(code) ? FALSE : TRUE;
}
