// A tree control that shows the program or expression under a node (an action list, a condition,
// a binding) through the event item views, opens them lazily, edits comments and literal
// arguments in place, deletes with Delete, drags calls and instructions to new places and takes
// drops of class features, toolbar instructions and its own items. The drop rules, which decide
// what may go where and say why not, live here; the host sets the switches that fit its lists.
#pragma once

#include "CDropTarget.h"
#include "CTreeCtrl.h"

#include <functional>
#include <memory>

class CArgument;
class CControlPropPage;
class CEvent;
class CEventCategory;
class CEventItem;
class CJavaAttribute;
class stobject;

class CEventTreeCtrl : public CTreeCtrl, public CDropTarget {
public:
    CEventTreeCtrl();
    ~CEventTreeCtrl() override;

    // Procedures, instructions and moved items are welcome (an action tree).
    void SetAcceptsActions(bool on) { m_bAcceptsActions = on; }
    // A feature dropped where no event is hit must be of class BOOLEAN.
    void SetBooleanOutsideEvents(bool on) { m_bBooleanOutsideEvents = on; }
    // A dropped feature must be of a basic class that a column shows.
    void SetColumnClassesOnly(bool on) { m_bColumnClassesOnly = on; }
    // Procedures dropped where no event is hit are refused.
    void SetNoProcedures(bool on) { m_bNoProcedures = on; }
    // A binding of one INTEGER or one STRING feature.
    void SetIntegerOnly(bool on) { m_bIntegerOnly = on; }
    void SetStringOnly(bool on) { m_bStringOnly = on; }
    bool AcceptsActions() const { return m_bAcceptsActions; }
    bool IsIntegerOnly() const { return m_bIntegerOnly; }
    bool IsStringOnly() const { return m_bStringOnly; }

    // What a binding tree takes, as one choice of the switches above.
    enum FeatureType { AnyType, BooleanType, IntegerType, StringType };
    void SetFeatureType(FeatureType type);
    FeatureType GetFeatureType() const;

    // Calls added by drops are list-view columns.
    void SetColumnMode(bool on) { m_bColumnMode = on; }

    // Empties the tree and shows the node's children at its top level; null leaves it empty.
    virtual void LoadFromNode(stobject* node);
    // Empties the tree for a list that does not exist yet: the maker adds the list where it
    // belongs once something is put into the tree, so that looking at a page writes nothing.
    void LoadForFirstUse(std::function<stobject*()> make);
    stobject* GetNode() const { return m_pNode; }
    // The node, made now when the tree waits for its first use; null when there is none.
    stobject* NodeForWriting();
    CEvent* GetRootView() const { return m_pRoot.get(); }
    bool IsEmpty() const { return GetRootItem() == nullptr; }
    static CEventItem* ViewOf(const CTreeCtrl& tree, HTREEITEM item);
    CEventItem* GetSelectedView() const;

    HWND GetHwnd() const override { return m_hWnd; }
    bool CanAccept(CDragData* payload) override;
    void DragEnter(int x, int y, CDragData* payload) override;
    void DragOver(int x, int y, CDragData* payload) override;
    void DragLeave(int x, int y, CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

    // 1 for a call of a procedure, 2 for any other call, 0 when its innermost link has no kind.
    static int CallDragKind(CEventItem* call);

protected:
    static CJavaAttribute* FeatureOf(CDragData* payload);
    // The property page that hosts the tree, or null.
    CControlPropPage* GetPage() const;
    // The tree's edits are the page's: its resource file is marked modified.
    void NoteChange() const;
    // Hands the feature to the root list as its drops do; null when refused.
    CEventItem* AddFeature(CJavaAttribute* feature);
    bool WasArgumentHit() const { return m_hit.argument != nullptr; }

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnDoubleClickNotice(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnItemExpanding(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);

    std::unique_ptr<CEvent> m_pRoot;
    stobject* m_pNode = nullptr;
    std::function<stobject*()> m_makeNode;

private:
    // What the last drag over found under the mouse.
    struct Hits {
        CArgument* argument = nullptr;
        CEvent* event = nullptr;
        CEventItem* call = nullptr;
        CEvent* condition = nullptr;
        CEvent* rescue = nullptr;
        CEventItem* item = nullptr;
        CEventCategory* category = nullptr;
    };

    // What a drop answers, and whether it changed the file: some refusals still answer 1.
    struct DropOutcome {
        int result;
        bool changed;
    };
    static DropOutcome Done(bool changed) { return {1, changed}; }

    DropOutcome DropPayload(CDragData* payload);
    DropOutcome DropFeature(CJavaAttribute* feature);
    DropOutcome DropOnArgument(CJavaAttribute* feature);
    DropOutcome DropOnCondition(CJavaAttribute* feature);
    DropOutcome DropInstruction(int instruction);
    DropOutcome DropRescue(CEvent* target);
    int DropMoved(CEventItem* moved, int kind, bool call);
    // Whether the moved item may go into the list that the target item stands in (after) or is.
    bool MayMove(CEventItem* moved, int kind, bool call, CEventItem* target, bool after) const;
    // The descriptor name of the hit event's parent; null when no event was hit.
    const char* HitCategoryName() const;
    bool IsOnEventsPage() const;
    DropOutcome Refuse(const char* text) const;
    void DeleteSelected();

    Hits m_hit;
    bool m_bAcceptsActions = false;
    bool m_bBooleanOutsideEvents = false;
    bool m_bColumnClassesOnly = false;
    bool m_bNoProcedures = false;
    bool m_bIntegerOnly = false;
    bool m_bStringOnly = false;
    bool m_bColumnMode = false;
    bool m_bEndingLabelEdit = false;

    DECLARE_MESSAGE_MAP()
};
