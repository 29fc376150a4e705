// The base of the property pages that show event trees: it gives the trees their images, keeps
// the tree of the last context menu as the current tree, and carries out the menu's commands
// (Copy action, Paste action, Set anchor, Set reference) on it, loading the page anew after each
// change that the trees cannot show by themselves.
#pragma once

#include "CControlPropPage.h"
#include "CImageList.h"

#include <initializer_list>
#include <vector>

class CEventItem;
class CEventTreeCtrl;

class CActionTreePage : public CControlPropPage {
public:
    explicit CActionTreePage(UINT nIDTemplate);
    ~CActionTreePage() override;

    // The tree of the last context menu; a page with one tree always uses it.
    CEventTreeCtrl* GetCurrentTree() const { return m_pCurrentTree; }
    void SetCurrentTree(CEventTreeCtrl* tree) { m_pCurrentTree = tree; }
    // 'P' for a tree of procedure lists, 'B' for one of conditions.
    char KindOf(const CEventTreeCtrl* tree) const;

    afx_msg void OnCopyAction();
    afx_msg void OnPasteAction();
    afx_msg void OnSetAnchor();
    afx_msg void OnSetReference();

protected:
    // Registers a tree of the page's template with the kind of its lists.
    void AddTree(CEventTreeCtrl& tree, int id, char kind);
    // The Events page's one tree holds every category, and each item's kind is its category's.
    virtual bool IsPerCategory() const { return false; }
    // Whether the context menu offers "Set anchor".
    virtual bool AnchorsAllowed() const { return true; }
    // A page whose list is no list of actions of its own offers no context menu.
    virtual bool HasContextMenu() const { return true; }
    // The item at the path under the node; null when the node or a step is missing.
    static stobject* ItemAt(stobject* node, std::initializer_list<int> path);
    // The first selected widget's node; null with no widget selected (the pages that need one).
    stobject* SelectedWidgetNode() const;
    // Loads the page anew from the edited node, after the file changed beneath its trees.
    virtual void Reload();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

private:
    struct TreeSlot {
        CEventTreeCtrl* tree;
        int id;
        char kind;
    };

    bool PasteInto(stobject* list);
    // The kind of a list of the current tree, the item being the list's event or one of its items.
    char ListKind(stobject* list, CEventItem* item) const;

    CImageList m_images;
    std::vector<TreeSlot> m_trees;
    CEventTreeCtrl* m_pCurrentTree = nullptr;

    DECLARE_MESSAGE_MAP()
};
