// Insertion and removal of project-tree items, which keep their handle for the later updates.
#include "CProjTreeItem.h"

#include "CTreeCtrl.h"

CTreeCtrl* g_pProjTree = nullptr;

CProjTreeItem::~CProjTreeItem() = default;

HTREEITEM CProjTreeItem::InsertIntoTree(HTREEITEM parent) {
    if (!g_pProjTree || !g_pProjTree->GetSafeHwnd())
        return nullptr;
    const bool parentWasEmpty = parent && parent != TVI_ROOT && g_pProjTree->GetChildItem(parent) == nullptr;
    CString text = GetText();
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(static_cast<LPCSTR>(text));
    insert.item.iImage = insert.item.iSelectedImage = GetImage();
    insert.item.cChildren = GetChildCount() > 0 ? 1 : 0;
    insert.item.lParam = reinterpret_cast<LPARAM>(this);
    m_hTreeItem = g_pProjTree->InsertItem(&insert);
    if (parentWasEmpty)
        g_pProjTree->SetItemChildren(parent, 1);
    return m_hTreeItem;
}

void CProjTreeItem::RemoveFromTree(BOOL clearParentMark) {
    if (!m_hTreeItem)
        return;
    if (g_pProjTree && g_pProjTree->GetSafeHwnd()) {
        HTREEITEM parent = g_pProjTree->GetParentItem(m_hTreeItem);
        g_pProjTree->DeleteItem(m_hTreeItem);
        if (clearParentMark && parent)
            g_pProjTree->SetItemChildren(parent, 0);
    }
    m_hTreeItem = nullptr;
}

void CProjTreeItem::Delete() {
    MessageBeep(MB_OK);
}

void CProjTreeItem::RefreshInTree() {
    if (!m_hTreeItem || !g_pProjTree || !g_pProjTree->GetSafeHwnd())
        return;
    const int image = GetImage();
    g_pProjTree->SetItemImage(m_hTreeItem, image, image);
    // The tree measures a text it is given on a device context of its own, even the same text: a
    // save to the same path would spend a tenth of its time there.
    const CString text = GetText();
    if (g_pProjTree->GetItemText(m_hTreeItem) != text)
        g_pProjTree->SetItemText(m_hTreeItem, text);
}
