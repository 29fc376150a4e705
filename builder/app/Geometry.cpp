// Rectangles and points of the designer.
#include "Geometry.h"

#include <algorithm>

// The two points may be any opposite corners: (30, 5) and (10, 20) give left 10, top 5, right 30,
// bottom 20.
RECT& SetRectFromPoints(RECT& r, int x1, int y1, int x2, int y2) {
    r.left = std::min(x1, x2);
    r.top = std::min(y1, y2);
    r.right = std::max(x1, x2);
    r.bottom = std::max(y1, y2);
    return r;
}

RECT& SetRectXYWH(RECT& r, int x, int y, int w, int h) {
    r.left = x;
    r.top = y;
    r.right = x + w;
    r.bottom = y + h;
    return r;
}

RECT& OffsetRectBy(RECT& r, int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

// Shifts by the distance to the new corner, so the size is kept.
RECT& MoveRectTo(RECT& r, int x, int y) {
    return OffsetRectBy(r, x - r.left, y - r.top);
}

RECT& SetRectSize(RECT& r, int w, int h) {
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

RECT& GrowRectMin1(RECT& r, int dx, int dy) {
    // With left 5, right 15 and dx -20, the edge stops at 6 instead of -5.
    r.right = std::max(r.right + dx, r.left + 1);
    r.bottom = std::max(r.bottom + dy, r.top + 1);
    return r;
}

// The width grows by twice dx; a negative dx shrinks it, with no lower limit.
RECT& InflateRectBy(RECT& r, int dx, int dy) {
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
    return r;
}

// Empty rectangles count too, unlike in the Windows UnionRect.
RECT& UnionRectXY(RECT& r, int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                  int bottom2) {
    r.left = std::min(left1, left2);
    r.top = std::min(top1, top2);
    r.right = std::max(right1, right2);
    r.bottom = std::max(bottom1, bottom2);
    return r;
}

// Tells whether the first rectangle lies in the second; two opposite corners inside are enough.
bool RectInRectXY(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                  int bottom2) {
    return PtInRectXY(left2, top2, right2, bottom2, left1, top1) &&
           PtInRectXY(left2, top2, right2, bottom2, right1, bottom1);
}

bool PtInRectXY(int left, int top, int right, int bottom, int x, int y) {
    return x >= left && x <= right && y >= top && y <= bottom;
}

namespace {
LONG Snapped(LONG value, int step) {
    // With a step of 8, 17 becomes 16 and -17 becomes -16.
    return step > 0 ? value - value % step : value;
}
} // namespace

POINT& SnapPoint(POINT& p, int stepX, int stepY) {
    p.x = Snapped(p.x, stepX);
    p.y = Snapped(p.y, stepY);
    return p;
}
