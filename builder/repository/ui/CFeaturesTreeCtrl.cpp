/*
 * Shows the ancestors and features of one class under a root item that gets no row of its own, so
 * that item's children stand at the top level. ShowClass builds the tree from a class name, and
 * rows are then filled as they are expanded. Each row carries its item object in lParam, and the
 * object is freed with the row. Class entries do not outlive their repository, so the tree is
 * emptied when that closes and rebuilt from the remembered name when one opens.
 */
#include "CFeaturesTreeCtrl.h"

#include "CClassTree.h"
#include "CDragData.h"
#include "CJavaAttribute.h"
#include "Framework.h"
#include "PackageEntry.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

IMPLEMENT_DYNAMIC(CFeaturesTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CFeaturesTreeCtrl, CTreeCtrl)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &CFeaturesTreeCtrl::OnItemExpanding)
ON_NOTIFY_REFLECT(TVN_BEGINDRAGA, &CFeaturesTreeCtrl::OnBeginDrag)
ON_NOTIFY_REFLECT(TVN_DELETEITEMA, &CFeaturesTreeCtrl::OnDeleteItem)
END_MESSAGE_MAP()

CFeaturesTreeCtrl::CFeaturesTreeCtrl() : m_pClassEntry(nullptr), m_bHideProcedures(0), m_nSortKey(0) {}

CFeaturesTreeCtrl::~CFeaturesTreeCtrl() {
    // The item objects are reached through the rows, so they are freed while the window still
    // exists.
    if (m_hWnd) {
        CClassTree::FreeItems(*this);
        DestroyWindow();
    }
    m_images.DeleteImageList();
}

void CFeaturesTreeCtrl::Init() {
    SetWindowText("FeaturesTreeCtrl");
    if (CClassTree::CreateImages(m_images))
        SetImageList(&m_images, TVSIL_NORMAL);
}

void CFeaturesTreeCtrl::Clear() {
    if (m_pRoot) {
        CClassTree::FreeItems(*this);
        DeleteAllItems();
        // The root item has no row, so freeing the rows' items does not free it.
        m_pRoot.reset();
    }
    m_pClassEntry = nullptr;
}

void CFeaturesTreeCtrl::ShowClassOf(stobject* node) {
    // A null node or a missing name becomes "", which RepositoryOpened does not look up again.
    stobject* className = node ? zvf_get_prop(node, zvid::ClassName) : nullptr;
    const char* name = className ? zvf_get_prop_str(className) : nullptr;
    ShowClass(name ? name : "");
}

void CFeaturesTreeCtrl::ShowClass(const char* className) {
    Clear();
    m_className = className;
    m_pClassEntry = CurrentRepository ? CurrentRepository->FindClass(className) : nullptr;
    // The root item is made even for a class that was not found; with a null entry its expansion
    // inserts nothing. Its filter must be set before Expand, which reads the filters while
    // inserting.
    m_pRoot.reset(new CJavaClass(m_pClassEntry, RootClassIndex, 0));
    if (m_bHideProcedures)
        m_pRoot->SetFilter(ProceduresFilter, 0);
    m_pRoot->Expand(this);
}

void CFeaturesTreeCtrl::OnDestroy() {
    CClassTree::FreeItems(*this);
    CTreeCtrl::OnDestroy();
}

void CFeaturesTreeCtrl::OnItemExpanding(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    if (CJavaItem* item = CClassTree::ItemOf(*this, info->itemNew.hItem)) {
        if (m_bHideProcedures)
            item->SetFilter(ProceduresFilter, 0);
        item->Expand(this);
        CClassTree::SortTopLevel(*this, m_nSortKey);
    }
    *pResult = 0;
}

void CFeaturesTreeCtrl::OnBeginDrag(NMHDR* pNotify, LRESULT* pResult) {
    CClassTree::DragFeature(
        *this, reinterpret_cast<NMTREEVIEWA*>(pNotify)->itemNew.hItem,
        [](CJavaItem* feature) { return std::unique_ptr<CDragData>(new CColumnDragData(feature, 0)); });
    *pResult = 0;
}

void CFeaturesTreeCtrl::OnDeleteItem(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    delete reinterpret_cast<CJavaItem*>(info->itemOld.lParam);
    *pResult = 0;
}

void CFeaturesTreeCtrl::RepositoryClosing() {
    const bool shown = m_pRoot != nullptr;
    Clear();
    // The name is kept only if a class was on show, so that RepositoryOpened can bring it back.
    if (!shown)
        m_className.clear();
}

void CFeaturesTreeCtrl::RepositoryOpened() {
    if (!m_className.empty() && m_hWnd)
        ShowClass(m_className.c_str());
}
