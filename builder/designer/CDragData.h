// What a drag inside the builder carries: one small class tree whose run-time type the drop
// targets test. A payload points at what it carries and owns none of it; the drag operation owns
// the payload and deletes it through this base.
#pragma once

class CJavaItem;
class CZVDefaultWidget;
class CEventItem;
class CEventTreeCtrl;

class CDragData {
public:
    explicit CDragData(int kind) : m_kind(kind) {}
    virtual ~CDragData() = default;
    CDragData(const CDragData&) = delete;
    CDragData& operator=(const CDragData&) = delete;

    // What the number means is the payload class's own.
    int GetKind() const { return m_kind; }

private:
    int m_kind;
};

// A class feature dragged from a class tree.
class CAttributeDragData : public CDragData {
public:
    CAttributeDragData(CJavaItem* item, int kind) : CDragData(kind), m_item(item) {}
    CJavaItem* GetItem() const { return m_item; }

private:
    CJavaItem* m_item;
};

// A feature together with the form chosen to show it (null when none is chosen).
class CFormDragData : public CAttributeDragData {
public:
    CFormDragData(CJavaItem* item, CZVDefaultWidget* form, int kind)
        : CAttributeDragData(item, kind), m_form(form) {}
    CZVDefaultWidget* GetForm() const { return m_form; }

private:
    CZVDefaultWidget* m_form;
};

// A feature dragged from the features tree, to become a list-view column.
class CColumnDragData : public CAttributeDragData {
public:
    using CAttributeDragData::CAttributeDragData;
};

// An event item moved within or between event trees.
class CEventItemDragData : public CDragData {
public:
    CEventItemDragData(CEventItem* item, int kind) : CDragData(kind), m_item(item) {}
    CEventItem* GetItem() const { return m_item; }

private:
    CEventItem* m_item;
};

// A call moved out of an event tree; the tree it comes from decides where it may go.
class CCallbackDragData : public CDragData {
public:
    CCallbackDragData(CEventItem* item, CEventTreeCtrl* tree, int kind)
        : CDragData(kind), m_item(item), m_tree(tree) {}
    CEventItem* GetItem() const { return m_item; }
    CEventTreeCtrl* GetTree() const { return m_tree; }

private:
    CEventItem* m_item;
    CEventTreeCtrl* m_tree;
};

// An instruction of the instructions toolbar: its number is the kind (0 IF, 1 LOOP, 2 rescue,
// 3 retry, 4 comment, 5 set focus).
class CLogicalInstructionDragData : public CDragData {
public:
    enum Instruction { If = 0, Loop = 1, Rescue = 2, Retry = 3, Comment = 4, SetFocus = 5 };
    explicit CLogicalInstructionDragData(int instruction) : CDragData(instruction) {}
    int GetInstruction() const { return GetKind(); }
};
