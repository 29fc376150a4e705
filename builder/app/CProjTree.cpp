// The project tree.
#include "CProjTree.h"
#include "AfxMsgMap.h"

#include "CProjTreeItem.h"
#include "CZVWidget.h"
#include "IBAppResource.h"
#include "ProjectImages.h"
#include "AfxGlobals.h"
#include "CWinApp.h"

// Passes the tree control's notifications on to the model objects whose pointers the items carry
// as data. Expanding, double-clicking and the Delete key each look up the object through ItemOf
// and call its virtual method, while a right click only moves the selection. The constructor
// publishes the tree in g_pProjTree, through which the model objects insert, refresh and remove
// their own items.
IMPLEMENT_DYNAMIC(CProjTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CProjTree, CTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &CProjTree::OnItemExpanding)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CProjTree::OnDoubleClick)
ON_NOTIFY_REFLECT(TVN_KEYDOWN, &CProjTree::OnKeyDown)
ON_NOTIFY_REFLECT(NM_RCLICK, &CProjTree::OnRightClick)
END_MESSAGE_MAP()

namespace {
constexpr int kProjectImages = 25;
} // namespace

CProjTree::CProjTree() {
    g_pProjTree = this;
}

CProjTree::~CProjTree() {
    // A tree constructed later may have taken over the pointer, so only the tree's own entry is
    // cleared.
    if (g_pProjTree == this)
        g_pProjTree = nullptr;
}

BOOL CProjTree::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<DWORD>(TVS_EDITLABELS);
    return CTreeCtrl::PreCreateWindow(cs);
}

int CProjTree::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Without the pictures the tree is still created, just with no image list.
    if (CopyProjectImages(m_images, 20, 16, kProjectImages))
        SetImageList(&m_images, TVSIL_NORMAL);
    SetIndent(0);
    return 0;
}

CProjTreeItem* CProjTree::ItemOf(HTREEITEM handle) const {
    // The cast relies on InsertIntoTree storing a CProjTreeItem pointer as the item's data.
    return handle ? reinterpret_cast<CProjTreeItem*>(GetItemData(handle)) : nullptr;
}

CProjTreeItem* CProjTree::GetSelectedProjItem() const {
    return ItemOf(GetSelectedItem());
}

CZVDefaultWidget* CProjTree::GetSelectedForm(BOOL report) const {
    // The cast gives null both for no selection and for an item that is not a CZVWidget.
    auto* widget = dynamic_cast<CZVWidget*>(GetSelectedProjItem());
    CZVDefaultWidget* form = widget ? widget->GetForm() : nullptr;
    if (!form && report)
        ::MessageBoxA(m_hWnd, "Please select form in the ProjView.", "Sorry", MB_OK | MB_ICONINFORMATION);
    return form;
}

void CProjTree::OnItemExpanding(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    // The item comes from the notification, as the one being expanded need not be the selected
    // one.
    if (CProjTreeItem* item = ItemOf(info->itemNew.hItem))
        item->Expand();
    *pResult = 0;
}

void CProjTree::OnDoubleClick(NMHDR*, LRESULT* pResult) {
    if (CProjTreeItem* item = GetSelectedProjItem())
        item->Open();
    *pResult = 0;
}

void CProjTree::OnKeyDown(NMHDR* pNotify, LRESULT* pResult) {
    auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNotify);
    CProjTreeItem* item = GetSelectedProjItem();
    if (key->wVKey == VK_DELETE && item)
        item->Delete();
    *pResult = 0;
}

void CProjTree::OnRightClick(NMHDR*, LRESULT* pResult) {
    CPoint point;
    ::GetCursorPos(&point);
    // HitTest expects client coordinates, but GetCursorPos gives screen ones.
    ScreenToClient(&point);
    UINT flags = 0;
    if (HTREEITEM hit = HitTest(point, &flags))
        SelectItem(hit);
    *pResult = 0;
}
