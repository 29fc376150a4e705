// The splitter page's edit for the form shown in the selected cell of a split window: a form
// dragged onto it becomes that cell's content, and Del empties the cell.
#pragma once

#include "CDropTarget.h"
#include "Framework.h"
#include "PropertyServer.h"

class CTreeCtrl;
class CZVDefaultWidget;
class stobject;

// What the splitter page tells its edit: the cell being edited, the tree that lists the cells and
// the form the page edits.
class CSplitterCellHost {
public:
    virtual int GetCurrentRow() const = 0;
    virtual int GetCurrentColumn() const = 0;
    // The cells tree's selected cell item, or null.
    virtual HTREEITEM GetSelectedCell() const = 0;
    virtual CTreeCtrl* GetCellsTree() = 0;
    // The cell item (an Entry of the splitter node) of that row and column, or null.
    virtual stobject* FindSplitterCell(int row, int column) = 0;
    virtual CZVDefaultWidget* GetEditedForm() const = 0;

protected:
    ~CSplitterCellHost() = default;
};

class CSplitterDropEdit : public CEdit, public CDropTarget, public PropertyServer {
public:
    CSplitterDropEdit();
    ~CSplitterDropEdit() override;

    void SetPage(CSplitterCellHost* page) { m_pPage = page; }
    // The splitter's node, under which its cells are kept.
    void SetCellNode(stobject* node) { m_pCellNode = node; }

    HWND GetHwnd() const override { return m_hWnd; }
    // Takes a form of the project dragged with a feature that gives a value.
    bool CanAccept(CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Takes the current cell out of the splitter and frees it.
    void RemoveCurrentCell();
    void SetCellText(const char* text);

    CSplitterCellHost* m_pPage = nullptr;
    stobject* m_pCellNode = nullptr;

    DECLARE_MESSAGE_MAP()
};
