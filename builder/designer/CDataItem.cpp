// The menu entries over their items.
#include "CDataItem.h"

#include "FormLayout.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

using namespace zvid;

// Keeps a tree of entry objects in step with the nested items of a menu. Loading walks down the
// items and builds an object for each; later edits change both the item list and m_children. The
// two orders must match, because neighbours are looked up in the vector while insert positions are
// taken from the items.
IMPLEMENT_DYNAMIC(CDataItem, CObject)

CDataItem::CDataItem(stobject* item) : m_pItem(item) {}

CDataItem::~CDataItem() {
    DeleteChildren();
}

stobject* CDataItem::Entries() {
    return GetOrAddProp(m_pItem, Children, OrderedTag);
}

// Appends without clearing, so a second call would leave two objects for each item. Reading
// through GetProp instead of Entries() avoids adding an empty list to an entry that has none.
void CDataItem::LoadChildren() {
    stobject* entries = GetProp(m_pItem, Children);
    if (!entries)
        return;
    for (int pos = zvf_get_first_prop_position(entries); pos; pos = zvf_get_next_prop_position(entries, pos))
        CreateChild(zvf_item_by_position(entries, pos))->LoadChildren();
}

CDataItem* CDataItem::AddItem(int flags, const char* caption) {
    CDataItem* child = CreateChild(zvf_add_property(Entries(), OrderedTag, Entry, nullptr));
    child->SetCaption(caption);
    child->SetFlags(flags);
    for (int list : {Actions, IsEnabled, IsChecked})
        zvf_add_property(child->m_pItem, OrderedTag, list, nullptr);
    return child;
}

CDataItem* CDataItem::AddSeparator() {
    return AddItem(kPlaceholder, "");
}

CDataItem* CDataItem::CreateChild(stobject* item) {
    m_children.push_back(new CDataItem(item));
    return m_children.back();
}

// The child keeps its item and its own children, ready to be inserted elsewhere.
void CDataItem::RemoveChild(CDataItem* child) {
    zvf_remove_property(child->m_pItem);
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// The entry after must be a child here, and child must be in no other list, or two parents would
// delete it. Item positions count from 1, the vector from 0: behind the second entry, child goes
// to position 3 and index 2.
void CDataItem::InsertAfter(CDataItem* child, CDataItem* after) {
    stobject* entries = Entries();
    zvf_insert_at_position(entries, child->m_pItem, zvf_find_item_position(entries, after->m_pItem) + 1);
    m_children.insert(std::find(m_children.begin(), m_children.end(), after) + 1, child);
}

void CDataItem::InsertFirst(CDataItem* child) {
    zvf_insert_at_position(Entries(), child->m_pItem, 1);
    m_children.insert(m_children.begin(), child);
}

// Each child's destructor calls this in turn, so the whole subtree of objects goes.
void CDataItem::DeleteChildren() {
    for (CDataItem* child : m_children)
        delete child;
    m_children.clear();
}

int CDataItem::IndexOf(const CDataItem* child) const {
    auto found = std::find(m_children.begin(), m_children.end(), child);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

CDataItem* CDataItem::GetFirstChild() const {
    return m_children.empty() ? nullptr : m_children.front();
}

CDataItem* CDataItem::GetNextChild(const CDataItem* child) const {
    const int index = IndexOf(child);
    // The test for -1 is needed: for an unknown child, -1 + 1 would yield the first one.
    return index >= 0 && index + 1 < GetChildCount() ? m_children[index + 1] : nullptr;
}

CDataItem* CDataItem::GetPrevChild(const CDataItem* child) const {
    const int index = IndexOf(child);
    return index > 0 ? m_children[index - 1] : nullptr;
}

CString CDataItem::GetCaption() const {
    stobject* caption = GetProp2(m_pItem, Title, Callback);
    return caption ? CString(GetQualifiedName(caption).get()) : CString();
}

void CDataItem::SetCaption(const char* text) {
    stobject* title = GetOrAddProp(m_pItem, Title, OrderedTag);
    // Deleting the old value also ends a binding to a feature; the caption becomes literal text.
    if (stobject* old = GetProp(title, Callback))
        zvf_delete_property(old);
    itemlayout::AppendLiteral(title, OrderedTag, StringTag, text);
}

int CDataItem::GetFlags() const {
    return GetPropIntDef(GetProp(m_pItem, Style), 0);
}

void CDataItem::SetFlags(int flags) {
    zvf_set_prop_int(GetOrAddProp(m_pItem, Style, IntegerTag), flags);
}

// Changes just the one bit: 0x10000001 turned off leaves 1.
void CDataItem::SetPlaceholder(bool on) {
    SetFlags(on ? GetFlags() | kPlaceholder : GetFlags() & ~kPlaceholder);
}
