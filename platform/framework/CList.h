// Doubly linked lists addressed by POSITION, with the typed lists the builder uses.
#pragma once

#include "CString.h"

// Keeps values in separately allocated nodes linked both ways, with head, tail and count updated
// together. Callers hold a POSITION, which is a node pointer cast to a type that has no definition
// here, so it stays good while other elements come and go and ends with its own element.
// Insertions pass through Link and removals through Take, the only places that change the links
// and the count.
struct zvfw_position;
typedef zvfw_position* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&> class CList {
public:
    CList() = default;
    ~CList() { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Needs a list that is not empty, as do GetTail, RemoveHead and RemoveTail; test IsEmpty
    // first.
    TYPE& GetHead() { return m_pHead->data; }
    const TYPE& GetHead() const { return m_pHead->data; }
    TYPE& GetTail() { return m_pTail->data; }
    const TYPE& GetTail() const { return m_pTail->data; }
    TYPE RemoveHead() { return Take(m_pHead); }
    TYPE RemoveTail() { return Take(m_pTail); }
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
    void RemoveAll() {
        while (m_pHead)
            Take(m_pHead);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pTail); }
    // Returns the element at rPosition and moves it to the next (null after the last).
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, true); }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, true); }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, false); }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, false); }
    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { ToNode(position)->data = newElement; }
    void RemoveAt(POSITION position) { Take(ToNode(position)); }

    // A null position inserts at the head, which is what AddHead relies on for an empty list.
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
        Node* next = ToNode(position);
        Node* prev = next ? next->prev : nullptr;
        return Link(new Node{prev, next ? next : m_pHead, newElement});
    }
    // A null position inserts at the head here too. AddTail passes null only for an empty list,
    // where head and tail are the same place.
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
        Node* prev = ToNode(position);
        Node* next = prev ? prev->next : m_pHead;
        return Link(new Node{prev, next, newElement});
    }

    // Null when not found; the search starts after startAfter when given.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
        for (Node* node = startAfter ? ToNode(startAfter)->next : m_pHead; node; node = node->next) {
            if (node->data == searchValue)
                return ToPosition(node);
        }
        return nullptr;
    }
    // Walks from the head on each call, so step with GetNext instead of looping over indexes in a
    // long list.
    POSITION FindIndex(int nIndex) const {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        Node* node = m_pHead;
        while (nIndex-- > 0)
            node = node->next;
        return ToPosition(node);
    }

private:
    struct Node {
        Node* prev;
        Node* next;
        TYPE data;
    };
    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    // rPosition must not be null. It moves on before the element is returned, so a loop can save
    // the old position, step, and then remove that element.
    TYPE& Step(POSITION& rPosition, bool forward) const {
        Node* node = ToNode(rPosition);
        rPosition = ToPosition(forward ? node->next : node->prev);
        return node->data;
    }
    // The node's own prev and next must be set already. A missing neighbour makes the node that
    // end of the list, so in an empty list it becomes both head and tail.
    POSITION Link(Node* node) {
        (node->prev ? node->prev->next : m_pHead) = node;
        (node->next ? node->next->prev : m_pTail) = node;
        ++m_nCount;
        return ToPosition(node);
    }
    TYPE Take(Node* node) {
        (node->prev ? node->prev->next : m_pHead) = node->next;
        (node->next ? node->next->prev : m_pTail) = node->prev;
        --m_nCount;
        // Copied out before the node is freed, since the caller receives the value.
        TYPE data = node->data;
        delete node;
        return data;
    }

    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    int m_nCount = 0;
};

class CObject;
class CPtrList : public CList<void*, void*> {};
// Removing an element frees the node only; the object pointed to is left to the caller.
class CObList : public CList<CObject*, CObject*> {};
class CStringList : public CList<CString, LPCSTR> {};
