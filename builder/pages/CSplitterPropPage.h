// The property sheet's page of splitted areas: the rows and columns of the grid with their sizes,
// and its cells, each of which may show a form dragged onto the page's cell edit. F2 on the rows
// or columns heading inserts one, Del on a row or column removes it, and a size is edited in place.
#pragma once

#include "CControlPropPage.h"
#include "CImageList.h"
#include "CSplitterDropEdit.h"
#include "CTreeCtrl.h"

class CSplitterPropPage;

// The page's cell edit: what a drop or Del does to a cell is a change of the form's file.
class CSplitterCellEdit : public CSplitterDropEdit {
public:
    explicit CSplitterCellEdit(CSplitterPropPage& page) : m_page(page) {}
    int Drop(int x, int y, CDragData* payload) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CSplitterPropPage& m_page;
};

class CSplitterPropPage : public CControlPropPage, public CSplitterCellHost {
    DECLARE_DYNCREATE(CSplitterPropPage)
public:
    CSplitterPropPage();

    // Item codes of the tree.
    enum {
        RowsRoot = 94,
        ColumnsRoot = 95,
        CellsRoot = 96,
        MinimumSize = 97,
        Size = 98,
        Row = 99,
        Column = 100,
        Cell = 101
    };

    void LoadProperties() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetCurrentRow() const override { return m_nRow; }
    int GetCurrentColumn() const override { return m_nColumn; }
    HTREEITEM GetSelectedCell() const override { return m_hCell; }
    CTreeCtrl* GetCellsTree() override { return &m_tree; }
    stobject* FindSplitterCell(int row, int column) override;
    CZVDefaultWidget* GetEditedForm() const override { return GetFormWidget(); }

    HTREEITEM FindItemByCode(int code);
    CTreeCtrl& Tree() { return m_tree; }
    CSplitterDropEdit& CellEdit() { return m_cellEdit; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnKeyDownTree(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);

private:
    // A row or column axis of the grid.
    struct Axis {
        int container; // SplitterRows or SplitterColumns
        int root;      // the heading's code
        int item;      // the code of one row or column
        const char* text;
        int image;
        int minimumImage;
        int sizeImage;
    };
    static const Axis kRows;
    static const Axis kColumns;

    stobject* Panes(const Axis& axis) const;
    int Count(const Axis& axis) const;
    int CodeOf(HTREEITEM item) const;
    void FillPanes(const Axis& axis, HTREEITEM root);
    void FillCells();
    void InsertPane(const Axis& axis);
    void DeletePane(const Axis& axis, HTREEITEM item);
    // Moves the cells at or beyond the row or column by one; kNoShift leaves that axis.
    void ShiftCellIndexes(int rowFrom, int columnFrom, bool insert);
    bool WriteSize(HTREEITEM item, const char* text);
    // Shows or hides the cell edit for the tree's selected item.
    void ShowSelected(HTREEITEM item);
    void WidgetsChanged();

    CImageList m_images;
    int m_nRow = 0;
    int m_nColumn = 0;
    HTREEITEM m_hCell = nullptr;
    CSplitterCellEdit m_cellEdit;
    CTreeCtrl m_tree;

    friend class CSplitterCellEdit;

    DECLARE_MESSAGE_MAP()
};
