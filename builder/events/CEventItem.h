// The views over the items of action programs that the event trees show: each event item knows
// its item of the resource file, labels itself, makes its children when first opened and deletes
// itself. This file holds the base with the tree plumbing and the writers that add, move and take
// out instructions; the views of each kind of item are in the headers named after them.
#pragma once

#include "CEventItemInfo.h"
#include "CList.h"
#include "PropertyServer.h"

#include <commctrl.h>

#include <string>

class CJavaAttribute;
class CTreeCtrl;
class stobject;

class CEventItem : public PropertyServer {
public:
    explicit CEventItem(stobject* node);
    virtual ~CEventItem();
    CEventItem(const CEventItem&) = delete;
    CEventItem& operator=(const CEventItem&) = delete;

    virtual const char* GetText();
    virtual int GetImage();
    // 0 when the item has no children.
    virtual int GetChildCount();
    virtual void Expand();
    // True when lists other than the item's own changed (references went with an anchor), so that
    // the host loads its tree anew. Items that delete themselves are destroyed.
    virtual bool Delete();
    // Counts the refusals with a beep, so that a caller tells a refused edit from one that changed
    // the file.
    static unsigned RefusalCount() { return s_refusals; }

    // Without a tree the items are a model of their own; with one, each change shows at once.
    void InsertIntoTree(HTREEITEM parent, HTREEITEM after);
    void InsertIntoTreeWithPrefix(HTREEITEM parent, const char* prefix, HTREEITEM after);
    // Behind after when given, else last when append, else first; the child takes this tree.
    void AddChild(CEventItem* child, CEventItem* after, bool append);
    void AddChildWithPrefix(CEventItem* child, const char* prefix, CEventItem* after, bool append);
    // The child survives; its tree item and those below it go.
    void RemoveChild(CEventItem* child);
    CEventItem* FindCategory();
    bool IsInRescue();
    bool HasAnchor();

    // Writers, called on the list that receives the instruction: the new item, or null when refused.
    CEventItem* AddCallback(CJavaAttribute* feature, bool columnMode);
    CEventItem* AddIf();
    CEventItem* AddLoop();
    CEventItem* AddRescue();
    CEventItem* AddRetry();
    CEventItem* AddComment();
    CEventItem* AddSetFocus();
    // Moves to the top of this list (behind the anchor pair), or directly behind this item.
    CEventItem* MoveInto(CEventItem* moved);
    CEventItem* MoveAfter(CEventItem* moved);
    CEventItem* TakeRescueOut();
    void PutRescueBack(CEventItem* rescue);

    // A sorted container keeps one child per sign: a list of that kind (a binding map's node of an
    // older file) has no room for a second item of the sign.
    static bool HasRoomFor(stobject* list, int sign);

    // Writes text, images and child count into the tree item again.
    void Relabel();

    stobject* GetNode() const { return m_pNode; }
    CTreeCtrl* GetTree() const { return m_pTree; }
    void SetTree(CTreeCtrl* tree) { m_pTree = tree; }
    CEventItem* GetParent() const { return m_pParent; }
    const CEventItemInfo* GetInfo() const { return m_pInfo; }
    const CList<CEventItem*, CEventItem*>& GetChildren() const { return m_children; }
    bool IsMovable() const { return m_bMovable; }
    // A moved item dropped on this one goes directly behind it.
    bool IsDropAfter() const { return m_bMovable; }
    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    // The root of a tree stands for the tree's own root.
    void SetTreeItem(HTREEITEM item) { m_hTreeItem = item; }
    bool IsExpanded() const { return m_bExpanded; }
    // The children are made anew from the items at the next expansion.
    void MarkNotExpanded() { m_bExpanded = false; }

    // Texts that views keep are cut to this length.
    static constexpr std::size_t kTextLength = 255;
    static std::string KeepText(const char* text);

protected:
    CEventItem(stobject* node, bool movable);
    // False when already expanded; otherwise drops the children made before and marks the item.
    bool BeginExpansion();
    // Destroys the child views with their tree items.
    void DiscardChildren();
    // Deletes the item with everything below it from the file and destroys this view.
    bool DeleteNode();
    bool Refuse();
    // A message box over the tree, or over nothing without one.
    int ShowBox(const char* text, const char* caption, UINT type) const;
    void ExpandInTree();
    void SelectInTree();

private:
    void MakeChildView(stobject* child);
    template <class View> CEventItem* AppendInstruction(stobject* instruction, bool expand);
    CEventItem* ShowAppended(CEventItem* view, CEventItem* rescue, bool expand);
    bool Holds(CEventItem* item) const;
    // The item leaves its list, and the view its parent; neither is destroyed.
    void TakeOutOfItsList();
    void ForgetTreeItems();
    void DestroyChildren();
    HTREEITEM InsertAfterHandle(CEventItem* after, bool append) const;

    stobject* m_pNode;
    static unsigned s_refusals;
    CTreeCtrl* m_pTree = nullptr;
    const CEventItemInfo* m_pInfo;
    CList<CEventItem*, CEventItem*> m_children; // owned
    CEventItem* m_pParent = nullptr;
    bool m_bMovable;
    HTREEITEM m_hTreeItem = nullptr;
    bool m_bExpanded = false;
};
