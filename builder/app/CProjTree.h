// The project tree: the tree control of the project bar that holds the resource-project model
// (projects, displayable classes, forms and placed widgets, each item's data its model object).
// It is created hidden; the class view, the forms list and the features trees are what the user
// sees, but expanding, opening and deleting still go through its items.
#pragma once

#include "CImageList.h"
#include "CTreeCtrl.h"

class CProjTreeItem;
class CZVDefaultWidget;

class CProjTree : public CTreeCtrl {
    DECLARE_DYNAMIC(CProjTree)
public:
    // Becomes the process-wide project tree.
    CProjTree();
    ~CProjTree() override;

    // The model object of the selected item, or null.
    CProjTreeItem* GetSelectedProjItem() const;
    // The form of the selected form or placed widget, or null, after a box when asked to report.
    CZVDefaultWidget* GetSelectedForm(BOOL report) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnItemExpanding(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnKeyDown(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CProjTreeItem* ItemOf(HTREEITEM handle) const;

    CImageList m_images;
};
