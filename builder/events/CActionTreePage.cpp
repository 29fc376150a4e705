// The commands of the pages with event trees.
#include "CActionTreePage.h"

#include "ActionLayout.h"
#include "ActionTreeMenu.h"
#include "ActionTreeMenuIds.h"
#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CCallback.h"
#include "CEvent.h"
#include "CEventItemInfo.h"
#include "CEventTreeCtrl.h"
#include "CSetAnchorDialog.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "PropertiesBuffer.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <cstring>

namespace {

bool InStateCategory(CEventItem* item) {
    CEventItem* category = item ? item->FindCategory() : nullptr;
    return category && category->GetInfo() && std::strcmp(category->GetInfo()->GetName(), "State") == 0;
}

// A call's kind on the Events page: 'P' for a procedure or a call whose kind is not written.
char CallKind(stobject* call) {
    stobject* kind = zvf_get_prop(CCallback::InnermostLink(call), zvid::FeatureKind);
    const char letter = kind ? zvf_get_prop_char(kind) : 'P';
    return letter == 'P' || letter == 'p' ? 'P' : 'B';
}

// The kind of an event's anchor follows its first call; a list without calls is a procedure list.
char FirstCallKind(stobject* list) {
    stobject* call = zvf_get_prop(list, zvid::Callback);
    return call ? CallKind(call) : 'P';
}

} // namespace

BEGIN_MESSAGE_MAP(CActionTreePage, CControlPropPage)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_COPY_ACTION, &CActionTreePage::OnCopyAction)
ON_COMMAND(ID_PASTE_ACTION, &CActionTreePage::OnPasteAction)
ON_COMMAND(ID_SET_ANCHOR, &CActionTreePage::OnSetAnchor)
ON_COMMAND(ID_SET_REFERENCE, &CActionTreePage::OnSetReference)
END_MESSAGE_MAP()

CActionTreePage::CActionTreePage(UINT nIDTemplate) : CControlPropPage(nIDTemplate) {}

CActionTreePage::~CActionTreePage() = default;

void CActionTreePage::AddTree(CEventTreeCtrl& tree, int id, char kind) {
    m_trees.push_back({&tree, id, kind});
    if (!m_pCurrentTree)
        m_pCurrentTree = &tree;
}

char CActionTreePage::KindOf(const CEventTreeCtrl* tree) const {
    for (const TreeSlot& slot : m_trees)
        if (slot.tree == tree)
            return slot.kind;
    return 'P';
}

char CActionTreePage::ListKind(stobject* list, CEventItem* item) const {
    // A condition is a list of boolean functions whatever the page's or the category's lists are.
    if (itemlayout::ListKindOf(list) == itemlayout::ListKind::Booleans)
        return 'B';
    if (IsPerCategory())
        return InStateCategory(item) ? 'B' : 'P';
    return KindOf(m_pCurrentTree);
}

void CActionTreePage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    for (const TreeSlot& slot : m_trees)
        DDX_Control(pDX, slot.id, *slot.tree);
}

BOOL CActionTreePage::OnInitDialog() {
    CControlPropPage::OnInitDialog();
    if (CreateEventTreeImages(m_images))
        for (const TreeSlot& slot : m_trees)
            slot.tree->SetImageList(&m_images, TVSIL_NORMAL);
    return TRUE;
}

stobject* CActionTreePage::ItemAt(stobject* node, std::initializer_list<int> path) {
    for (int id : path)
        node = node ? zvf_get_prop(node, id) : nullptr;
    return node;
}

stobject* CActionTreePage::SelectedWidgetNode() const {
    CWidgetSelection* selection = GetSelection();
    return selection && selection->GetCount() > 0 ? selection->GetFirstWidget()->GetNode() : nullptr;
}

void CActionTreePage::Reload() {
    LoadProperties();
    UpdateData(FALSE);
}

void CActionTreePage::OnContextMenu(CWnd*, CPoint point) {
    if (!HasContextMenu())
        return;
    for (const TreeSlot& slot : m_trees) {
        RECT area;
        ::GetWindowRect(slot.tree->GetSafeHwnd(), &area);
        if (!::PtInRect(&area, POINT{point.x, point.y}))
            continue;
        m_pCurrentTree = slot.tree;
        ShowActionTreeMenu(point.x, point.y, *slot.tree, this, slot.kind, IsPerCategory(), AnchorsAllowed());
        return;
    }
}

void CActionTreePage::OnCopyAction() {
    CEventItem* view = m_pCurrentTree ? m_pCurrentTree->GetSelectedView() : nullptr;
    if (!dynamic_cast<CCallback*>(view) || dynamic_cast<CCallbackExtender*>(view))
        return;
    PropertiesBuffer::Copy(IsPerCategory() ? CallKind(view->GetNode()) : KindOf(m_pCurrentTree),
                           view->GetNode());
}

// The copy goes behind the list's instructions but before its rescue clause.
bool CActionTreePage::PasteInto(stobject* list) {
    PropertiesBuffer* buffer = PropertiesBuffer::Get();
    if (!list || !CEventItem::HasRoomFor(list, zvid::Callback))
        return false;
    stobject* copy = buffer->MakeCopy();
    if (!copy)
        return false;
    itemlayout::AppendInstruction(list, copy);
    MarkModified();
    Reload();
    return true;
}

void CActionTreePage::OnPasteAction() {
    PropertiesBuffer* buffer = PropertiesBuffer::Get();
    if (!buffer || !m_pCurrentTree)
        return;
    if (IsPerCategory()) {
        CEventItem* view = m_pCurrentTree->GetSelectedView();
        if (!dynamic_cast<CEvent*>(view) || buffer->GetKind() != (InStateCategory(view) ? 'B' : 'P'))
            return;
        PasteInto(view->GetNode());
        return;
    }
    if (buffer->GetKind() == KindOf(m_pCurrentTree))
        PasteInto(m_pCurrentTree->NodeForWriting());
}

void CActionTreePage::OnSetAnchor() {
    if (!m_pCurrentTree)
        return;
    stobject* list = m_pCurrentTree->NodeForWriting();
    char kind = KindOf(m_pCurrentTree);
    if (IsPerCategory()) {
        CEventItem* view = m_pCurrentTree->GetSelectedView();
        if (!dynamic_cast<CEvent*>(view))
            return;
        list = view->GetNode();
        // A condition or a state is a list of boolean functions also while it holds no call.
        kind = itemlayout::ListKindOf(list) == itemlayout::ListKind::Booleans ? 'B' : FirstCallKind(list);
    }
    const char kindText[] = {kind, '\0'};
    if (list && SetAnchor(list, kindText, this)) {
        MarkModified();
        Reload();
    }
}

void CActionTreePage::OnSetReference() {
    if (!m_pCurrentTree || !m_pCurrentTree->NodeForWriting())
        return;
    CEventItem* view = m_pCurrentTree->GetSelectedView();
    if (IsPerCategory() && !view)
        return;
    CSetReferenceDialog dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    stobject* list = m_pCurrentTree->GetNode();
    int position = 0;
    if (dynamic_cast<CEvent*>(view)) {
        // A list of its own (a part of IF or LOOP, a rescue clause) takes the reference at its top.
        list = view->GetNode();
    } else if (view) {
        // The menu offers no reference on what stands in no action list (an argument, a chained call).
        if (!dynamic_cast<CEvent*>(view->GetParent()))
            return;
        list = view->GetParent()->GetNode();
        position = zvf_find_item_position(list, view->GetNode());
    }
    const char kindText[] = {ListKind(list, view), '\0'};
    if (InsertAnchorReference(list, dialog.m_strName, position, kindText)) {
        MarkModified();
        Reload();
    }
}
