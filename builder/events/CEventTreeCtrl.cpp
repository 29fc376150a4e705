// The event trees: loading, opening, keys, label editing, drags and the drop rules.
#include "CEventTreeCtrl.h"

#include "ActionLayout.h"
#include "AfxMsgMap.h"
#include "CAnchor.h"
#include "CArgument.h"
#include "CCallback.h"
#include "CControlPropPage.h"
#include "CDragData.h"
#include "CDragDropOperation.h"
#include "CEvent.h"
#include "CEventPropPage.h"
#include "CImageList.h"
#include "CJavaAttribute.h"
#include "CLineComment.h"
#include "ClassEntry.h"
#include "CurrentRepository.h"
#include "FormEditorIds.h"
#include "PropertyIds.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <cstring>
#include <utility>
#include <vector>

using namespace zvid;

namespace {

// A basic class that is null matches nothing, so the type tests built on this refuse the feature
// instead of failing.
bool IsOfClass(CJavaAttribute* feature, ClassEntry* basic) {
    return basic && IsSameEntry(feature->GetFeature()->GetTypeClass(), basic);
}

bool IsBoolean(CJavaAttribute* feature) {
    return IsOfClass(feature, BooleanClass);
}

bool IsColumnClass(CJavaAttribute* feature) {
    for (ClassEntry* basic :
         {IntegerClass, BooleanClass, StringClass, CharacterClass, DoubleClass, RealClass})
        if (IsOfClass(feature, basic))
            return true;
    return false;
}

// A routine whose argument types the repository could not find cannot be described.
bool HasUnresolvedArguments(CJavaAttribute* feature) {
    auto* method = dynamic_cast<MethodEntry*>(feature->GetFeature());
    return method && method->HasUnresolvedArguments();
}

// Takes null as a name that matches nothing, which HitCategoryName relies on when no event was
// hit. The comparison is case-sensitive.
bool IsNamed(const char* name, const char* wanted) {
    return name && std::strcmp(name, wanted) == 0;
}

// Searches the item itself and then, depth first, everything below it, so a retry nested in an if
// inside a moved loop is found too. Position 0 ends the walk over the children.
bool HoldsSign(stobject* item, int sign) {
    if (zvf_get_item_sign(item) == sign)
        return true;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        if (HoldsSign(zvf_item_by_position(item, pos), sign))
            return true;
    return false;
}

void ShowSorry(const char* text) {
    ShowMessage(text, "Sorry", MB_OK | MB_ICONINFORMATION);
}

// Posted rather than sent, so the command is handled only after the current key message is done
// with the tree.
void PostUpdateWidget() {
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, ID_UPDATE_WIDGET);
}

} // namespace

// The reflected notices let the tree answer for itself what would otherwise go to its parent
// window. They are the ANSI codes, matching the ANSI structures the handlers cast to.
BEGIN_MESSAGE_MAP(CEventTreeCtrl, CTreeCtrl)
ON_WM_KEYDOWN()
ON_WM_LBUTTONDBLCLK()
ON_NOTIFY_REFLECT(NM_DBLCLK, &CEventTreeCtrl::OnDoubleClickNotice)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &CEventTreeCtrl::OnItemExpanding)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITA, &CEventTreeCtrl::OnBeginLabelEdit)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDITA, &CEventTreeCtrl::OnEndLabelEdit)
ON_NOTIFY_REFLECT(TVN_BEGINDRAGA, &CEventTreeCtrl::OnBeginDrag)
END_MESSAGE_MAP()

CEventTreeCtrl::CEventTreeCtrl() : CDropTarget(1, 1) {}

CEventTreeCtrl::~CEventTreeCtrl() = default;

// Sets all three flags on each call, so at most one is on afterwards and AnyType clears them all.
// The integer and string limits are tested in CanAccept; the boolean one only in DropFeature, for
// drops outside events.
void CEventTreeCtrl::SetFeatureType(FeatureType type) {
    m_bBooleanOutsideEvents = type == BooleanType;
    m_bIntegerOnly = type == IntegerType;
    m_bStringOnly = type == StringType;
}

CEventTreeCtrl::FeatureType CEventTreeCtrl::GetFeatureType() const {
    if (m_bIntegerOnly)
        return IntegerType;
    if (m_bStringOnly)
        return StringType;
    return m_bBooleanOutsideEvents ? BooleanType : AnyType;
}

// Tears down before it builds: the hits and the tree items hold bare pointers to views that go
// with the old root, so both are cleared before the root is destroyed. The node is remembered even
// without a window, but then there is no root and the tree takes no drops.
void CEventTreeCtrl::LoadFromNode(stobject* node) {
    m_makeNode = nullptr;
    m_hit = Hits();
    if (m_hWnd)
        DeleteAllItems();
    m_pRoot.reset();
    m_pNode = node;
    if (!node || !m_hWnd)
        return;
    m_pRoot = std::make_unique<CEvent>(node);
    m_pRoot->SetTree(this);
    // The root view has no line of its own; its children are inserted directly under the control's
    // root, so this must be set before Expand.
    m_pRoot->SetTreeItem(TVI_ROOT);
    m_pRoot->Expand();
}

// The empty load comes first because LoadFromNode clears the maker that is stored here.
void CEventTreeCtrl::LoadForFirstUse(std::function<stobject*()> make) {
    LoadFromNode(nullptr);
    m_makeNode = std::move(make);
}

// Makes the missing node at the first write. The maker is moved into a local first, since
// LoadFromNode clears the member, and so it runs once at most for each LoadForFirstUse, even if it
// returns null.
stobject* CEventTreeCtrl::NodeForWriting() {
    if (!m_pNode && m_makeNode) {
        const std::function<stobject*()> make = std::move(m_makeNode);
        LoadFromNode(make());
    }
    return m_pNode;
}

// Each tree item carries its view's address as item data, which ties the control to the model.
// Null stands for no item, so callers can pass a failed hit test straight in.
CEventItem* CEventTreeCtrl::ViewOf(const CTreeCtrl& tree, HTREEITEM item) {
    return item ? reinterpret_cast<CEventItem*>(tree.GetItemData(item)) : nullptr;
}

CEventItem* CEventTreeCtrl::GetSelectedView() const {
    return ViewOf(*this, GetSelectedItem());
}

// Gives the kind that MayMove compares with the category: 1 for a procedure, 2 for anything else,
// 0 when the call records no kind. In a chain of calls the innermost link decides.
int CEventTreeCtrl::CallDragKind(CEventItem* call) {
    stobject* kind = zvf_get_prop(CCallback::InnermostLink(call->GetNode()), FeatureKind);
    if (!kind)
        return 0;
    const char letter = zvf_get_prop_char(kind);
    return letter == 'P' || letter == 'p' ? 1 : 2;
}

CJavaAttribute* CEventTreeCtrl::FeatureOf(CDragData* payload) {
    auto* dragged = dynamic_cast<CAttributeDragData*>(payload);
    return dragged ? dynamic_cast<CJavaAttribute*>(dragged->GetItem()) : nullptr;
}

// Adds at the root without a drag. It neither makes a missing node nor marks the page as modified,
// unlike Drop.
CEventItem* CEventTreeCtrl::AddFeature(CJavaAttribute* feature) {
    if (!m_pRoot)
        return nullptr;
    m_pRoot->Expand();
    return m_pRoot->AddCallback(feature, m_bColumnMode);
}

// Acceptance.

bool CEventTreeCtrl::CanAccept(CDragData* payload) {
    // A tree still waiting for its node counts as ready, because Drop makes the node before it
    // uses the root.
    if (!m_hWnd || !IsWindowEnabled() || (!m_pRoot && !m_makeNode))
        return false;
    if (CJavaAttribute* feature = FeatureOf(payload)) {
        // Procedures are settled before the type limits, so an action tree takes them even when a
        // type flag is set.
        if (feature->IsProcedure())
            return m_bAcceptsActions;
        if (m_bIntegerOnly)
            return IsOfClass(feature, IntegerClass);
        return !m_bStringOnly || IsOfClass(feature, StringClass);
    }
    // A moved call is let in by any usable tree; whether it fits the place is decided by MayMove
    // at the drop.
    if (dynamic_cast<CCallbackDragData*>(payload))
        return true;
    // A comment does no work in the program, so trees that refuse the other instructions still
    // take it.
    if (auto* instruction = dynamic_cast<CLogicalInstructionDragData*>(payload))
        return m_bAcceptsActions || instruction->GetInstruction() == CLogicalInstructionDragData::Comment;
    return m_bAcceptsActions && dynamic_cast<CEventItemDragData*>(payload);
}

void CEventTreeCtrl::DragEnter(int, int, CDragData*) {
    m_hit = Hits();
}

// Works out the hits afresh on each move. Drop ignores its own coordinates and uses what the last
// call left here, so the highlight and the drop agree.
void CEventTreeCtrl::DragOver(int x, int y, CDragData* payload) {
    m_hit = Hits();
    UINT flags = 0;
    HTREEITEM item = HitTest(CPoint(x, y), &flags);
    CEventItem* view = ViewOf(*this, item);
    if (!view) {
        SelectDropTarget(nullptr);
        return;
    }
    // Hovering over the button of a closed item opens it during the drag. The view makes its
    // children first, so that the control has something to show.
    if ((flags & TVHT_ONITEMBUTTON) && view->GetChildCount()) {
        view->Expand();
        Expand(item, TVE_EXPAND);
    }
    m_hit.category = dynamic_cast<CEventCategory*>(view);
    // Conditions and rescue clauses are events too, so they set the event hit as well; the later
    // tests must ask for the special hit before the general one.
    if ((m_hit.event = dynamic_cast<CEvent*>(view))) {
        m_hit.condition = dynamic_cast<CIfandLoopCondition*>(view) ? m_hit.event : nullptr;
        m_hit.rescue = dynamic_cast<CRescue*>(view) ? m_hit.event : nullptr;
    }
    m_hit.item = view;
    // The payload decides what a call or an argument under the pointer means: a moved item can go
    // behind a call, a feature can fill an argument, and a toolbar instruction uses neither.
    // Chained calls are no target, as they are part of the call they extend.
    const bool movedCall = dynamic_cast<CCallbackDragData*>(payload) != nullptr;
    const bool movedItem = dynamic_cast<CEventItemDragData*>(payload) != nullptr;
    const bool isCall = dynamic_cast<CCallback*>(view) && !dynamic_cast<CCallbackExtender*>(view);
    if (movedCall || movedItem)
        m_hit.call = isCall ? view : nullptr;
    else if (!dynamic_cast<CLogicalInstructionDragData*>(payload))
        m_hit.argument = dynamic_cast<CArgument*>(view);
    const bool highlight =
        m_hit.argument || m_hit.event || m_hit.call || ((movedCall || movedItem) && view->IsDropAfter());
    SelectDropTarget(highlight ? item : nullptr);
}

void CEventTreeCtrl::DragLeave(int, int, CDragData*) {}

int CEventTreeCtrl::Drop(int, int, CDragData* payload) {
    SelectDropTarget(nullptr);
    // If this makes the node, the reload clears the hits, and the payload goes to the new root.
    NodeForWriting();
    if (!m_pRoot)
        return 0;
    const DropOutcome outcome = DropPayload(payload);
    if (outcome.changed)
        NoteChange();
    return outcome.result;
}

// For moves the result is 1 or 0 and doubles as the sign of a change; the other payloads report
// both through their own handlers.
CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropPayload(CDragData* payload) {
    if (CJavaAttribute* feature = FeatureOf(payload))
        return DropFeature(feature);
    int moved = 0;
    if (auto* call = dynamic_cast<CCallbackDragData*>(payload))
        moved = DropMoved(call->GetItem(), call->GetKind(), true);
    else if (auto* item = dynamic_cast<CEventItemDragData*>(payload))
        moved = DropMoved(item->GetItem(), item->GetKind(), false);
    else if (auto* instruction = dynamic_cast<CLogicalInstructionDragData*>(payload))
        return DropInstruction(instruction->GetInstruction());
    else
        return Done(false);
    return {moved, moved != 0};
}

// The permanent lookup finds only windows that already have an object, so the cast sees the page's
// real class. Null when the tree sits on something other than a property page.
CControlPropPage* CEventTreeCtrl::GetPage() const {
    CWnd* parent = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
    return DYNAMIC_DOWNCAST(CControlPropPage, parent);
}

void CEventTreeCtrl::NoteChange() const {
    if (CControlPropPage* page = GetPage())
        page->MarkModified();
}

// Null means that no event was hit; an empty string means an event whose parent has no descriptor.
// Neither counts as the State category.
const char* CEventTreeCtrl::HitCategoryName() const {
    if (!m_hit.event)
        return nullptr;
    CEventItem* parent = m_hit.event->GetParent();
    return parent && parent->GetInfo() ? parent->GetInfo()->GetName() : "";
}

bool CEventTreeCtrl::IsOnEventsPage() const {
    CControlPropPage* page = GetPage();
    return page && page->IsKindOf(RUNTIME_CLASS(CEventPropPage));
}

CEventTreeCtrl::DropOutcome CEventTreeCtrl::Refuse(const char* text) const {
    ShowSorry(text);
    return {0, false};
}

// Features.

CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropFeature(CJavaAttribute* feature) {
    // From the narrowest target to the widest: an argument, then a condition, then an event, then
    // the root. Each of the first two has type rules of its own.
    if (m_hit.argument)
        return DropOnArgument(feature);
    if (m_hit.condition)
        return DropOnCondition(feature);
    // There the root covers all the categories, so a feature dropped outside an event has no
    // program to join.
    if (!m_hit.event && IsOnEventsPage())
        return {0, false};
    const char* category = HitCategoryName();
    const bool inState = IsNamed(category, "State");
    // Events in State return a value, so they take BOOLEAN features, while the other places of an
    // action tree take procedures. An INTEGER function dropped on OnClick fails here; dropped on
    // IsVisible it passes this test and fails the next.
    if (m_bAcceptsActions && !feature->IsProcedure() && !inState)
        return Refuse("A procedure is expected.");
    if (inState && !IsBoolean(feature))
        return Refuse("A BOOLEAN feature type is expected.");
    // These limits belong to the tree's own list, so they apply only when the drop goes to the
    // root.
    if (!m_hit.event) {
        if (m_bBooleanOutsideEvents && !IsBoolean(feature))
            return Refuse("A BOOLEAN feature type is expected.");
        if (m_bNoProcedures && feature->IsProcedure())
            return Refuse("Wrong feature type!\n(BOOLEAN, INTEGER or referenced type expected.)");
        if (m_bColumnClassesOnly && !IsColumnClass(feature))
            return Refuse("This feature type cannot be a column.");
    }
    if (HasUnresolvedArguments(feature))
        return Refuse("Wrong argument type.\n");
    CEventItem* target = m_hit.event ? static_cast<CEventItem*>(m_hit.event) : m_pRoot.get();
    // Opened before the addition, because the first opening makes the child views anew and would
    // drop one added earlier.
    target->Expand();
    return Done(target->AddCallback(feature, m_bColumnMode) != nullptr);
}

CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropOnArgument(CJavaAttribute* feature) {
    if (feature->IsProcedure())
        return Refuse("Procedure cannot be used as a parameter.");
    if (HasUnresolvedArguments(feature))
        return Refuse("Zorvel cannot recognize the method's argument type.\n");
    return Done(m_hit.argument->SetArgument(feature));
}

CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropOnCondition(CJavaAttribute* feature) {
    if (feature->IsProcedure())
        return Refuse("Procedure cannot be used as a condition.");
    if (!IsBoolean(feature))
        return Refuse("BOOLEAN feature type expected.");
    m_hit.condition->Expand();
    return Done(m_hit.condition->AddCallback(feature, m_bColumnMode) != nullptr);
}

// Toolbar instructions.

CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropInstruction(int instruction) {
    if (!m_hit.event && IsOnEventsPage())
        return {0, false};
    CEventItem* target = m_hit.event ? static_cast<CEventItem*>(m_hit.event) : m_pRoot.get();
    target->Expand();
    // Settled before the tests for conditions and State, so a comment can go into either.
    if (instruction == CLogicalInstructionDragData::Comment)
        return Done(target->AddComment() != nullptr);
    if (m_hit.condition)
        return Refuse("A boolean expression is required here.\n");
    const bool inState = IsNamed(HitCategoryName(), "State");
    switch (instruction) {
    case CLogicalInstructionDragData::If:
    case CLogicalInstructionDragData::Loop:
        if (inState) {
            ShowSorry("A BOOLEAN feature type is expected.");
            return Done(false);
        }
        return Done((instruction == CLogicalInstructionDragData::If ? target->AddIf() : target->AddLoop()) !=
                    nullptr);
    case CLogicalInstructionDragData::Rescue:
        return inState ? Refuse("A BOOLEAN feature type is expected.") : DropRescue(m_hit.event);
    // Needs an event under the pointer as well as a rescue clause around it, so a drop that falls
    // to the root is refused.
    case CLogicalInstructionDragData::Retry:
        if (m_hit.event && target->IsInRescue())
            return Done(target->AddRetry() != nullptr);
        AfxMessageBox("You can add a Retry instruction only into a Rescue clause.");
        return Done(false);
    case CLogicalInstructionDragData::SetFocus:
        return Done(target->AddSetFocus() != nullptr);
    default:
        return {0, false};
    }
}

// The target may be the root, when no event was hit. The refusals are collected first so that one
// message box serves them all.
CEventTreeCtrl::DropOutcome CEventTreeCtrl::DropRescue(CEvent* hitEvent) {
    CEventItem* target = hitEvent ? static_cast<CEventItem*>(hitEvent) : m_pRoot.get();
    const char* refusal = nullptr;
    if (m_hit.rescue)
        refusal = "Rescue clauses can not be recursive.";
    else if (dynamic_cast<CIfThen*>(target) || dynamic_cast<CIfElse*>(target) ||
             dynamic_cast<CLoopFrom*>(target) || dynamic_cast<CLoopBody*>(target))
        refusal = "Rescue clauses can not be added into IF or LOOP instructions.";
    if (!refusal)
        return Done(target->AddRescue() != nullptr);
    AfxMessageBox(refusal);
    return Done(false);
}

// Moves.

bool CEventTreeCtrl::MayMove(CEventItem* moved, int kind, bool call, CEventItem* target, bool after) const {
    CEventItem* category = target->FindCategory();
    // Kind 0, which comments have, fits every category. Otherwise State takes only kind 2 and the
    // rest only kind 1, so an if, dragged as kind 1, cannot enter IsVisible.
    if (category && kind != 0) {
        const bool inState = IsNamed(category->GetInfo() ? category->GetInfo()->GetName() : "", "State");
        if (inState ? kind != 2 : kind != 1)
            return false;
    }
    // Behind the target means in the list that holds the target; inside it means in the target's
    // own list. The remaining tests look at that list.
    stobject* list = after ? zvf_get_parent_prop(target->GetNode()) : target->GetNode();
    stobject* item = moved->GetNode();
    if (!list || !itemlayout::MayHold(list, zvf_get_item_sign(item)))
        return false;
    // A move within one list skips this test, since the item's own presence there must not count
    // against it.
    if (zvf_get_parent_prop(item) != list && !CEventItem::HasRoomFor(list, zvf_get_item_sign(item)))
        return false;
    // A retry runs only inside a rescue clause, so what holds one stays inside such a clause.
    if (HoldsSign(item, Retry) && !itemlayout::MayHold(list, Retry))
        return false;
    // Lists without a category tell their kind themselves: procedures stay out of conditions and
    // functions out of the lists of an action tree.
    if (call && kind == 1 && itemlayout::ListKindOf(list) == itemlayout::ListKind::Booleans)
        return false;
    if (call && kind == 2 && m_bAcceptsActions && !category &&
        itemlayout::ListKindOf(list) == itemlayout::ListKind::Procedures)
        return false;
    // A reference may not make its anchored list reach itself.
    if (auto* reference = dynamic_cast<CReference*>(moved)) {
        // The anchor is looked up by the name the reference shows. If no anchor has that name,
        // there is no cycle to test for.
        stobject* anchor = zvf_find_anchor_by_name(reference->GetText());
        if (anchor && zvf_check_sycle(list, anchor))
            return false;
    }
    return true;
}

// Tries the call, the event, the item and last the root, and returns 1 when the item moved, else
// 0.
int CEventTreeCtrl::DropMoved(CEventItem* moved, int kind, bool call) {
    if (!moved)
        return 0;
    if (m_hit.call) {
        if (!MayMove(moved, kind, call, m_hit.call, true))
            return 0;
        m_hit.call->Expand();
        return m_hit.call->MoveAfter(moved) ? 1 : 0;
    }
    // A refusal here does not end the drop: the same view is tried once more below, as an item to
    // drop behind.
    if (m_hit.event && MayMove(moved, kind, call, m_hit.event, false)) {
        m_hit.event->Expand();
        return m_hit.event->MoveInto(moved) ? 1 : 0;
    }
    if (m_hit.item) {
        if (!m_hit.item->IsDropAfter() || !MayMove(moved, kind, call, m_hit.item, true))
            return 0;
        return m_hit.item->MoveAfter(moved) ? 1 : 0;
    }
    // Reached only with nothing under the pointer. A tree over the whole Actions node takes no
    // item at its root; other trees put it at the top of their list.
    if (m_hit.category || zvf_get_item_sign(m_pNode) == Actions ||
        !MayMove(moved, kind, call, m_pRoot.get(), false))
        return 0;
    m_pRoot->Expand();
    return m_pRoot->MoveInto(moved) ? 1 : 0;
}

// Keys, mouse and notifications.

void CEventTreeCtrl::DeleteSelected() {
    CEventItem* view = GetSelectedView();
    if (!view || view == m_pRoot.get())
        return;
    // Noted before Delete, which may destroy the view.
    const bool anchor = dynamic_cast<CAnchor*>(view) != nullptr;
    // Delete's return value speaks only of other lists, so a refusal shows only as a change of
    // this count.
    const unsigned refusals = CEventItem::RefusalCount();
    const bool othersChanged = view->Delete();
    // A refusal only beeps: the file is as it was.
    if (CEventItem::RefusalCount() != refusals)
        return;
    NoteChange();
    if (!anchor && !othersChanged)
        return;
    // Other trees of the page may show references that went with the anchor, so the whole page is
    // loaded again. Without a page only this tree is.
    if (CControlPropPage* page = GetPage()) {
        page->LoadProperties();
        page->UpdateData(FALSE);
    } else {
        LoadFromNode(m_pNode);
    }
}

// The update is posted after each Delete key, even if nothing was removed. Editing is only asked
// for here; OnBeginLabelEdit decides whether the item allows it.
void CEventTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE && m_pRoot) {
        DeleteSelected();
        PostUpdateWidget();
    } else if ((nChar == VK_F2 || nChar == VK_RETURN) && GetSelectedItem()) {
        EditLabel(GetSelectedItem());
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// A double click edits the label instead of opening or closing the item. The control's own
// handling runs first: it drops the edit that the double click's first press, on the selected
// item, set to begin half a second later, which would open the label again after the user's Enter.
void CEventTreeCtrl::OnLButtonDblClk(UINT, CPoint) {
    Default();
    CEventItem* view = GetSelectedView();
    if (dynamic_cast<CArgument*>(view) || dynamic_cast<CLineComment*>(view))
        EditLabel(GetSelectedItem());
}

// Told of the double click, the control would open or close the item.
void CEventTreeCtrl::OnDoubleClickNotice(NMHDR*, LRESULT* pResult) {
    *pResult = 1;
}

void CEventTreeCtrl::OnItemExpanding(NMHDR* pNotifyStruct, LRESULT* pResult) {
    const auto* change = reinterpret_cast<NMTREEVIEWA*>(pNotifyStruct);
    // Runs before the control opens the item, so the children are in place in time. Testing the
    // bit also covers a toggle, whose value 3 contains TVE_EXPAND, 2.
    if (change->action & TVE_EXPAND)
        if (CEventItem* view = ViewOf(*this, change->itemNew.hItem))
            view->Expand();
    *pResult = 0;
}

void CEventTreeCtrl::OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    CEventItem* view = ViewOf(*this, reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item.hItem);
    const char* text = nullptr;
    if (auto* argument = dynamic_cast<CArgument*>(view); argument && argument->CanEditLiteral())
        text = argument->GetValueText();
    else if (auto* comment = dynamic_cast<CLineComment*>(view))
        text = comment->GetText();
    // Reached for views that are neither a comment nor an argument with an editable literal. The
    // result 1 cancels the edit.
    if (!text) {
        MessageBeep(MB_OK);
        *pResult = 1;
        return;
    }
    // The edit field already exists at this notice and holds the label, so it is given the bare
    // value or comment text to edit instead.
    if (HWND edit = reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)))
        ::SetWindowTextA(edit, text);
    *pResult = 0;
}

void CEventTreeCtrl::OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    // The text is null when the user cancelled. With the result 0 the control does not write the
    // typed text into the label; that is left to the view.
    const TVITEMA& item = reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item;
    *pResult = 0;
    // A refusal's box takes the focus from the edit field, which ends the same edit once more.
    if (!item.pszText || m_bEndingLabelEdit)
        return;
    m_bEndingLabelEdit = true;
    CEventItem* view = ViewOf(*this, item.hItem);
    bool changed = false;
    if (auto* argument = dynamic_cast<CArgument*>(view)) {
        // An edit left empty gives no literal: the argument keeps what it had, or stays without.
        changed = *item.pszText && argument->SetLiteral(item.pszText);
    } else if (auto* comment = dynamic_cast<CLineComment*>(view)) {
        // Any text is taken, even an empty one, and counts as a change.
        comment->SetText(item.pszText);
        changed = true;
    }
    m_bEndingLabelEdit = false;
    if (changed)
        NoteChange();
}

void CEventTreeCtrl::OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEWA*>(pNotifyStruct)->itemNew.hItem;
    CEventItem* view = ViewOf(*this, item);
    if (!view)
        return;
    // Starting a drag does not select the item, so the selection is moved to what is being
    // dragged.
    SelectItem(item);
    std::unique_ptr<CDragData> payload;
    // A chained call is not dragged as a call of its own; it goes on to the test for movable
    // items.
    if (dynamic_cast<CCallback*>(view) && !dynamic_cast<CCallbackExtender*>(view))
        payload = std::make_unique<CCallbackDragData>(view, this, CallDragKind(view));
    else if (view->IsMovable())
        payload = std::make_unique<CEventItemDragData>(view, dynamic_cast<CLineComment*>(view) ? 0 : 1);
    else
        return;
    // The caller owns the image list that CreateDragImage returns, so it is held by a unique_ptr
    // and then handed on together with the payload.
    std::unique_ptr<CImageList> image(CreateDragImage(item));
    CDragDropOperationTreeView drag(std::move(payload), this, std::move(image));
}
