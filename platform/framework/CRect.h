// Value types of window geometry: points, sizes and rectangles over their Win32 structures.
#pragma once

#include <windows.h>

// Wraps the Win32 SIZE, POINT and RECT structures by inheritance and adds no data, so the objects
// can go straight to functions that take the structures. Sizes and points combine by type: a point
// plus a size is a point, and the difference of two points is a size. Rectangles follow the Win32
// convention that right and bottom lie just outside. They may be inverted, with left beyond right
// or top beyond bottom, until NormalizeRect is called.
class CSize : public SIZE {
public:
    CSize() { cx = cy = 0; }
    CSize(int x, int y) { cx = x, cy = y; }
    CSize(SIZE size) { cx = size.cx, cy = size.cy; }
    bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(SIZE other) const { return !(*this == other); }
    CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
};

class CPoint : public POINT {
public:
    CPoint() { x = y = 0; }
    CPoint(int px, int py) { x = px, y = py; }
    CPoint(POINT point) { x = point.x, y = point.y; }
    // The packed coordinates of a mouse message's lParam (signed, for multiple monitors).
    explicit CPoint(LPARAM packed) {
        // The cast to short extends the sign: a low word of 0xFFFB gives -5, not 65531.
        x = static_cast<short>(LOWORD(packed));
        y = static_cast<short>(HIWORD(packed));
    }
    void Offset(int dx, int dy) { x += dx, y += dy; }
    bool operator==(POINT other) const { return x == other.x && y == other.y; }
    bool operator!=(POINT other) const { return !(*this == other); }
    CPoint& operator+=(SIZE size) { return x += size.cx, y += size.cy, *this; }
    CPoint& operator-=(SIZE size) { return x -= size.cx, y -= size.cy, *this; }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    // The operand's type picks the overload: subtracting a SIZE moves the point, subtracting a
    // POINT measures the distance to it.
    CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
};

class CRect : public RECT {
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
    CRect(const RECT& rect) { CopyRect(&rect); }
    CRect(const RECT* rect) { CopyRect(rect); }
    CRect(POINT topLeft, SIZE size) {
        SetRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
    }
    CRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }

    // Negative for an inverted rectangle, as is Height; callers that need a length take the
    // absolute value or normalise first.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds towards zero: sides 0 and 5 give 2, sides -5 and 0 give -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Both conversions return the object's own address, so a function given an LPRECT writes
    // directly into this rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: a rectangle with all four members 5 is empty but not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Points on the left and top edges count as inside, those on the right and bottom edges do
    // not. An inverted rectangle contains no point, so normalise it first.
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }
    BOOL EqualRect(LPCRECT other) const { return ::EqualRect(this, other); }
    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT source) {
        // A null source gives the zero rectangle, so constructing from a null pointer is allowed
        // too.
        if (source)
            SetRect(source->left, source->top, source->right, source->bottom);
        else
            SetRectEmpty();
    }
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    // Each side moves by the amount given, so the width grows by 2 * dx and the height by 2 * dy.
    void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    // Nothing stops at zero: a width of 4 deflated by 3 on both sides becomes -2, an inverted
    // rectangle.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect();
    BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }

    bool operator==(const RECT& other) const { return ::EqualRect(this, &other) != FALSE; }
    bool operator!=(const RECT& other) const { return !(*this == other); }
    CRect& operator+=(POINT point) { return OffsetRect(point), *this; }
    CRect& operator-=(POINT point) { return OffsetRect(-point.x, -point.y), *this; }
    CRect operator&(const RECT& other) const {
        CRect result;
        // Without an overlap the result is the zero rectangle.
        result.IntersectRect(this, &other);
        return result;
    }
    CRect operator|(const RECT& other) const {
        CRect result;
        // An empty operand is ignored, so a union can be accumulated starting from a default
        // CRect.
        result.UnionRect(this, &other);
        return result;
    }
};

// Each axis is swapped on its own: (10, 0, 4, 8) becomes (4, 0, 10, 8), with top and bottom
// untouched.
inline void CRect::NormalizeRect() {
    if (left > right) {
        const LONG swap = left;
        left = right, right = swap;
    }
    if (top > bottom) {
        const LONG swap = top;
        top = bottom, bottom = swap;
    }
}
