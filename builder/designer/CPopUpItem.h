// A menu of the menu editor: the bar across the top of a form editor window, or a framed submenu
// opened from one of its entries, each a child window of the editor window holding one window per
// entry. The selected and the dragged entry are the program's, one at a time over all open forms.
#pragma once

#include "Framework.h"

#include <memory>
#include <vector>

class CDataItem;
class CEntryItem;

class CPopUpItem : public CStatic {
public:
    // A menu at (x, y) of the owner's client area showing the children of the data item.
    CPopUpItem(int x, int y, CWnd* owner, CPopUpItem* parent, CDataItem* data, int horizontal);
    // Deletes the entry windows, then the open child, then the window.
    ~CPopUpItem() override;

    void Measure();
    void SameWidth();
    // x, when not negative, stands for the x of the corner the open child hangs from.
    void Layout(int x);
    void Relayout() { Layout(-1); }
    void OpenChild(CEntryItem* entry);
    void CloseChild();
    void Select(CEntryItem* entry, bool focus);
    void CloseAll();

    void OnEntryClick(CEntryItem* entry);
    void OpenProperties(CEntryItem* entry);
    void OnEnterKey(CEntryItem* entry);
    void DeleteEntry(CEntryItem* entry);
    // Applies the property page's edit of the selected entry's caption or flags.
    void UpdateSelectedEntry();
    void MoveUp(CEntryItem* entry);
    void MoveDown(CEntryItem* entry);
    void MoveLeft(CEntryItem* entry);
    void MoveRight(CEntryItem* entry);
    void BeginDrag(CEntryItem* entry);

    static CDataItem* GetSelectedItem();
    static CEntryItem* GetSelectedEntry() { return s_pSelected; }
    static CEntryItem* GetDraggedEntry() { return s_pDragged; }
    // 0 while an entry is being dragged: the auto-save waits for the drop.
    static int IsNoDrag() { return s_bNoDrag; }
    // An entry window going away takes the program's pointers to it along.
    static void ForgetEntry(CEntryItem* entry);

    const CRect& GetRect() const { return m_rect; }
    CPopUpItem* GetChild() const { return m_pChild; }
    CPopUpItem* GetParentMenu() const { return m_pParent; }
    CPopUpItem* GetRootMenu();
    bool IsHorizontal() const { return m_bHorizontal != 0; }
    CDataItem* GetData() const { return m_pData; }
    CWnd* GetOwnerWindow() const { return m_pOwner; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    CEntryItem* GetEntry(int index) const;
    int IndexOf(const CEntryItem* entry) const;
    // The entry of this menu over the data item, or null.
    CEntryItem* FindEntry(const CDataItem* data) const;
    // The entry whose submenu is open, or null.
    CEntryItem* GetOpener() const;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    void CreateEntryWindow(CDataItem* data, int index);
    void RemoveEntryWindow(CEntryItem* entry);
    void PlaceEntries(int ownerWidth);
    void MoveChain(int dx, int dy);
    void RepaintParent();
    void SendOwnerCommand(UINT id) const;
    void ClearSelection();
    void MarkModified() const;
    void ReleaseEntryItems(CDataItem* data) const;
    void SelectInParentBar(int step);

    // The drag, in the menu holding the mouse capture.
    CPopUpItem* MenuUnderCursor(CPoint screen);
    int InsertionIndex(CPoint screen) const;
    int RowInsertionIndex(CPoint client) const;
    void DragWithin(CPoint screen);
    void DragInto(CPopUpItem* target, CPoint screen);
    void MoveEntryTo(CEntryItem* entry, int index);
    void OpenHovered(CPoint screen);
    void EndDrag();
    void CancelDrag();
    static void ResetDrag();

    CRect m_rect;
    CPopUpItem* m_pChild = nullptr;
    CWnd* m_pOwner;
    CPopUpItem* m_pParent;
    int m_bHorizontal;
    CDataItem* m_pData;
    std::vector<std::unique_ptr<CEntryItem>> m_entries;

    static CEntryItem* s_pSelected;
    static CEntryItem* s_pDragged;
    static int s_bNoDrag;
    // Where the dragged entry came from: the menus' data items from the bar's down to its menu,
    // then its previous sibling (or null), then its own.
    static std::vector<CDataItem*> s_dragPath;
};
