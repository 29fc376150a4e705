// The tree control of the class repositories: the class view of the current resource project's
// repository, or the tree of one widget's class (its ancestors, Current and its features). It
// expands items on demand with its feature filters, sorts its top level by name or by kind,
// finds the class of the selection, starts drags of features onto forms, and deletes its items'
// objects with their tree items.
#pragma once

#include "CImageList.h"
#include "CJavaItem.h"
#include "CTreeCtrl.h"
#include "CurrentRepository.h"

#include <memory>
#include <string>
#include <vector>

class CDragData;
class CJavaClass;
class CJavaRepository;
class CZVWidget;

class CClassTree : public CTreeCtrl, private RepositoryHolder {
    DECLARE_DYNAMIC(CClassTree)
public:
    // The class view; its repository comes with CreateRepository.
    CClassTree();
    // The tree of one widget's class: the class of the widget's form, found by name in the
    // current repository, shows its ancestors, Current and features once the window exists.
    explicit CClassTree(CZVWidget* widget);
    ~CClassTree() override;

    void CreateRepository(const char* projectName, int projectType);
    void ExpandRepository();
    // which: 1 procedures, 2 functions, 3 attributes, 4 constants. Empties the tree; a widget's
    // tree shows its class again under the new filter.
    void SetFilter(int which, int value);
    int GetFilter(int which) const;
    void SortAll();
    // The class item of the selection or of its nearest class item above; null (after the
    // "Sorry" box, when asked to report) when there is none.
    CJavaItem* GetSelectedClass(BOOL report);
    // Lists in the project bar's forms list what the selection offers in the current project;
    // nothing without a current project.
    void ShowFeatures();

    CJavaItem* GetSelectedJavaItem() const { return m_pSelected; }
    CJavaClass* GetRootClass() const { return m_pRootClass.get(); }
    CJavaRepository* GetRepositoryItem() const { return m_pRepository.get(); }
    CZVWidget* GetWidget() const { return m_pWidget; }
    void SetNoTracking(BOOL on) { m_bNoTracking = on ? 1 : 0; }

    // Shared with the features tree: the trees' pictures, their compare rule (by kind: the
    // greater image first; else by text), and freeing every item's object before the tree goes.
    static BOOL CreateImages(CImageList& images);
    static void SortTopLevel(CTreeCtrl& tree, int byType);
    static void FreeItems(CTreeCtrl& tree);
    static CJavaItem* ItemOf(const CTreeCtrl& tree, HTREEITEM handle);
    // Selects the dragged item and, for a feature item (Current included), runs the drag of the
    // payload that makePayload builds for it; classes and packages are not dragged.
    static void DragFeature(CTreeCtrl& tree, HTREEITEM handle,
                            std::unique_ptr<CDragData> (*makePayload)(CJavaItem* feature));

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnItemExpanding(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnItemExpanded(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void RepositoryClosing() override;
    void RepositoryOpened() override;
    void ClassReloading(ClassEntry* reloaded) override;
    void ClassReloaded(ClassEntry* reloaded) override;
    void FindReloadedItems(HTREEITEM parent, ClassEntry* reloaded, std::vector<HTREEITEM>& gone);
    void ShowRootClass();

    CImageList m_images;
    CJavaItem* m_pSelected;
    std::unique_ptr<CJavaClass> m_pRootClass;
    std::unique_ptr<CJavaRepository> m_pRepository;
    int m_bNoTracking;
    int m_filters[FilterCount];
    CZVWidget* m_pWidget;
    // The items emptied while a class is read again, refreshed once it has been.
    std::vector<CJavaItem*> m_reloadedItems;
    // The root class's name, by which it is found again when the repository is read anew.
    std::string m_rootClassName;
};
