// The enumerated ComboBox page.
#include "CEnumComboboxPropPage.h"

#include "AfxMsgMap.h"
#include "CWidgetSelection.h"
#include "ComboboxStyleItems.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <iterator>
#include <string>

// Shows a style tree for an enumerated combo box and lets the user pick a value set whose entries
// become the items of the edited one. The constant tables describe the fixed rows and style bits
// and are handed to the base class through the table getters, while the rows of the value sets are
// added at run time from the list loaded in the constructor. A click on a set row or on its "None"
// goes to ApplySet, which stores the set's name, removes the old items and copies the new ones;
// other clicks stay with the base. LoadTexts goes the other way and finds the row from the stored
// name.
IMPLEMENT_DYNCREATE(CEnumComboboxPropPage, CStyleTreePropPage)

using namespace zvid;
using namespace comboboxstyle;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

// These three codes must stay consecutive and in this order, because OnEnumSelChanged recognises
// the set list by the range from ChooseSetCode to SetCode.
enum PageCode {
    ChooseSetCode = 119,
    NoSetCode = 120,
    // Shared by every row made from a value set, so such rows are told apart by their text and not
    // by their code.
    SetCode = 121,
};

// An enumerated combo box's items, and the name of the value set they were copied from.
constexpr int EnumItem = 268;
constexpr int EnumSet = 269;

// An index into kImageBitmaps, where 12 is the last of the thirteen entries. Inserting a bitmap
// before it shifts the index.
constexpr int kSetImage = 12;

constexpr TwoTreeItem kItems[] = {
    {VScrollCode, "Vertical scroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {AutoHScrollCode, "Auto HScroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {NoIntegralHeightCode, "No integral height", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {CaseCode, "Case", 0, 3, 4, false, Type::IntegerType, "Case"},
    {NoneCode, "None", CaseCode, 5, 6, false, Type::IntegerType, "Case"},
    {UpperCode, "Upper", CaseCode, 7, 8, false, Type::IntegerType, "Case"},
    {LowerCode, "Lower", CaseCode, 9, 10, false, Type::IntegerType, "Case"},
    {ChooseSetCode, "Choose Set", 0, 11, 11, false, Type::AnyType, nullptr},
    {NoSetCode, "None", ChooseSetCode, kSetImage, kSetImage, false, Type::AnyType, nullptr},
};

constexpr StyleFlag kFlags[] = {{VScrollCode, WS_VSCROLL},
                                {AutoHScrollCode, CBS_AUTOHSCROLL},
                                {NoIntegralHeightCode, CBS_NOINTEGRALHEIGHT}};

constexpr StyleChoice kChoices[] = {kCaseChoice};

constexpr int kBindingIds[] = {196, 189, 263, 193};

constexpr UINT kImageBitmaps[] = {479, 481, 480, 482, 505, 485, 503, 486, 506, 484, 502, 271, 259};
constexpr UINT kStateBitmaps[] = {489, 488, 489};

// Read only when a page is constructed, so a change does not reach a page that already exists.
std::string g_enumerationsFile = "enum.ini";

// Fetches the first remaining item and deletes it until none is found, so no position is kept
// across a deletion. A node without an action entry has nothing to remove, and the loop does not
// start.
void RemoveEnumItems(stobject* node) {
    stobject* action = PropertyServer::GetProp2(node, Properties, Action);
    while (stobject* item = action ? zvf_get_prop(action, EnumItem) : nullptr)
        zvf_delete_property(item);
}

} // namespace

// The tree's selection notification is taken here before the base class sees it, so
// OnEnumSelChanged has to pass on the rows it does not handle itself.
BEGIN_MESSAGE_MAP(CEnumComboboxPropPage, CStyleTreePropPage)
ON_NOTIFY(TVN_SELCHANGEDA, IDC_PROPERTY_TREE, &CEnumComboboxPropPage::OnEnumSelChanged)
END_MESSAGE_MAP()

CEnumComboboxPropPage::CEnumComboboxPropPage()
    : CStyleTreePropPage(IDD_ENUM_COMBOBOX_PAGE),
      m_enumerations(LoadEnumerations(g_enumerationsFile.c_str())) {}

void CEnumComboboxPropPage::SetEnumerationsFile(const char* fileName) {
    g_enumerationsFile = fileName;
}

const TwoTreeItem* CEnumComboboxPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CEnumComboboxPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CEnumComboboxPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CEnumComboboxPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

const StyleFlag* CEnumComboboxPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

const StyleChoice* CEnumComboboxPropPage::Choices(int& count) const {
    count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

BOOL CEnumComboboxPropPage::OnInitDialog() {
    // The base call has to come first, since the "Choose Set" row searched for next is one of the
    // fixed rows in the tree.
    CStyleTreePropPage::OnInitDialog();
    HTREEITEM chooseSet = FindItemByCode(ChooseSetCode);
    for (const auto& set : m_enumerations) {
        TVINSERTSTRUCTA insert{};
        insert.hParent = chooseSet;
        // Appending keeps the sets in the order of the loaded list, below the fixed "None" row.
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
        // The cast is needed only because the structure's text field is not const; the tree copies
        // the text when it inserts the row.
        insert.item.pszText = const_cast<char*>(set->GetName().c_str());
        insert.item.iImage = insert.item.iSelectedImage = kSetImage;
        insert.item.lParam = SetCode;
        insert.item.state = INDEXTOSTATEIMAGEMASK(kBoundState);
        insert.item.stateMask = TVIS_STATEIMAGEMASK;
        m_propertyTree.InsertItem(&insert);
    }
    m_propertyTree.Expand(chooseSet, TVE_EXPAND);
    return TRUE;
}

// Only the set list is searched, so a set named like another item ("None", "Upper") is found
// there and nowhere else.
HTREEITEM CEnumComboboxPropPage::FindItemByText(const char* text) {
    HTREEITEM chooseSet = FindItemByCode(ChooseSetCode);
    for (HTREEITEM item = chooseSet ? m_propertyTree.GetChildItem(chooseSet) : nullptr; item;
         item = m_propertyTree.GetNextSiblingItem(item))
        if (CodeOf(item) == SetCode && m_propertyTree.GetItemText(item) == text)
            return item;
    return nullptr;
}

void CEnumComboboxPropPage::LoadTexts() {
    CStyleTreePropPage::LoadTexts();
    // The name is read from the edited combo box alone. If it is missing, or names a set that is
    // not in the loaded list, "None" is ticked, but the stored name and items are left as they
    // are.
    stobject* name = GetProp3(GetEditedNode(), Properties, Window, EnumSet);
    HTREEITEM chosen = name ? FindItemByText(GetPropStr(name)) : nullptr;
    if (!chosen)
        chosen = FindItemByCode(NoSetCode);
    SelectChoiceItem(m_propertyTree, chosen);
}

void CEnumComboboxPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    if (code == NoSetCode || code == SetCode)
        ApplySet(item, code);
    else
        CStyleTreePropPage::ActivateItem(item, code, image);
    RefreshSelection();
}

// Works on the edited node only and ticks the chosen row at the end. Without an edited node it
// returns before anything is changed or ticked.
void CEnumComboboxPropPage::ApplySet(HTREEITEM item, int code) {
    UpdateData(TRUE);
    stobject* node = GetEditedNode();
    if (!node)
        return;
    stobject* name = GetProp3(node, Properties, Window, EnumSet);
    if (code == NoSetCode) {
        // Items are removed only together with a stored set name. Choosing "None" when no name is
        // stored changes nothing and does not mark the form as modified.
        if (name) {
            RemoveEnumItems(node);
            zvf_delete_property(name);
            MarkModified();
        }
    } else {
        const CString setName = m_propertyTree.GetItemText(item);
        if (!name)
            name = GetOrAddProp3(node, Properties, Window, EnumSet, StringTag);
        zvf_set_prop_str(name, setName);
        // The old items must go before the copy, or the removal would also take the new ones.
        // Choosing the set already in force therefore rebuilds its items from the loaded list.
        RemoveEnumItems(node);
        CopySetItems(node, setName);
        MarkModified();
    }
    SelectChoiceItem(m_propertyTree, item);
}

// Appends one item per entry under the action entry, which is created if the node has none. An
// entry with value 3 and name "Red" becomes an item holding the integer literal 3 under Entry and
// the string literal Red under ArgumentName. The search does not stop at the first match, so sets
// sharing a name are all copied; an unknown name adds nothing.
void CEnumComboboxPropPage::CopySetItems(stobject* node, const char* setName) {
    stobject* action = GetProp2(node, Properties, Action);
    if (!action)
        action = GetOrAddProp2(node, Properties, Action, OrderedTag);
    for (const auto& set : m_enumerations) {
        if (set->GetName() != setName)
            continue;
        for (const _EnumItem& entry : set->GetItems()) {
            stobject* item = zvf_add_property(action, OrderedTag, EnumItem, nullptr);
            itemlayout::AppendLiteral(zvf_add_property(item, OrderedTag, Entry, nullptr), OrderedTag,
                                      IntegerTag, std::to_string(entry.value).c_str());
            itemlayout::AppendLiteral(zvf_add_property(item, OrderedTag, ArgumentName, nullptr), OrderedTag,
                                      StringTag, entry.name.c_str());
        }
    }
}

void CEnumComboboxPropPage::OnEnumSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    // The code comes from the newly selected row, not from the one being left.
    const int code = CodeOf(reinterpret_cast<NMTREEVIEWA*>(pNotifyStruct)->itemNew.hItem);
    if (code < ChooseSetCode || code > SetCode) {
        OnSelChanged(pNotifyStruct, pResult);
        return;
    }
    // The set list has no binding: the caption and the current code of the last property stay.
    m_bindingTree.SetFeatureType(CEventTreeCtrl::AnyType);
    // The field and the check box are both reset, so that a later UpdateData(TRUE) reads the same
    // state as the one shown.
    m_nDefined = 0;
    m_definedChange.SetCheck(BST_UNCHECKED);
    m_definedChange.EnableWindow(FALSE);
    m_bindingTree.LoadFromNode(nullptr);
    m_bindingTree.EnableWindow(FALSE);
}
