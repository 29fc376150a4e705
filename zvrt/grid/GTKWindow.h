// The grid window: a child window that lays other windows out in columns and rows, frames each cell
// and lets the user drag the lines between them. The run time's grid container and the designer
// both drive it through its private messages, so it knows nothing of widgets.
#pragma once

#include <windows.h>

#include <vector>

// Private messages of the grid window. A pane entry or a cell address travels by address in lParam.
enum GTKMessage : UINT {
    GTKM_APPENDCOLUMN = 0x8A01, // lParam pane; result the new column count
    GTKM_APPENDROW = 0x8A02,
    GTKM_REMOVECOLUMN = 0x8A03, // lParam index; result 1 removed, 0 refused
    GTKM_REMOVEROW = 0x8A04,
    GTKM_SETCELL = 0x8A05,      // wParam window, lParam cell; result the occupant that kept the cell, else 0
    GTKM_CLEARCELL = 0x8A06,    // lParam cell; result the window taken out, else 0
    GTKM_INSERTCOLUMN = 0x8A07, // wParam index (up to the count), lParam pane; result 1, 0 for a bad index
    GTKM_INSERTROW = 0x8A08,
    GTKM_GETCOLUMN = 0x8A09, // wParam index, lParam pane to fill; result 1 or 0
    GTKM_GETROW = 0x8A0A,
    GTKM_SETCOLUMN = 0x8A0B, // wParam index, lParam pane; result 1 or 0
    GTKM_SETROW = 0x8A0C,
    GTKM_SETCOLUMNGAP = 0x8A0D, // lParam pixels
    GTKM_SETROWGAP = 0x8A0E,
    GTKM_SETHMARGIN = 0x8A0F,
    GTKM_SETVMARGIN = 0x8A10,
    GTKM_SETCOLUMNBAR = 0x8A11,
    GTKM_SETROWBAR = 0x8A12,
    GTKM_GETCOLUMNCOUNT = 0x8A13,
    GTKM_GETROWCOUNT = 0x8A14,
};

constexpr const char* kGTKWindowClass = "GTKWindowClass";
// The window property that holds a grid window's object.
constexpr const char* kGTKObjectProperty = "ZVCtrl";

// One column or row. A requested size below the minimum collapses the pane to 0; the last pane of
// each direction takes whatever is left. Callers that only request a size pass -1 as actual size.
struct GTKPane {
    int minSize;
    int size;
    int actualSize;
};

struct GTKCell {
    int column;
    int row;
};

// Shares out the length over the panes, a gap between two of them, from the first pane on.
void GTKDistributePanes(std::vector<GTKPane>& panes, int length, int gap);

// Registers the window class with the module; true also when an earlier caller registered it.
bool GTKRegisterWindowClass(HINSTANCE module);
// The grid window's own procedure, for a window that subclasses a grid window.
LRESULT CALLBACK GTKWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class CGTKWindow {
public:
    explicit CGTKWindow(HWND window);
    virtual ~CGTKWindow();
    CGTKWindow(const CGTKWindow&) = delete;
    CGTKWindow& operator=(const CGTKWindow&) = delete;

    // Frame kind 3 is the sunken frame; without a device context the rectangle is only invalidated.
    virtual void DrawCellFrame(HDC dc, int kind, const RECT& rect);
    // Every cell's frame that starts left of right and above bottom.
    virtual void DrawCellFrames(HDC dc, int right, int bottom);

    // The object of a grid window, or null.
    static CGTKWindow* FromWindow(HWND window);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

private:
    struct Splitter {
        int kind; // 1 row line, 2 column line, 3 both, 0 none
        int column;
        int row;
    };

    LRESULT HandleGridMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT HandlePaneMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT HandleSettingMessage(UINT message, LPARAM lParam, bool& handled);
    int AppendPane(bool columns, const GTKPane* pane);
    int InsertPane(bool columns, WPARAM index, const GTKPane* pane);
    int CopyPane(bool columns, WPARAM index, GTKPane* pane) const;
    int ReplacePane(bool columns, WPARAM index, const GTKPane* pane);
    int RemoveColumn(LPARAM index);
    int RemoveRow(LPARAM index);
    HWND PutInCell(HWND child, const GTKCell* cell);
    HWND TakeFromCell(const GTKCell* cell);
    HWND& CellAt(int column, int row) { return cells_[static_cast<size_t>(row) * columns_.size() + column]; }
    bool ValidCell(const GTKCell* cell) const;

    void Layout();
    void PlaceWindows(const RECT& content);
    RECT Content() const;
    void Paint();

    Splitter FindSplitter(POINT point) const;
    int PaneStart(const std::vector<GTKPane>& panes, int index, int gap) const;
    void SetSplitterCursor(int kind) const;
    void OnMouseMove(POINT point);
    void OnButtonDown(POINT point);
    void OnButtonUp();
    void CancelDrag();
    void InvertBars();
    void InvertBar(const RECT& bar);
    void RepaintNow();

    HWND window_;
    std::vector<GTKPane> columns_{{3, 20, -1}};
    std::vector<GTKPane> rows_{{3, 20, -1}};
    std::vector<HWND> cells_{nullptr};
    int columnGap_ = 5;
    int rowGap_ = 5;
    int columnBar_ = 7;
    int rowBar_ = 7;
    int hMargin_ = 2;
    int vMargin_ = 2;
    struct DragState {
        bool dragging = false;
        int kind = 0;
        int column = 0;
        int row = 0;
        int columnStart = 0;
        int rowStart = 0;
        RECT columnBar{};
        RECT rowBar{};
        POINT offset{};
        RECT limits{};
    } drag_;
    HBRUSH hatch_ = nullptr;
};
