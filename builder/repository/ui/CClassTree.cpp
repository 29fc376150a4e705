/*
 * Shows Java packages, classes and their features in a tree control, filling items as they are
 * expanded. Each tree item's data points to a CJavaItem that the tree owns and deletes with the
 * item. A tree made for a form widget has a root class object, and the class view has a repository
 * instead; many methods tell the two apart by that root. When a repository closes or a class
 * reloads, items that point into the old data are dropped first, and a second call shows the new
 * data.
 */
#include "CClassTree.h"

#include "Framework.h"
#include "CJavaAttribute.h"
#include "CWaitCursor.h"
#include "CDragData.h"
#include "CDragDropOperation.h"
#include "ClassEntry.h"
#include "ClassTreesResource.h"
#include "FailureCause.h"
#include "PackageEntry.h"
#include "PreferenceStore.h"
#include "ResourceProjectManager.h"
#include "CFormList.h"
#include "CDisplayableClass.h"
#include "CZVWidget.h"

#include <cstring>
#include <memory>
#include <string>
#include <mutex>

IMPLEMENT_DYNAMIC(CClassTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CClassTree, CTreeCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &CClassTree::OnItemExpanding)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, &CClassTree::OnItemExpanded)
ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, &CClassTree::OnSelChanged)
ON_NOTIFY_REFLECT(TVN_BEGINDRAGA, &CClassTree::OnBeginDrag)
ON_NOTIFY_REFLECT(TVN_DELETEITEMA, &CClassTree::OnDeleteItem)
END_MESSAGE_MAP()

namespace {

// A tree that takes items with its drawing on works out its order, its scroll bars and its picture
// again at every item, a few hundred times for a class's features; filled with it off, once.
class FillingTree {
public:
    explicit FillingTree(CTreeCtrl& tree) : m_tree(tree) { m_tree.SetRedraw(FALSE); }
    // Drawing comes back on at each way out, exceptions included. It is switched on without regard
    // to an outer instance, so two of these must not be nested on one tree.
    ~FillingTree() { m_tree.SetRedraw(TRUE); }
    FillingTree(const FillingTree&) = delete;
    FillingTree& operator=(const FillingTree&) = delete;

private:
    CTreeCtrl& m_tree;
};

constexpr COLORREF kMaskColour = RGB(0, 255, 0);

BOOL MakeImages(CImageList& images) {
    const int count = IDB_CLASS_TREE_LAST - IDB_CLASS_TREE_FIRST + 1;
    if (!images.Create(16, 15, ILC_COLOR24 | ILC_MASK, 6, 4))
        return FALSE;
    // An image's index is its resource number minus the first one, so the numbers must stay
    // contiguous and in order. One bitmap that fails to load fails the whole list.
    for (int i = 0; i < count; ++i) {
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(IDB_CLASS_TREE_FIRST + i) || images.Add(&bitmap, kMaskColour) < 0)
            return FALSE;
    }
    return TRUE;
}

// Receives the item data of two items. By type, the higher image index comes first; otherwise
// names go in byte order, capitals before small letters. The data is used without a null check, so
// a tree must not be sorted between FreeItems and the removal of its items.
int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM byType) {
    auto* a = reinterpret_cast<CJavaItem*>(first);
    auto* b = reinterpret_cast<CJavaItem*>(second);
    if (byType)
        return a->GetImage() >= b->GetImage() ? -1 : 1;
    return std::strcmp(a->GetText(), b->GetText());
}

} // namespace

CClassTree::CClassTree()
    : m_pSelected(nullptr), m_bNoTracking(0), m_filters{1, 1, 1, 1}, m_pWidget(nullptr) {}

CClassTree::CClassTree(CZVWidget* widget) : CClassTree() {
    m_pWidget = widget;
    CDisplayableClass* shown = widget ? widget->GetForm()->GetClass() : nullptr;
    ClassEntry* found = shown && CurrentRepository ? CurrentRepository->FindClass(shown->GetName()) : nullptr;
    // The root object is made even when no class was found, and its presence marks this as a
    // form's tree.
    m_pRootClass.reset(new CJavaClass(found, 0, 0));
}

CClassTree::~CClassTree() {
    if (m_hWnd) {
        // The window has to go while the object is still a CClassTree, or its own handlers would
        // not be reached. OnDestroy then walks the items again and meets cleared data.
        FreeItems(*this);
        DestroyWindow();
    }
}

// Cutting the pictures out of their bitmaps by their mask colour is slow under Wine, and every
// class tree shows the same ones: the class view of each project opened and the features tree of
// each form window. So they are made once and every tree takes a copy.
BOOL CClassTree::CreateImages(CImageList& images) {
    static std::mutex mutex;
    static CImageList* made = nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    // A failed attempt leaves this null, so the next tree tries again.
    if (!made) {
        auto pictures = std::make_unique<CImageList>();
        if (!MakeImages(*pictures))
            return FALSE;
        made = pictures.release(); // kept for the whole process
    }
    // The caller's list owns its copy, so destroying one tree leaves the shared pictures intact.
    HIMAGELIST copy = ::ImageList_Duplicate(made->GetSafeHandle());
    return copy && images.Attach(copy);
}

void CClassTree::SortTopLevel(CTreeCtrl& tree, int byType) {
    // Sorts the direct children of the root; deeper levels keep their order.
    TVSORTCB sort{TVI_ROOT, CompareItems, byType};
    tree.SortChildrenCB(&sort);
}

CJavaItem* CClassTree::ItemOf(const CTreeCtrl& tree, HTREEITEM handle) {
    // Null stands for no handle and also for an item whose object was already freed.
    return handle ? reinterpret_cast<CJavaItem*>(tree.GetItemData(handle)) : nullptr;
}

void CClassTree::FreeItems(CTreeCtrl& tree) {
    // Depth first over every item; each object is freed once and its data cleared, so the
    // deletion notices that follow find nothing to free.
    HTREEITEM item = tree.GetRootItem();
    while (item) {
        CJavaItem* object = ItemOf(tree, item);
        CFormList::Forget(object);
        delete object;
        tree.SetItemData(item, 0);
        HTREEITEM next = tree.GetChildItem(item);
        // Goes to the first child, else the next sibling, else up until an ancestor has a sibling.
        // With A holding B and C, followed by D, the order is A, B, C, D: C has no sibling, so the
        // walk climbs to A and finds D. Climbing past the top leaves no item and ends both loops.
        // The steps use tree handles alone, so the deleted objects are not needed.
        while (!next && item) {
            next = tree.GetNextSiblingItem(item);
            if (!next)
                item = tree.GetParentItem(item);
        }
        item = next;
    }
}

BOOL CClassTree::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.dwExStyle = (cs.dwExStyle | WS_EX_CLIENTEDGE) & ~WS_EX_NOPARENTNOTIFY;
    BOOL created = CTreeCtrl::PreCreateWindow(cs);
    // The base class gets the same structure and may change the style, so the bits are set again.
    cs.dwExStyle = (cs.dwExStyle | WS_EX_CLIENTEDGE) & ~WS_EX_NOPARENTNOTIFY;
    return created;
}

int CClassTree::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText("ClassesTree");
    // Missing pictures do not stop the tree from being created. The control does not own the list,
    // so it is kept in a member.
    if (CreateImages(m_images))
        SetImageList(&m_images, TVSIL_NORMAL);
    ShowRootClass();
    return 0;
}

void CClassTree::OnDestroy() {
    // The walk needs a living window, so it comes before the base class handler.
    FreeItems(*this);
    CTreeCtrl::OnDestroy();
}

void CClassTree::ShowRootClass() {
    // The root object exists before the window does; OnCreate calls this again once both are
    // there.
    if (!m_pRootClass || !m_hWnd)
        return;
    FillingTree filling(*this);
    m_pRootClass->ExpandWithCurrent(this);
}

void CClassTree::CreateRepository(const char* projectName, int projectType) {
    // The new repository object is built before the old one is deleted.
    m_pRepository.reset(new CJavaRepository(projectName, projectType));
}

void CClassTree::ExpandRepository() {
    if (!m_pRepository || !m_hWnd)
        return;
    FillingTree filling(*this);
    m_pRepository->Expand(this);
}

void CClassTree::SetFilter(int which, int value) {
    // Filters are numbered from 1 here and from 0 in the array: which 1 sets m_filters[0]. Other
    // numbers are ignored.
    if (which < 1 || which > FilterCount)
        return;
    // The items are about to be deleted, so the pointer to one of them goes first.
    m_pSelected = nullptr;
    DeleteAllItems();
    // The class view keeps the filter too, for the expansions after its caller refills it.
    const auto filter = static_cast<FeatureFilter>(which - 1);
    m_filters[filter] = value;
    if (!m_pRootClass)
        return;
    m_pRootClass->SetFilter(filter, value);
    // The root's items have left the tree, so its expanded state is reset before it is shown
    // again.
    m_pRootClass->ClearExpanded();
    ShowRootClass();
}

int CClassTree::GetFilter(int which) const {
    return which >= 1 && which <= FilterCount ? m_filters[which - 1] : 0;
}

void CClassTree::SortAll() {
    const PreferenceStore* preferences = PreferenceStore::Get();
    // Without preferences the order is by type.
    SortTopLevel(*this, preferences ? preferences->m_bSortByType : 1);
}

CJavaItem* CClassTree::GetSelectedClass(BOOL report) {
    // Climbs from the selection to the nearest class, so a selected method gives its class. A
    // package or an empty selection gives null, with a message if asked for.
    for (HTREEITEM item = GetSelectedItem(); item; item = GetParentItem(item))
        if (auto* classItem = dynamic_cast<CJavaClass*>(ItemOf(*this, item)))
            return classItem;
    if (report)
        ::MessageBoxA(m_hWnd, "You should select some class in the ClassView.", "Sorry",
                      MB_OK | MB_ICONINFORMATION);
    return nullptr;
}

void CClassTree::ShowFeatures() {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    if (!g_pFormList || !project)
        return;
    int mode = 0;
    // Filter i becomes bit i: filters 1, 0, 1, 1 give 1 + 4 + 8 = 13.
    for (int i = 0; i < FilterCount; ++i)
        mode |= m_filters[i] ? 1 << i : 0;
    g_pFormList->Fill(ItemOf(*this, GetSelectedItem()), project, mode);
}

void CClassTree::OnItemExpanding(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    CWaitCursor wait;
    if (CJavaItem* item = ItemOf(*this, info->itemNew.hItem)) {
        // The filters go in before the expansion, so the item is filled by those in force now.
        item->CopyFilters(m_filters);
        item->Expand(this);
    }
    *pResult = 0;
}

void CClassTree::OnItemExpanded(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    if (auto* package = dynamic_cast<CJavaPackage*>(ItemOf(*this, info->itemNew.hItem))) {
        package->SetOpen(info->action == TVE_EXPAND);
        // The picture is asked for after the open state has been set, and serves for the selected
        // state too.
        SetItemImage(info->itemNew.hItem, package->GetImage(), package->GetImage());
    }
    *pResult = 0;
}

void CClassTree::OnSelChanged(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    // While m_bNoTracking is set, selection changes leave both m_pSelected and the form list
    // alone.
    if (!m_bNoTracking) {
        m_pSelected = ItemOf(*this, info->itemNew.hItem);
        ShowFeatures();
    }
    *pResult = 0;
}

void CClassTree::DragFeature(CTreeCtrl& tree, HTREEITEM handle,
                             std::unique_ptr<CDragData> (*makePayload)(CJavaItem* feature)) {
    // The dragged item becomes the selection first, even if it then proves not to be a
    // CJavaAttribute and no drag starts.
    tree.SelectItem(handle);
    auto* feature = dynamic_cast<CJavaAttribute*>(ItemOf(tree, handle));
    if (!feature)
        return;
    // CreateDragImage returns a new list that the caller must delete, hence the owning pointer.
    std::unique_ptr<CImageList> image(tree.CreateDragImage(handle));
    // The drop writes into the resource file; whatever fails there must not leave the tree's
    // notification.
    try {
        CDragDropOperationTreeView drag(makePayload(feature), &tree, std::move(image));
    } catch (...) {
        const std::string text = "The dropped feature could not be written.\n\n" + FailureCause();
        ::MessageBoxA(tree.GetSafeHwnd(), text.c_str(), "Error", MB_OK | MB_ICONERROR);
    }
}

void CClassTree::OnBeginDrag(NMHDR* pNotify, LRESULT* pResult) {
    // The form chosen in the project bar's forms list goes with the feature.
    DragFeature(*this, reinterpret_cast<NMTREEVIEWA*>(pNotify)->itemNew.hItem, [](CJavaItem* feature) {
        // The form may be null, and the payload is made all the same.
        CZVDefaultWidget* form = g_pFormList ? g_pFormList->GetCurrentForm() : nullptr;
        return std::unique_ptr<CDragData>(new CFormDragData(feature, form, 0));
    });
    *pResult = 0;
}

void CClassTree::OnDeleteItem(NMHDR* pNotify, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTREEVIEWA*>(pNotify);
    // Deleting a tree item frees its object here. After FreeItems the data is null and the delete
    // does nothing.
    CJavaItem* item = reinterpret_cast<CJavaItem*>(info->itemOld.lParam);
    if (item == m_pSelected)
        m_pSelected = nullptr;
    CFormList::Forget(item);
    delete item;
    *pResult = 0;
}

void CClassTree::RepositoryClosing() {
    m_pSelected = nullptr;
    if (m_hWnd) {
        FreeItems(*this);
        DeleteAllItems();
    }
    if (!m_pRootClass)
        return;
    // Kept by the class's own name, which finds it again whatever its letters.
    ClassEntry* root = m_pRootClass->GetClassEntry();
    // The name is copied out before the root object goes, because RepositoryOpened has nothing
    // else to find the class by.
    m_rootClassName = root ? root->GetName().c_str() : "";
    m_pRootClass.reset();
}

// A widget's tree shows its class afresh; the class view keeps what it shows, but empties each
// item that shows the class and drops each item of its features, outermost first.
void CClassTree::ClassReloading(ClassEntry* reloaded) {
    m_reloadedItems.clear();
    if (!m_hWnd)
        return;
    if (m_pRootClass) {
        m_pSelected = nullptr;
        FreeItems(*this);
        DeleteAllItems();
        return;
    }
    std::vector<HTREEITEM> gone;
    // Handles are collected first and deleted afterwards, since deleting during the walk would
    // break the step to the next sibling.
    FindReloadedItems(TVI_ROOT, reloaded, gone);
    for (HTREEITEM item : gone)
        DeleteItem(item);
    for (CJavaItem* item : m_reloadedItems)
        item->EmptyForReload();
}

// Does not descend into an item that matches. A feature's children go with it, so no handle in the
// list lies below another one and none is deleted twice.
void CClassTree::FindReloadedItems(HTREEITEM parent, ClassEntry* reloaded, std::vector<HTREEITEM>& gone) {
    for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child)) {
        CJavaItem* item = ItemOf(*this, child);
        if (item && item->IsFeatureOf(reloaded))
            gone.push_back(child);
        else if (item && item->ShowsClass(reloaded))
            m_reloadedItems.push_back(item);
        else
            FindReloadedItems(child, reloaded, gone);
    }
}

void CClassTree::ClassReloaded(ClassEntry*) {
    if (m_pRootClass && m_hWnd) {
        m_pRootClass->ClearExpanded();
        ShowRootClass();
    }
    // These pointers were gathered in ClassReloading, so the items must survive between the two
    // calls. For a form's tree the list is empty.
    for (CJavaItem* item : m_reloadedItems)
        item->RefreshAfterReload();
    m_reloadedItems.clear();
}

void CClassTree::RepositoryOpened() {
    // No name was kept if the tree had no root class, as in the class view, or if its class had
    // not been found.
    if (m_rootClassName.empty())
        return;
    ClassEntry* found = CurrentRepository ? CurrentRepository->FindClass(m_rootClassName.c_str()) : nullptr;
    m_pRootClass.reset(new CJavaClass(found, 0, 0));
    // The new root object does not know the filters chosen earlier, so it gets them before it is
    // shown.
    m_pRootClass->CopyFilters(m_filters);
    ShowRootClass();
}
