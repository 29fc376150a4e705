// The items of the project tree: every resource project, displayable class, form and placed
// widget that the tree shows is one of them, and a tree item's data is its model object.
#pragma once

#include "CString.h"

#include <commctrl.h>

class CTreeCtrl;

// The project bar's project tree, set when the tree is made; while there is none (tests of the
// model alone) the items stay out of any tree.
extern CTreeCtrl* g_pProjTree;

class CProjTreeItem {
public:
    CProjTreeItem() = default;
    CProjTreeItem(const CProjTreeItem&) = delete;
    CProjTreeItem& operator=(const CProjTreeItem&) = delete;

    virtual void Expand() = 0;
    virtual CString GetText() = 0;
    virtual int GetImage() = 0;
    virtual int GetChildCount() = 0;
    // Inserts the item under parent (TVI_ROOT for the top level) and gives the new handle.
    virtual HTREEITEM InsertIntoTree(HTREEITEM parent);
    // Takes the item out of the tree; with clearParentMark its parent no longer shows children.
    virtual void RemoveFromTree(BOOL clearParentMark);
    virtual void Delete();
    virtual void Open() = 0;
    // Owners delete items through this base.
    virtual ~CProjTreeItem();

    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    BOOL IsLoaded() const { return m_bLoaded; }
    void SetLoaded(BOOL loaded) { m_bLoaded = loaded; }
    // Shows the item's current text and image again.
    void RefreshInTree();

protected:
    HTREEITEM m_hTreeItem = nullptr;
    BOOL m_bLoaded = FALSE;
};
