// The grid window's object: its columns, rows and cells, the layout after every change, the cell
// frames and the dragging of the lines between columns and rows.
#include "GTKWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Keeps a table of child windows in columns and rows and moves them when a pane, cell, gap or
// margin changes. The window procedure creates the object on WM_CREATE, finds it again through a
// window property and hands it messages, which pass down a chain of handlers until one knows them.
// Changes to the table end in Layout, which shares out the client size, places the children and
// invalidates the frames. Dragging a line only moves inverted bars; the new size is stored and
// laid out when the button is released.
constexpr int kSunkenFrame = 3;
constexpr COLORREF kBarColour = 0x787878;

// FillRect leaves out the right and bottom edges, so top to top + 1 gives a line one pixel thick.
void FillLine(HDC dc, int left, int top, int right, int bottom, int colour) {
    RECT line{left, top, right, bottom};
    FillRect(dc, &line, GetSysColorBrush(colour));
}

// If low exceeds high, low wins: Clamp(7, 10, 5) gives 10.
int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// The pane at a wParam or lParam index, or null for a bad one.
template <class Panes> auto* PaneAt(Panes& panes, long long index) {
    // The index is signed, so a wParam too large for the signed type arrives negative and is
    // refused too.
    return index >= 0 && index < static_cast<long long>(panes.size()) ? &panes[index] : nullptr;
}

} // namespace

// Works from the first pane on, with remaining as the length not yet given out. Length 100, gap 5
// and a first pane of 20: 20 is taken, then the gap, and the last pane is cut from 100 to the 75
// left.
void GTKDistributePanes(std::vector<GTKPane>& panes, int length, int gap) {
    if (panes.empty())
        return;
    length = std::max(length, 0);
    const size_t last = panes.size() - 1;
    for (size_t j = 0; j < last; ++j) {
        // The collapse is written to the requested size itself, so a later layout with more room
        // does not bring the old size back.
        if (panes[j].size < panes[j].minSize)
            panes[j].size = 0;
        panes[j].actualSize = panes[j].size;
    }
    // Starting the last pane at the full length makes the loop below cut it down to whatever
    // remains.
    panes[last].actualSize = length;
    int remaining = length;
    for (size_t j = 0; j < panes.size(); ++j) {
        GTKPane& pane = panes[j];
        if (remaining == 0) {
            pane.actualSize = 0;
        } else if (remaining < pane.minSize && j > 0) {
            // A pane that no longer fits gives what is left to the pane before it.
            pane.actualSize = 0;
            // With length 100, gap 5, a first pane of 93 and a last minimum of 3, only 2 remain
            // for the last pane. It gets 0 and the first grows to 95, so pane and gap still fill
            // 100.
            panes[j - 1].actualSize += remaining;
            remaining = 0;
        } else if (pane.actualSize != 0) {
            if (remaining < pane.actualSize) {
                pane.actualSize = remaining;
                remaining = 0;
            } else {
                remaining -= pane.actualSize;
            }
        }
        if (j == last)
            break;
        if (remaining > gap) {
            remaining -= gap;
        } else {
            // What is left cannot hold a gap and another pane, so this pane takes it and gives up
            // the gap from its own size. A pane of 97 in 100 with gap 5 becomes 100, then 95, and
            // the panes after it get 0.
            pane.actualSize += remaining;
            if (pane.actualSize > gap)
                pane.actualSize -= gap;
            remaining = 0;
        }
    }
}

bool GTKRegisterWindowClass(HINSTANCE module) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = GTKWindowProc;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kGTKWindowClass;
    return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LRESULT CALLBACK GTKWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // The unique_ptr deletes the object if the property cannot be set, and -1 makes the
        // window's creation fail. After release the window owns the object until WM_DESTROY.
        auto grid = std::make_unique<CGTKWindow>(window);
        if (!SetPropA(window, kGTKObjectProperty, grid.get()))
            return -1;
        grid.release();
        return 0;
    }
    // Null for messages that come before WM_CREATE or after WM_DESTROY; these go to
    // DefWindowProcA.
    CGTKWindow* grid = CGTKWindow::FromWindow(window);
    if (message == WM_DESTROY && grid) {
        // The property goes first, so that a later message such as WM_NCDESTROY cannot find the
        // deleted object.
        RemovePropA(window, kGTKObjectProperty);
        delete grid;
        return 0;
    }
    if (grid) {
        bool handled = false;
        LRESULT result = grid->HandleMessage(message, wParam, lParam, handled);
        if (handled)
            return result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

CGTKWindow::CGTKWindow(HWND window) : window_(window) {}

CGTKWindow::~CGTKWindow() {
    if (hatch_)
        DeleteObject(hatch_);
}

CGTKWindow* CGTKWindow::FromWindow(HWND window) {
    return static_cast<CGTKWindow*>(GetPropA(window, kGTKObjectProperty));
}

LRESULT CGTKWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    // Assumed true for the whole chain; only the last handler, HandleSettingMessage, sets it to
    // false for a message none of them knows.
    handled = true;
    // The signed macros matter during a drag: with the mouse captured, a pointer left of or above
    // the window has negative coordinates.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(point);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp();
        return 0;
    default:
        return HandleGridMessage(message, wParam, lParam, handled);
    }
}

LRESULT CGTKWindow::HandleGridMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
    case GTKM_REMOVECOLUMN:
        return RemoveColumn(lParam);
    case GTKM_REMOVEROW:
        return RemoveRow(lParam);
    case GTKM_SETCELL:
        return reinterpret_cast<LRESULT>(
            PutInCell(reinterpret_cast<HWND>(wParam), reinterpret_cast<const GTKCell*>(lParam)));
    case GTKM_CLEARCELL:
        return reinterpret_cast<LRESULT>(TakeFromCell(reinterpret_cast<const GTKCell*>(lParam)));
    case GTKM_GETCOLUMNCOUNT:
        return static_cast<LRESULT>(columns_.size());
    case GTKM_GETROWCOUNT:
        return static_cast<LRESULT>(rows_.size());
    default:
        return HandlePaneMessage(message, wParam, lParam, handled);
    }
}

LRESULT CGTKWindow::HandlePaneMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    const auto* pane = reinterpret_cast<const GTKPane*>(lParam);
    switch (message) {
    case GTKM_APPENDCOLUMN:
    case GTKM_APPENDROW:
        return AppendPane(message == GTKM_APPENDCOLUMN, pane);
    case GTKM_INSERTCOLUMN:
    case GTKM_INSERTROW:
        return InsertPane(message == GTKM_INSERTCOLUMN, wParam, pane);
    case GTKM_GETCOLUMN:
    case GTKM_GETROW:
        return CopyPane(message == GTKM_GETCOLUMN, wParam, reinterpret_cast<GTKPane*>(lParam));
    case GTKM_SETCOLUMN:
    case GTKM_SETROW:
        return ReplacePane(message == GTKM_SETCOLUMN, wParam, pane);
    default:
        return HandleSettingMessage(message, lParam, handled);
    }
}

LRESULT CGTKWindow::HandleSettingMessage(UINT message, LPARAM lParam, bool& handled) {
    // Each case only picks the field to set, so all settings share the store and the layout below.
    // The bar sizes do not affect the layout; they are read when a drag begins.
    int* setting = nullptr;
    switch (message) {
    case GTKM_SETCOLUMNGAP:
        setting = &columnGap_;
        break;
    case GTKM_SETROWGAP:
        setting = &rowGap_;
        break;
    case GTKM_SETHMARGIN:
        setting = &hMargin_;
        break;
    case GTKM_SETVMARGIN:
        setting = &vMargin_;
        break;
    case GTKM_SETCOLUMNBAR:
        setting = &columnBar_;
        break;
    case GTKM_SETROWBAR:
        setting = &rowBar_;
        break;
    default:
        handled = false;
        return 0;
    }
    *setting = static_cast<int>(lParam);
    Layout();
    return 0;
}

// Inserts at the current count, so only a null pane can fail. The count is read before the
// insertion, hence the + 1 in the result.
int CGTKWindow::AppendPane(bool columns, const GTKPane* pane) {
    size_t count = (columns ? columns_ : rows_).size();
    if (!InsertPane(columns, count, pane))
        return 0;
    return static_cast<int>(count + 1);
}

// Builds the enlarged cell table beside the old one and swaps it in once all windows are copied.
// An index equal to the count appends.
int CGTKWindow::InsertPane(bool columns, WPARAM index, const GTKPane* pane) {
    std::vector<GTKPane>& panes = columns ? columns_ : rows_;
    if (!pane || index > panes.size())
        return 0;
    // The new column (row) starts empty; every other cell keeps its window.
    const size_t newColumns = columns_.size() + (columns ? 1 : 0);
    const size_t newRows = rows_.size() + (columns ? 0 : 1);
    std::vector<HWND> cells(newColumns * newRows, nullptr);
    for (size_t row = 0; row < rows_.size(); ++row) {
        for (size_t column = 0; column < columns_.size(); ++column) {
            // Cells are stored row by row, so a new column changes the stride for every row.
            // Inserting column 1 into a 2 by 2 table moves the window of column 1, row 1 from
            // index 3 to 1 * 3 + 2 = 5.
            size_t to = (!columns && row >= index ? row + 1 : row) * newColumns +
                        (columns && column >= index ? column + 1 : column);
            cells[to] = CellAt(static_cast<int>(column), static_cast<int>(row));
        }
    }
    // Must follow the copying, because CellAt computes its index from the size of columns_ and
    // would misread the old table once the column is in.
    panes.insert(panes.begin() + static_cast<long long>(index), *pane);
    cells_ = std::move(cells);
    Layout();
    return 1;
}

// The copy includes the actual size the last layout gave the pane.
int CGTKWindow::CopyPane(bool columns, WPARAM index, GTKPane* pane) const {
    const GTKPane* source = PaneAt(columns ? columns_ : rows_, static_cast<long long>(index));
    if (!source || !pane)
        return 0;
    *pane = *source;
    return 1;
}

// The number of panes stays the same, so the cell table needs no change. The caller's actual size
// is overwritten by the layout.
int CGTKWindow::ReplacePane(bool columns, WPARAM index, const GTKPane* pane) {
    GTKPane* target = PaneAt(columns ? columns_ : rows_, static_cast<long long>(index));
    if (!target || !pane)
        return 0;
    *target = *pane;
    Layout();
    return 1;
}

// A column that still holds a window in any row keeps it: the table would lose the window.
int CGTKWindow::RemoveColumn(LPARAM index) {
    // The last column is never removed. With the same rule for rows, the table keeps at least one
    // cell, and the drag code can always index a last pane.
    if (!PaneAt(columns_, index) || columns_.size() < 2)
        return 0;
    const int column = static_cast<int>(index);
    for (size_t row = 0; row < rows_.size(); ++row)
        if (CellAt(column, static_cast<int>(row)))
            return 0;
    // Goes from the bottom row up so that the offsets still to be erased stay valid. Removing
    // column 1 of 3 in two rows erases index 4, then 1. The column entry goes afterwards, since
    // its count is the stride used here.
    for (size_t row = rows_.size(); row-- > 0;)
        cells_.erase(cells_.begin() + static_cast<long long>(row * columns_.size() + column));
    columns_.erase(columns_.begin() + column);
    Layout();
    return 1;
}

int CGTKWindow::RemoveRow(LPARAM index) {
    if (!PaneAt(rows_, index) || rows_.size() < 2)
        return 0;
    const int row = static_cast<int>(index);
    for (size_t column = 0; column < columns_.size(); ++column)
        if (CellAt(static_cast<int>(column), row))
            return 0;
    // A row's cells lie next to each other, so one range is enough: row 1 of a table with 3
    // columns is indexes 3 to 5.
    auto first = cells_.begin() + static_cast<long long>(row * columns_.size());
    cells_.erase(first, first + static_cast<long long>(columns_.size()));
    rows_.erase(rows_.begin() + row);
    Layout();
    return 1;
}

// CellAt does no range check, so callers with an address from a message must pass this test first.
bool CGTKWindow::ValidCell(const GTKCell* cell) const {
    return cell && cell->column >= 0 && cell->row >= 0 && cell->column < static_cast<int>(columns_.size()) &&
           cell->row < static_cast<int>(rows_.size());
}

// An occupied cell keeps its window, and that window is returned. Null means either that the child
// was placed or that the child or cell was invalid. The child's parent is not changed here.
HWND CGTKWindow::PutInCell(HWND child, const GTKCell* cell) {
    if (!child || !ValidCell(cell))
        return nullptr;
    HWND& slot = CellAt(cell->column, cell->row);
    if (slot)
        return slot;
    slot = child;
    Layout();
    return nullptr;
}

HWND CGTKWindow::TakeFromCell(const GTKCell* cell) {
    if (!ValidCell(cell))
        return nullptr;
    // The slot is emptied before the layout, so the window taken out is no longer moved. It is
    // neither hidden nor destroyed.
    HWND child = std::exchange(CellAt(cell->column, cell->row), nullptr);
    if (child)
        Layout();
    return child;
}

RECT CGTKWindow::Content() const {
    RECT content{};
    GetClientRect(window_, &content);
    // Negative amounts shrink the rectangle on both sides. A client narrower than two margins
    // gives a negative width, which GTKDistributePanes treats as 0.
    InflateRect(&content, -hMargin_, -vMargin_);
    return content;
}

// The sizes must be shared out first, because both the placing and the frames read the actual
// sizes. The frames are only invalidated here and are drawn at the next WM_PAINT.
void CGTKWindow::Layout() {
    RECT content = Content();
    GTKDistributePanes(columns_, content.right - content.left, columnGap_);
    GTKDistributePanes(rows_, content.bottom - content.top, rowGap_);
    PlaceWindows(content);
    RECT client{};
    GetClientRect(window_, &client);
    DrawCellFrames(nullptr, client.right, client.bottom);
}

void CGTKWindow::PlaceWindows(const RECT& content) {
    int x = content.left;
    for (size_t column = 0; column < columns_.size(); ++column) {
        const int width = columns_[column].actualSize;
        int y = content.top;
        for (size_t row = 0; row < rows_.size(); ++row) {
            const int height = rows_[row].actualSize;
            if (HWND child = CellAt(static_cast<int>(column), static_cast<int>(row))) {
                RECT now{};
                GetWindowRect(child, &now);
                // GetWindowRect answers in screen coordinates, while the wanted rectangle is in
                // this window's client coordinates. The 2 maps both corners.
                MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&now), 2);
                RECT wanted{x, y, x + width, y + height};
                // Children already in place are left alone, which spares them needless moves and
                // repaints.
                if (!EqualRect(&now, &wanted))
                    SetWindowPos(child, nullptr, x, y, width, height, SWP_NOACTIVATE | SWP_NOZORDER);
            }
            y += height + rowGap_;
        }
        x += width + columnGap_;
    }
}

void CGTKWindow::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    if (!dc)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawCellFrames(dc, client.right, client.bottom);
    EndPaint(window_, &paint);
}

// Walks from the client's edge rather than from the margin, so each frame surrounds its child by
// one margin. With margin 2, gap 5 and a column of 20, the child spans 2 to 22, its frame 0 to 24,
// and the next frame starts at 25.
void CGTKWindow::DrawCellFrames(HDC dc, int right, int bottom) {
    int x = 0;
    for (const GTKPane& column : columns_) {
        int y = 0;
        for (const GTKPane& row : rows_) {
            RECT frame{x, y, x + column.actualSize + 2 * hMargin_, y + row.actualSize + 2 * vMargin_};
            if (x < right && y < bottom)
                DrawCellFrame(dc, kSunkenFrame, frame);
            y += row.actualSize + rowGap_;
        }
        x += column.actualSize + columnGap_;
    }
}

void CGTKWindow::DrawCellFrame(HDC dc, int kind, const RECT& rect) {
    if (!dc) {
        InvalidateRect(window_, &rect, TRUE);
        return;
    }
    if (kind != kSunkenFrame)
        return;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // The edge is two pixels thick, an outer ring and then an inner one. The light right and
    // bottom lines come after the dark ones and so win the corners they share.
    FillLine(dc, l, t, r, t + 1, COLOR_BTNSHADOW);
    FillLine(dc, l, t, l + 1, b, COLOR_BTNSHADOW);
    FillLine(dc, r - 1, t, r, b, COLOR_BTNHIGHLIGHT);
    FillLine(dc, l, b - 1, r, b, COLOR_BTNHIGHLIGHT);
    FillLine(dc, l + 1, t + 1, r - 1, t + 2, COLOR_WINDOWFRAME);
    FillLine(dc, l + 1, t + 1, l + 2, b - 1, COLOR_WINDOWFRAME);
    FillLine(dc, r - 2, t + 1, r - 1, b - 1, COLOR_BTNFACE);
    FillLine(dc, l + 1, b - 2, r - 1, b - 1, COLOR_BTNFACE);
}

// Where the pane begins when the lines are laid out from the client's edge, a gap after each pane.
int CGTKWindow::PaneStart(const std::vector<GTKPane>& panes, int index, int gap) const {
    int start = 0;
    for (int j = 0; j < index; ++j)
        start += panes[j].actualSize + gap;
    return start;
}

// The two directions are tested separately, so a point where the lines cross gets kind 3. A column
// of 20 with gap 5 is hit from x = 20 to 24.
CGTKWindow::Splitter CGTKWindow::FindSplitter(POINT point) const {
    RECT client{};
    GetClientRect(window_, &client);
    // Without a hit the indexes stay at the last column and row, so OnButtonDown can use both
    // whichever line was hit.
    Splitter found{0, static_cast<int>(columns_.size()) - 1, static_cast<int>(rows_.size()) - 1};
    if (point.y >= client.top && point.y < client.bottom) {
        // The last pane is left out, as no line follows it.
        for (int i = 0; i + 1 < static_cast<int>(columns_.size()); ++i) {
            int left = PaneStart(columns_, i, columnGap_) + columns_[i].actualSize;
            if (point.x >= left && point.x < left + columnGap_) {
                found.kind |= 2;
                found.column = i;
                break;
            }
        }
    }
    if (point.x >= client.left && point.x < client.right) {
        for (int j = 0; j + 1 < static_cast<int>(rows_.size()); ++j) {
            int top = PaneStart(rows_, j, rowGap_) + rows_[j].actualSize;
            if (point.y >= top && point.y < top + rowGap_) {
                found.kind |= 1;
                found.row = j;
                break;
            }
        }
    }
    return found;
}

void CGTKWindow::SetSplitterCursor(int kind) const {
    const char* shapes[] = {nullptr, IDC_SIZENS, IDC_SIZEWE, IDC_SIZEALL};
    // Kind is the index into the shapes; for 0 the cursor is left as it is.
    if (kind > 0 && kind < 4)
        SetCursor(LoadCursorA(nullptr, shapes[kind]));
}

// Collects everything the drag needs in a fresh state: the pane before each line, its start, the
// bars and their limits. Both bars are computed, but kind decides which are shown and moved.
void CGTKWindow::OnButtonDown(POINT point) {
    if (drag_.dragging)
        return;
    Splitter splitter = FindSplitter(point);
    if (!splitter.kind)
        return;
    const RECT content = Content();
    // The bar is drawn narrower than its setting by both margins: 7 - 2 * 2 = 3 pixels by default.
    const int columnThickness = columnBar_ - 2 * hMargin_;
    const int rowThickness = rowBar_ - 2 * vMargin_;
    DragState drag;
    drag.kind = splitter.kind;
    drag.column = splitter.column;
    drag.row = splitter.row;
    drag.columnStart = PaneStart(columns_, splitter.column, columnGap_);
    drag.rowStart = PaneStart(rows_, splitter.row, rowGap_);
    drag.limits = {drag.columnStart, drag.rowStart, content.right - columnThickness,
                   content.bottom - rowThickness};
    // Shifts the bar back by half its thickness so that it is centred on the pointer; a thickness
    // of 3 gives -1.
    drag.offset = {-(columnThickness / 2), -(rowThickness / 2)};
    // OnButtonUp reverses this sum. A first column of 20 with margin 2 puts the bar at 22, and 22
    // - 2 - 0 gives 20 again, so a click without movement keeps the size.
    int barLeft = drag.columnStart + columns_[splitter.column].actualSize + hMargin_;
    drag.columnBar = {barLeft, content.top, barLeft + columnThickness, content.bottom};
    int barTop = drag.rowStart + rows_[splitter.row].actualSize + vMargin_;
    drag.rowBar = {content.left, barTop, content.right, barTop + rowThickness};
    drag.dragging = true;
    drag_ = drag;
    if (!hatch_)
        hatch_ = CreateHatchBrush(HS_DIAGCROSS, kBarColour);
    // Capture keeps the moves and the release coming to this window when the pointer leaves it.
    SetCapture(window_);
    // Pending painting must be done before the bars appear. If it came later it would wipe them,
    // and the next inversion would leave a bar behind instead of removing one.
    RepaintNow();
    InvertBars();
    SetSplitterCursor(splitter.kind);
}

void CGTKWindow::OnMouseMove(POINT point) {
    // If another window has taken the capture, the button's release may never arrive here, so the
    // drag ends without changing any size.
    if (drag_.dragging && GetCapture() != window_)
        CancelDrag();
    if (!drag_.dragging) {
        SetSplitterCursor(FindSplitter(point).kind);
        return;
    }
    const int x = Clamp(point.x + drag_.offset.x, drag_.limits.left, drag_.limits.right);
    const int y = Clamp(point.y + drag_.offset.y, drag_.limits.top, drag_.limits.bottom);
    // Inverting at the old place removes the bar and inverting at the new one shows it. An unmoved
    // bar is skipped to avoid flicker.
    if ((drag_.kind & 1) && drag_.rowBar.top != y) {
        InvertBar(drag_.rowBar);
        OffsetRect(&drag_.rowBar, 0, y - drag_.rowBar.top);
        InvertBar(drag_.rowBar);
    }
    if ((drag_.kind & 2) && drag_.columnBar.left != x) {
        InvertBar(drag_.columnBar);
        OffsetRect(&drag_.columnBar, x - drag_.columnBar.left, 0);
        InvertBar(drag_.columnBar);
    }
}

void CGTKWindow::OnButtonUp() {
    if (!drag_.dragging)
        return;
    // Only the flag is cleared; the kind, bars and starts are still needed below.
    drag_.dragging = false;
    ReleaseCapture();
    InvertBars();
    // Uses the same collapse rule as the layout: with a minimum of 3, a size of 2 becomes 0.
    auto resize = [](GTKPane& pane, int size) { pane.size = size < pane.minSize ? 0 : size; };
    if (drag_.kind & 1)
        resize(rows_[drag_.row], drag_.rowBar.top - vMargin_ - drag_.rowStart);
    // Only the pane before the line gets a new size; the panes after it shift, and the last takes
    // up the difference.
    if (drag_.kind & 2)
        resize(columns_[drag_.column], drag_.columnBar.left - hMargin_ - drag_.columnStart);
    Layout();
    RepaintNow();
}

// Removes the bars from the screen first. The capture already belongs elsewhere, so it is not
// released here.
void CGTKWindow::CancelDrag() {
    InvertBars();
    drag_.dragging = false;
}

// Calls must come in pairs for the same bar positions, one to show the bars and one to remove
// them.
void CGTKWindow::InvertBars() {
    if (drag_.kind & 1)
        InvertBar(drag_.rowBar);
    if (drag_.kind & 2)
        InvertBar(drag_.columnBar);
}

void CGTKWindow::InvertBar(const RECT& bar) {
    HDC dc = GetDC(window_);
    if (!dc)
        return;
    HGDIOBJ old = SelectObject(dc, hatch_);
    // PATINVERT combines the brush with the screen by XOR, so a second call on the same rectangle
    // restores the pixels.
    PatBlt(dc, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, PATINVERT);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
}

void CGTKWindow::RepaintNow() {
    // RDW_UPDATENOW makes the painting finish before the call returns, which OnButtonDown relies
    // on.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
