// The list view: one row per element of the program's array, one column per column item, each
// cell the column's feature of the row's element in the column's format, drawn by the widget. A
// double click on a cell whose feature can be assigned opens an in-place editor over it.
#pragma once

#include "CZVRT_ArrayControl.h"

#include <memory>
#include <string>
#include <vector>

class CZVRT_InplaceField;

class CZVRT_ListViewControl : public CZVRT_ArrayControl {
public:
    struct Column {
        stobject* item;   // the feature chain of the column, with its settings as children
        char cellType;    // 'B', 'C', 'D', 'R', 'I', 'S' or another letter, which shows "?"
        int align;        // 0 left, 1 centred, 2 right
        stobject* format; // FormatStr, or null
        int width;
    };

    CZVRT_ListViewControl();
    ~CZVRT_ListViewControl() override;

    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    LRESULT OnNotify(int controlId, NMHDR* header) override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void OnDrawItem(int controlId, DRAWITEMSTRUCT* data) override;
    LRESULT OnMeasureItem(int controlId, MEASUREITEMSTRUCT* data) override;
    int HandleDoubleClick(int x, int y) override;
    int GetCurrentIndex() override;
    void SetCurrentIndex(int index) override;
    jvalue GetSelectedItem() override;

    CZVRT_InplaceField* Editor() const { return editor_.get(); }
    // The text of a cell, read anew from the row's element; failures are reported.
    std::string CellText(jobject element, int column);
    // The format text at position 1 or 2 of a column's format, read on the program's object; empty
    // for none.
    std::string FormatText(const Column& column, int position);
    // Closes the open editor; one that writes its value refreshes as the update mode says.
    void CloseEditor(bool write = true);
    // A form that closes ends an edit still open without its write: an accepting close has written
    // it as the focus left, a cancel writes no cell.
    void OnClose() override;
    // After an editor wrote: the column's actions, then its validity check; false when refused, and
    // the cell then gets its earlier value back.
    bool AfterEdit(int column);

private:
    bool ReadColumns();
    void InsertRow(int index, jobject element);
    jobject RowElement(int row);
    // Writes the open cell when asked (a refused value gives way to the element's earlier one) and
    // closes its editor, a written one's focus going back to the list; the cell's row, or -1 with
    // none open.
    int EndEdit(bool write);
    void RefreshAfterEdit(int row);
    void RefreshRow(int row);
    bool ColumnEnabled(const Column& column);
    void OpenEditor(int row, int column, const RECT& cell);
    void GiveBack(const CZVRT_InplaceField& editor, jvalue held);
    void DrawRow(DRAWITEMSTRUCT* data);
    void DrawCell(HDC dc, int x, const RECT& cell, const std::string& hostText);
    static LRESULT CALLBACK ListViewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    std::vector<Column> columns_;
    std::unique_ptr<CZVRT_InplaceField> editor_;
    WNDPROC listPreviousProc_ = nullptr;
};

// Whether a column's chain can be assigned: every link an attribute or a class qualifier, the last
// an attribute. A link without its kind letter throws the run time's "Tag missed".
bool zvrt_chain_assignable(stobject* chain);
