/*
 * Keeps three structures in step for action lists: the items in the store, the views that wrap
 * them, and the rows of the tree control. A view owns its child views but not its item, and builds
 * them on the first Expand, so additions expand the list before they alter the store. New
 * instructions lift the rescue clause out and put it back behind them. Moves detach an item from
 * its old list and reuse both item and view, while deletion releases inner anchors and references
 * before the item goes.
 */
#include "CEventItem.h"

#include "ActionLayout.h"
#include "CAnchor.h"
#include "CCallback.h"
#include "CEvent.h"
#include "CIfInstruction.h"
#include "CJavaAttribute.h"
#include "CLineComment.h"
#include "CResourceProject.h"
#include "CTreeCtrl.h"
#include "CurrentRepository.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "ResourceProjectManager.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <cstdio>
#include <vector>

using namespace zvid;

namespace {

// Gathers the item itself and everything below it, parents first. The matches are collected before
// anything is deleted, so no deletion disturbs the walk.
void Collect(stobject* item, int sign, std::vector<stobject*>& found) {
    if (zvf_get_item_sign(item) == sign)
        found.push_back(item);
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        Collect(zvf_item_by_position(item, pos), sign, found);
}

// The anchors and references inside an item about to be deleted leave the file through the store:
// an anchor takes every reference to it along, so no action anywhere names an anchor that is gone.
// True when some were there.
bool ReleaseAnchorsAndReferences(stobject* subtree) {
    std::vector<stobject*> anchors;
    Collect(subtree, Anchor, anchors);
    for (stobject* anchor : anchors)
        zvf_delete_anchor(anchor);
    // References are collected after the anchors are gone, since deleting an anchor takes its
    // references along and an earlier list could hold deleted ones.
    std::vector<stobject*> references;
    Collect(subtree, Reference, references);
    for (stobject* reference : references)
        zvf_delete_reference(reference);
    // Anchors alone count, because deleting one can change other lists; a reference leaves without
    // touching anything else.
    return !anchors.empty();
}

bool IsEiffelProject() {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    return project && project->GetProjectType() == EiffelProjectType;
}

// The Eiffel name of a basic class, by which a column's width is chosen; empty for other classes.
const char* BasicClassName(ClassEntry* type) {
    const struct {
        ClassEntry* basic;
        const char* name;
    } names[] = {{IntegerClass, "INTEGER"},     {BooleanClass, "BOOLEAN"}, {StringClass, "STRING"},
                 {CharacterClass, "CHARACTER"}, {RealClass, "REAL"},       {DoubleClass, "DOUBLE"}};
    for (const auto& entry : names)
        if (type && IsSameEntry(type, entry.basic))
            return entry.name;
    return "";
}

// The column's type is named as the list view reads it, by the basic class's own name (a Java
// boolean's "Z" would be no BOOLEAN column, which shows its true and false texts).
void WriteColumn(stobject* call, CJavaAttribute* feature) {
    // An empty name means a class that is not basic; the column then gets the feature's own type
    // name, and the width is chosen for the empty name.
    const char* basic = BasicClassName(feature->GetFeature()->GetTypeClass());
    const int width = itemlayout::InitialColumnWidth(basic);
    char text[16];
    std::snprintf(text, sizeof text, "%d", width);
    zvf_add_property(call, IntegerTag, Width, text);
    itemlayout::AddString(call, Type, *basic ? basic : feature->GetTypeName());
    stobject* title = zvf_add_property(call, OrderedTag, Title, nullptr);
    itemlayout::AppendLiteral(title, OrderedTag, StringTag, feature->GetName());
}

} // namespace

// Null becomes empty text, and longer text is cut to kTextLength.
std::string CEventItem::KeepText(const char* text) {
    std::string kept = text ? text : "";
    if (kept.size() > kTextLength)
        kept.resize(kTextLength);
    return kept;
}

CEventItem::CEventItem(stobject* node) : CEventItem(node, false) {}

// The table of item kinds is filled before the lookup. A sign it lacks leaves m_pInfo null, which
// GetText and GetImage answer with empty text and image 0.
CEventItem::CEventItem(stobject* node, bool movable) : m_pNode(node), m_bMovable(movable) {
    FillEventItemInfos();
    m_pInfo = FindEventItemInfo(zvf_get_item_sign(node));
}

CEventItem::~CEventItem() {
    DestroyChildren();
}

// Destroys views and leaves their items in the store. Rows in the tree are not removed here;
// DiscardChildren does that first.
void CEventItem::DestroyChildren() {
    while (!m_children.IsEmpty())
        delete m_children.RemoveHead();
}

const char* CEventItem::GetText() {
    return m_pInfo ? m_pInfo->GetName() : "";
}

int CEventItem::GetImage() {
    return m_pInfo ? m_pInfo->GetImage() : 0;
}

int CEventItem::GetChildCount() {
    return zvf_get_children_count(m_pNode);
}

// Returns true once, until MarkNotExpanded resets the flag. Views left from before are discarded,
// so the caller can rebuild the children from the store without doubling them.
bool CEventItem::BeginExpansion() {
    if (m_bExpanded)
        return false;
    m_bExpanded = true;
    DiscardChildren();
    return true;
}

// GetNext moves on before the child is used. Deleting a row also deletes the rows below it, so the
// handles of the whole branch are forgotten before the views are destroyed.
void CEventItem::DiscardChildren() {
    for (POSITION pos = m_children.GetHeadPosition(); pos;) {
        CEventItem* child = m_children.GetNext(pos);
        if (m_pTree && child->m_hTreeItem)
            m_pTree->DeleteItem(child->m_hTreeItem);
        child->ForgetTreeItems();
    }
    DestroyChildren();
}

void CEventItem::Expand() {
    if (!BeginExpansion())
        return;
    for (int pos = zvf_get_first_prop_position(m_pNode); pos;
         pos = zvf_get_next_prop_position(m_pNode, pos)) {
        stobject* child = zvf_item_by_position(m_pNode, pos);
        MakeChildView(child);
        // The kind of an anchored list stands behind its anchor and is never shown.
        const int next = zvf_get_next_prop_position(m_pNode, pos);
        // Moving pos onto the kind makes the loop's own step pass over it.
        if (zvf_get_item_sign(child) == Anchor && next &&
            zvf_get_item_sign(zvf_item_by_position(m_pNode, next)) == zvid::AnchorKind)
            pos = next;
    }
}

void CEventItem::MakeChildView(stobject* child) {
    // A NoOp is passed over silently, while a sign without an entry in the table raises a warning.
    // In both cases the item stays in the store without a view.
    const int sign = zvf_get_item_sign(child);
    if (sign == NoOp)
        return;
    const CEventItemInfo* info = FindEventItemInfo(sign);
    if (!info) {
        ShowMessage("Unknown event signature", "Warning", MB_OK | MB_ICONWARNING);
        return;
    }
    CEventItem* view = nullptr;
    switch (info->GetKind()) {
    case KindCategory:
        view = new CEventCategory(child);
        break;
    case KindEvent:
        view = new CEvent(child);
        break;
    case KindCall:
        view = new CCallback(child);
        break;
    case KindAnchor:
        view = new CAnchor(child);
        break;
    case KindReference:
        view = new CReference(child);
        break;
    case KindIf:
        view = new CIfInstruction(child);
        break;
    case KindLoop:
        view = new CLoopInstruction(child);
        break;
    case KindRescue:
        view = new CRescue(child);
        break;
    case KindRetry:
        view = new CRetry(child);
        break;
    case KindComment:
        view = new CLineComment(child);
        break;
    case KindSetFocus:
        view = new CSetFocus(child);
        break;
    default:
        return;
    }
    AddChild(view, nullptr, true);
}

bool CEventItem::Delete() {
    return Refuse();
}

// Counts refusals, because the false returned by Refuse looks the same as that of a deletion which
// changed no other list.
unsigned CEventItem::s_refusals = 0;

bool CEventItem::Refuse() {
    ++s_refusals;
    MessageBeep(MB_OK);
    return false;
}

// Anchors and references are released while the subtree still exists, and the view leaves its
// parent before the item is deleted. The view then destroys itself, so callers must not use it
// afterwards; the result was saved in a local and tells whether other lists may have changed.
bool CEventItem::DeleteNode() {
    const bool othersChanged = ReleaseAnchorsAndReferences(m_pNode);
    if (m_pParent)
        m_pParent->RemoveChild(this);
    zvf_delete_property(m_pNode);
    delete this;
    return othersChanged;
}

int CEventItem::ShowBox(const char* text, const char* caption, UINT type) const {
    return MessageBoxA(m_pTree ? m_pTree->GetSafeHwnd() : nullptr, text, caption, type);
}

void CEventItem::InsertIntoTree(HTREEITEM parent, HTREEITEM after) {
    InsertIntoTreeWithPrefix(parent, "", after);
}

void CEventItem::InsertIntoTreeWithPrefix(HTREEITEM parent, const char* prefix, HTREEITEM after) {
    if (!m_pTree)
        return;
    // Asked before the insertion, because afterwards the parent has a child in any case. A row
    // that was inserted without an expand button gets one with its first child; the root is no
    // real row and is left out.
    const bool parentWasEmpty = parent && parent != TVI_ROOT && !m_pTree->GetChildItem(parent);
    const std::string text = std::string(prefix) + GetText();
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = GetImage();
    // The row keeps a bare pointer to the view, so it must be deleted before the view is.
    insert.item.lParam = reinterpret_cast<LPARAM>(this);
    insert.item.cChildren = GetChildCount() ? 1 : 0;
    m_hTreeItem = m_pTree->InsertItem(&insert);
    if (parentWasEmpty)
        m_pTree->SetItemChildren(parent, 1);
}

// Without a row to stand behind, an insertion that named a neighbour goes last, as an append does;
// otherwise it goes first.
HTREEITEM CEventItem::InsertAfterHandle(CEventItem* after, bool append) const {
    if (after && after->m_hTreeItem)
        return after->m_hTreeItem;
    return append || after ? TVI_LAST : TVI_FIRST;
}

void CEventItem::AddChild(CEventItem* child, CEventItem* after, bool append) {
    AddChildWithPrefix(child, "", after, append);
}

// The list takes over the child. A neighbour that is not in the list is ignored, and append then
// chooses the end or the front. Tree and parent are set before the row is inserted because that
// step uses them; while this view has no row, the child gets none either.
void CEventItem::AddChildWithPrefix(CEventItem* child, const char* prefix, CEventItem* after, bool append) {
    POSITION at = after ? m_children.Find(after) : nullptr;
    if (at)
        m_children.InsertAfter(at, child);
    else if (append)
        m_children.AddTail(child);
    else
        m_children.AddHead(child);
    child->m_pTree = m_pTree;
    child->m_pParent = this;
    if (m_hTreeItem)
        child->InsertIntoTreeWithPrefix(m_hTreeItem, prefix, InsertAfterHandle(at ? after : nullptr, append));
}

// Hands the child back to the caller, who must add it elsewhere or delete it. A view that is not a
// child is left alone.
void CEventItem::RemoveChild(CEventItem* child) {
    POSITION at = m_children.Find(child);
    if (!at)
        return;
    m_children.RemoveAt(at);
    child->m_pParent = nullptr;
    if (child->m_pTree && child->m_hTreeItem)
        child->m_pTree->DeleteItem(child->m_hTreeItem);
    child->ForgetTreeItems();
}

// Runs through the whole branch, since the tree control drops all rows below a deleted one and
// their handles would be stale.
void CEventItem::ForgetTreeItems() {
    m_hTreeItem = nullptr;
    for (POSITION pos = m_children.GetHeadPosition(); pos;)
        m_children.GetNext(pos)->ForgetTreeItems();
}

// The expand button is set again as well, because a new value can give an argument children or
// take them away.
void CEventItem::Relabel() {
    if (!m_pTree || !m_hTreeItem || m_hTreeItem == TVI_ROOT)
        return;
    const int image = GetImage();
    m_pTree->SetItem(m_hTreeItem, TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, GetText(), image, image, 0, 0,
                     0);
    m_pTree->SetItemChildren(m_hTreeItem, GetChildCount() ? 1 : 0);
}

void CEventItem::ExpandInTree() {
    // The views are built first, so the tree control has rows to open.
    Expand();
    if (m_pTree && m_hTreeItem)
        m_pTree->Expand(m_hTreeItem, TVE_EXPAND);
}

void CEventItem::SelectInTree() {
    if (m_pTree && m_hTreeItem)
        m_pTree->SelectItem(m_hTreeItem);
}

CEventItem* CEventItem::FindCategory() {
    if (dynamic_cast<CEventCategory*>(this))
        return this;
    return m_pParent ? m_pParent->FindCategory() : nullptr;
}

// The search starts with the item itself, so a rescue clause counts as being in rescue.
bool CEventItem::IsInRescue() {
    for (CEventItem* item = this; item; item = item->m_pParent)
        if (dynamic_cast<CRescue*>(item))
            return true;
    return false;
}

// Looks at child views, so a list whose views have not been built yet answers false.
bool CEventItem::HasAnchor() {
    for (POSITION pos = m_children.GetHeadPosition(); pos;)
        if (dynamic_cast<CAnchor*>(m_children.GetNext(pos)))
            return true;
    return false;
}

// Detaches the rescue clause from store and views without destroying either, and returns null when
// the list has none. Each call needs a PutRescueBack on every path, or the clause is lost from the
// list.
CEventItem* CEventItem::TakeRescueOut() {
    for (POSITION pos = m_children.GetHeadPosition(); pos;) {
        CEventItem* child = m_children.GetNext(pos);
        if (!dynamic_cast<CRescue*>(child))
            continue;
        zvf_remove_property(child->m_pNode);
        RemoveChild(child);
        return child;
    }
    return nullptr;
}

void CEventItem::PutRescueBack(CEventItem* rescue) {
    if (!rescue)
        return;
    zvf_add_prop(m_pNode, rescue->m_pNode);
    AddChild(rescue, nullptr, true);
    // Taking the clause out removed the rows below it, so its children must be built again on the
    // next expansion.
    rescue->MarkNotExpanded();
}

// Every new instruction goes behind the others but before the list's rescue clause, which the
// run time runs only as the list's last item.
template <class View> CEventItem* CEventItem::AppendInstruction(stobject* instruction, bool expand) {
    // The instruction belongs to this method from the start, so a list without room for it deletes
    // it here.
    if (!HasRoomFor(m_pNode, zvf_get_item_sign(instruction))) {
        zvf_delete_property(instruction);
        Refuse();
        return nullptr;
    }
    // Expanding before the store changes matters: done afterwards, it would make a view for the
    // new item and ShowAppended would add a second. With items a, b and rescue, the list becomes
    // a, b, then a, b, new, and at last a, b, new, rescue.
    Expand();
    CEventItem* rescue = TakeRescueOut();
    zvf_add_prop(m_pNode, instruction);
    return ShowAppended(new View(instruction), rescue, expand);
}

CEventItem* CEventItem::ShowAppended(CEventItem* view, CEventItem* rescue, bool expand) {
    AddChild(view, nullptr, true);
    PutRescueBack(rescue);
    if (expand)
        view->ExpandInTree();
    view->SelectInTree();
    return view;
}

// A sorted list holds one item of each sign: one with a call refuses a second call but still takes
// an IF. Other lists have no such limit.
bool CEventItem::HasRoomFor(stobject* list, int sign) {
    return zvf_get_item_tag(list) != SortedTag || !zvf_get_prop(list, sign);
}

CEventItem* CEventItem::AddCallback(CJavaAttribute* feature, bool columnMode) {
    if (!HasRoomFor(m_pNode, Callback)) {
        Refuse();
        return nullptr;
    }
    Expand();
    // DescribeQualified writes the call straight into the list, so the rescue clause has to be out
    // before it. When no call comes back, the clause is returned before leaving.
    CEventItem* rescue = TakeRescueOut();
    stobject* call = feature->DescribeQualified(m_pNode);
    if (!call) {
        PutRescueBack(rescue);
        return nullptr;
    }
    // In an Eiffel project a call with a boolean result also gets a flag item.
    if (IsSameEntry(feature->GetFeature()->GetTypeClass(), BooleanClass) && IsEiffelProject())
        zvf_add_property(call, BooleanTag, Flag, nullptr);
    if (columnMode)
        WriteColumn(call, feature);
    return ShowAppended(new CCallback(call), rescue, true);
}

CEventItem* CEventItem::AddIf() {
    return AppendInstruction<CIfInstruction>(itemlayout::NewIf(), true);
}

CEventItem* CEventItem::AddLoop() {
    return AppendInstruction<CLoopInstruction>(itemlayout::NewLoop(), true);
}

CEventItem* CEventItem::AddRescue() {
    // Checked before the new clause is created, so nothing has to be cleaned up on this path.
    if (itemlayout::FindRescue(m_pNode)) {
        ShowBox("This item already has a rescue clause.\n", "Sorry", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return AppendInstruction<CRescue>(itemlayout::NewRescue(), false);
}

CEventItem* CEventItem::AddRetry() {
    return AppendInstruction<CRetry>(itemlayout::NewRetry(), false);
}

CEventItem* CEventItem::AddComment() {
    return AppendInstruction<CLineComment>(itemlayout::NewComment(), false);
}

CEventItem* CEventItem::AddSetFocus() {
    return AppendInstruction<CSetFocus>(itemlayout::NewSetFocus(), true);
}

// Whether the item is this one or lies below it, in the views or in the items.
bool CEventItem::Holds(CEventItem* item) const {
    // The views are followed first, then the items. Folded links make the two chains differ, so
    // either one alone could miss a parent. The item must not be null.
    for (CEventItem* above = item; above; above = above->m_pParent)
        if (above == this)
            return true;
    for (stobject* above = item->m_pNode; above; above = zvf_get_parent_prop(above))
        if (above == m_pNode)
            return true;
    return false;
}

// Item and view both survive and belong to nobody until the caller places them again.
void CEventItem::TakeOutOfItsList() {
    zvf_remove_property(m_pNode);
    if (m_pParent)
        m_pParent->RemoveChild(this);
}

CEventItem* CEventItem::MoveInto(CEventItem* moved) {
    // An item cannot go into itself or into something below it, which would cut the branch off
    // from its list.
    if (moved->Holds(this))
        return nullptr;
    // The target is expanded before the item arrives, so the arriving item does not get a second
    // view.
    Expand();
    moved->TakeOutOfItsList();
    const bool anchored = itemlayout::IsAnchored(m_pNode);
    // The position is asked for after the item was taken out, since removing it from this same
    // list can shift the others. In the views the item goes behind the anchor when there is one,
    // else to the front.
    zvf_insert_at_position(m_pNode, moved->m_pNode, itemlayout::TopPosition(m_pNode));
    CEventItem* anchor = nullptr;
    for (POSITION pos = m_children.GetHeadPosition(); anchored && pos && !anchor;)
        anchor = dynamic_cast<CAnchor*>(m_children.GetNext(pos));
    AddChild(moved, anchor, false);
    moved->MarkNotExpanded();
    return moved;
}

CEventItem* CEventItem::MoveAfter(CEventItem* moved) {
    if (moved == this) {
        Refuse();
        return nullptr;
    }
    CEventItem* list = m_pParent;
    // The item's parent in the store must be the one shown above it; behind a folded link the two
    // differ, and the move is dropped without a beep.
    if (!list || moved->Holds(this) || zvf_get_parent_prop(m_pNode) != list->m_pNode)
        return nullptr;
    moved->TakeOutOfItsList();
    // Found after the removal, because that can shift positions. In a, b, c, moving a behind b
    // leaves b, c and inserts at 2, giving b, a, c. Moving a behind c gives position 3 in a list
    // of 2, so it is appended.
    const int position = zvf_find_item_position(list->m_pNode, m_pNode) + 1;
    if (position > zvf_get_children_count(list->m_pNode))
        zvf_add_prop(list->m_pNode, moved->m_pNode);
    else
        zvf_insert_at_position(list->m_pNode, moved->m_pNode, position);
    list->AddChild(moved, this, true);
    moved->MarkNotExpanded();
    return moved;
}
