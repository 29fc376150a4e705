// The edit pages' literals, value choices and boolean flags.
#include "CEditPropPage.h"

#include "AfxMsgMap.h"
#include "BindingMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "FormLayout.h"
#include "NumberValidator.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <string>

using namespace zvid;

namespace {

// An integer literal of -1 is how a cleared number used to be kept: it shows the row's label.
constexpr int kNoNumber = -1;

// Runs the edit pages from their tables: an item's code finds its row, and the row's path finds
// the stored item under the edited node. Loading shows choices and typed values through
// ItemAtPath, which gives null at the first missing step and creates nothing. Clicks and label
// edits go through ActivateItem, WriteFlag and WriteLabel, which use EnsurePath to make what is
// missing. Codes without a choice or boolean row fall through to CStyleTreePropPage, which handles
// the style word.
stobject* ItemAtPath(stobject* node, const int* path) {
    for (; node && *path; ++path)
        node = PropertyServer::GetProp(node, *path);
    return node;
}

// A literal hangs under the reference as a Callback item whose FeatureKind starts with 'L', with
// the content in its Value. Any other kind gives null, so the row shows its label instead of a
// value.
stobject* LiteralOf(stobject* reference) {
    stobject* expression = reference ? PropertyServer::GetProp(reference, Callback) : nullptr;
    if (!expression ||
        PropertyServer::GetPropCharDef(PropertyServer::GetProp(expression, FeatureKind), 0) != 'L')
        return nullptr;
    return PropertyServer::GetProp(expression, Value);
}

// An integer 50 gives "50"; -1, an empty string, a missing literal or an item of another tag gives
// the row's label.
std::string LiteralText(stobject* literal, const EditValueRow& row) {
    if (!literal)
        return row.label;
    if (zvf_get_item_tag(literal) == IntegerTag) {
        const int value = zvf_get_prop_int(literal);
        return value == kNoNumber ? row.label : std::to_string(value);
    }
    const char* text = zvf_get_item_tag(literal) == StringTag ? zvf_get_prop_str(literal) : nullptr;
    return text && *text ? text : row.label;
}

// The pointer leads into the vector itself, so the tables must not grow or shrink while a caller
// uses it.
template <class Row> const Row* Rows(const std::vector<Row>& rows, int& count) {
    count = static_cast<int>(rows.size());
    return rows.data();
}

template <class Row> const Row* RowOfCode(const std::vector<Row>& rows, int code) {
    for (const Row& row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

// The templates use different ids for the same check box, so both lead to one handler.
BEGIN_MESSAGE_MAP(CEditPropPage, CStyleTreePropPage)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CEditPropPage::OnEditDefinedChange)
ON_BN_CLICKED(IDC_DEFINED_CHANGE_REAL, &CEditPropPage::OnEditDefinedChange)
ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_PROPERTY_TREE, &CEditPropPage::OnEditBeginLabelEdit)
END_MESSAGE_MAP()

CEditPropPage::CEditPropPage(UINT nIDTemplate, UINT definedChangeId, UINT captionId,
                             const EditPageTables& tables)
    : CStyleTreePropPage(nIDTemplate), m_tables(tables), m_nDefinedChangeId(definedChangeId),
      m_nCaptionId(captionId) {}

const TwoTreeItem* CEditPropPage::Items(int& count) const {
    return Rows(m_tables.items, count);
}

const int* CEditPropPage::BindingIds(int& count) const {
    return Rows(m_tables.bindingIds, count);
}

const UINT* CEditPropPage::ImageBitmaps(int& count) const {
    return Rows(m_tables.imageBitmaps, count);
}

const UINT* CEditPropPage::StateBitmaps(int& count) const {
    return Rows(m_tables.stateBitmaps, count);
}

const StyleFlag* CEditPropPage::Flags(int& count) const {
    return Rows(m_tables.flags, count);
}

const StyleChoice* CEditPropPage::Choices(int& count) const {
    return Rows(m_tables.choices, count);
}

// The edit templates name their check box and binding caption in their own ways.
void CEditPropPage::DoDataExchange(CDataExchange* pDX) {
    // Calls CControlPropPage directly, so an exchange added in a class between the two does not
    // run for these pages and has to be repeated here.
    CControlPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BINDING_TREE, m_bindingTree);
    DDX_Control(pDX, m_nCaptionId, m_bindingCaption);
    DDX_Control(pDX, IDC_PROPERTY_TREE, m_propertyTree);
    DDX_Control(pDX, m_nDefinedChangeId, m_definedChange);
    DDX_Check(pDX, m_nDefinedChangeId, m_nDefined);
}

const EditValueRow* CEditPropPage::ValueRowOfCode(int code) const {
    return RowOfCode(m_tables.valueRows, code);
}

// Matches the group's own code as well as those of its options; ActivateItem has to tell the two
// apart.
const ValueChoice* CEditPropPage::ValueChoiceOfCode(int code) const {
    for (const ValueChoice& choice : m_tables.valueChoices) {
        if (choice.groupCode == code)
            return &choice;
        for (int j = 0; j < choice.optionCount; ++j)
            if (choice.options[j].code == code)
                return &choice;
    }
    return nullptr;
}

const BooleanFlag* CEditPropPage::BooleanFlagOfCode(int code) const {
    return RowOfCode(m_tables.booleanFlags, code);
}

stobject* CEditPropPage::EnsurePath(stobject* node, const int* path, int tag) {
    for (; node && *path; ++path) {
        stobject* next = GetProp(node, *path);
        // path[1] is the step after this one and is 0 at the last. For {Properties, Action,
        // TextLimit, 0} the first two are made as ordered containers and TextLimit gets the tag.
        // An item already there is kept, whatever its tag.
        node = next ? next : zvf_add_property(node, path[1] ? OrderedTag : tag, *path, nullptr);
    }
    return node;
}

bool CEditPropPage::FlagValue(int code) {
    const BooleanFlag* flag = BooleanFlagOfCode(code);
    if (!flag)
        return CStyleTreePropPage::FlagValue(code);
    stobject* node = GetEditedNode();
    // A missing boolean, or no edited node, reads as the row's missing value.
    return GetPropBoolDef(ItemAtPath(node, flag->path), flag->missing) != 0;
}

void CEditPropPage::WriteFlag(int code, bool on) {
    const BooleanFlag* flag = BooleanFlagOfCode(code);
    if (!flag) {
        CStyleTreePropPage::WriteFlag(code, on);
        return;
    }
    CWidgetSelection* selection = GetSelection();
    // SetBoolOnAll gets exactly three steps, so a longer path would be cut here. Without a
    // selection the edited node alone is written.
    if (flag->everyWidget && selection)
        selection->SetBoolOnAll(on, flag->path[0], flag->path[1], flag->path[2]);
    else if (stobject* item = EnsurePath(GetEditedNode(), flag->path, BooleanTag))
        zvf_set_prop_boo(item, on);
}

void CEditPropPage::ShowValueChoice(const ValueChoice& choice) {
    stobject* node = GetEditedNode();
    // A missing integer reads as 0. If no option has the value 0, otherCode is shown, just as for
    // a stored value that matches none.
    const int value = GetPropIntDef(ItemAtPath(node, choice.path), 0);
    int chosen = choice.otherCode;
    for (int i = 0; i < choice.optionCount; ++i)
        if (choice.options[i].value == value)
            chosen = choice.options[i].code;
    if (HTREEITEM item = FindItemByCode(chosen))
        SelectChoiceItem(m_propertyTree, item);
}

// Showing a value writes nothing: a missing one shows as the row's label.
void CEditPropPage::ShowValueRow(const EditValueRow& row) {
    stobject* reference = ItemAtPath(GetEditedNode(), row.path);
    HTREEITEM item = FindItemByCode(row.code);
    const TwoTreeItem* entry = ItemOfCode(row.code);
    if (!item || !entry)
        return;
    m_propertyTree.SetItemText(item, LiteralText(LiteralOf(reference), row).c_str());
    // A text whose on/off item is off is not used, and shows so.
    const bool usable =
        !row.enablingCode || IsBindingInForce(BindingOfCode(row.enablingCode)) || FlagValue(row.enablingCode);
    // The bound image serves two cases, a bound value and one whose on/off item is off.
    // OnEditBeginLabelEdit relies on this to refuse typing in both.
    const bool bound = IsBindingInForce(BindingOfCode(row.code));
    SetItemImages(item, bound || !usable ? entry->boundImage : entry->unboundImage, 0);
}

void CEditPropPage::LoadTexts() {
    CStyleTreePropPage::LoadTexts();
    for (const ValueChoice& choice : m_tables.valueChoices)
        ShowValueChoice(choice);
    for (const EditValueRow& row : m_tables.valueRows)
        ShowValueRow(row);
}

void CEditPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    // A click on the group row itself matches neither branch and changes nothing; only an option
    // can be applied.
    const ValueChoice* choice = ValueChoiceOfCode(code);
    if (choice && code != choice->groupCode)
        ApplyValueChoice(*choice, item, code);
    else if (!choice)
        CStyleTreePropPage::ActivateItem(item, code, image);
}

void CEditPropPage::ApplyValueChoice(const ValueChoice& choice, HTREEITEM item, int code) {
    // While a binding is in force it supplies the value, so a click must not store a fixed one
    // beside it.
    if (IsBindingInForce(BindingOfCode(code)))
        return;
    ShowBindingOfGroup(code, false);
    UpdateData(TRUE);
    int value = 0;
    for (int i = 0; i < choice.optionCount; ++i)
        if (choice.options[i].code == code)
            value = choice.options[i].value;
    CWidgetSelection* selection = GetSelection();
    // With everyWidget the value goes to the whole selection by three path steps; otherwise only
    // the edited node gets it, with the path made on demand.
    if (choice.everyWidget && selection)
        selection->SetIntOnAll(value, choice.path[0], choice.path[1], choice.path[2]);
    else if (stobject* stored = EnsurePath(GetEditedNode(), choice.path, IntegerTag))
        zvf_set_prop_int(stored, value);
    SelectChoiceItem(m_propertyTree, item);
    MarkModified();
}

bool CEditPropPage::IsEditableCode(int code) const {
    return ValueRowOfCode(code) != nullptr;
}

bool CEditPropPage::AcceptsLiteral(const EditValueRow& row, const char* text) {
    // WriteLabel deals with blank text before it asks, so an override decides only about text that
    // is to be stored.
    return row.literalTag == IntegerTag ? IsPositiveNumberText(text) : !IsBlank(text);
}

// Returns true only when a literal was stored. Blank text removes the stored expression and puts
// the row's label back here, then returns false; refused text leaves the stored value alone.
bool CEditPropPage::WriteLabel(int code, const char* text) {
    const EditValueRow* row = ValueRowOfCode(code);
    stobject* reference = row ? EnsurePath(GetEditedNode(), row->path, OrderedTag) : nullptr;
    if (!reference)
        return false;
    stobject* expression = GetProp(reference, Callback);
    if (IsBlank(text)) {
        if (expression) {
            zvf_delete_property(expression);
            MarkModified();
        }
        m_propertyTree.SetItemText(FindItemByCode(code), row->label);
        return false;
    }
    if (!AcceptsLiteral(*row, text))
        return false;
    if (!expression) {
        itemlayout::AppendLiteral(reference, OrderedTag, row->literalTag, text);
    } else {
        // The kind is added only when missing, because LiteralOf does not recognise an expression
        // without 'L'.
        if (!GetProp(expression, FeatureKind))
            zvf_add_property(expression, CharacterTag, FeatureKind, "L");
        // The old value is deleted first and not overwritten, so that there is one Value item and
        // it carries the row's tag, even if the old one had another.
        if (stobject* old = GetProp(expression, Value))
            zvf_delete_property(old);
        zvf_add_property(expression, row->literalTag, Value, text);
    }
    MarkModified();
    return true;
}

void CEditPropPage::OnEditDefinedChange() {
    // The base handling comes first and covers the other rows; what follows concerns only value
    // choices that can be bound. Clearing the box selects the stored option again.
    OnStyleDefinedChange();
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    const ValueChoice* choice = ValueChoiceOfCode(code);
    if (!choice || !BindingOfCode(code))
        return;
    ShowBindingOfGroup(code, m_nDefined != 0);
    if (!m_nDefined)
        ShowValueChoice(*choice);
}

// A bound value, and one that is not used, is not typed.
void CEditPropPage::OnEditBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    HTREEITEM item = reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item.hItem;
    const int code = CodeOf(item);
    const TwoTreeItem* entry = ItemOfCode(code);
    // TRUE in the result cancels the edit. The image test catches a value that is not bound but
    // whose on/off item is off, which the binding test alone would let through.
    const bool allowed = entry && IsEditableCode(code) && !IsBindingInForce(BindingOfCode(code)) &&
                         ItemImage(item) != entry->boundImage;
    *pResult = allowed ? FALSE : TRUE;
}
