// Rectangle and point helpers.
#include "RectHelpers.h"

#include <algorithm>
#include <cmath>

// Builds, moves, resizes and compares rectangles by plain integer arithmetic on their four edges.
// The copying variants run the in-place function on a local copy, so the caller's rectangle stays
// as it was. Apart from building from two corners, which puts the edges in order, and growing,
// which keeps a minimum size, the functions take and leave the edges as the numbers fall.
RECT zvrt_rect_from_corners(POINT a, POINT b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

RECT zvrt_rect_from_size(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

void zvrt_rect_offset(RECT& rect, int dx, int dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
}

RECT zvrt_rect_offset_copy(const RECT& rect, int dx, int dy) {
    RECT copy = rect;
    zvrt_rect_offset(copy, dx, dy);
    return copy;
}

// All four edges shift by the same amount, so the size is kept: {10, 10, 30, 20} moved to (0, 5)
// shifts by (-10, -5) and becomes {0, 5, 20, 15}.
void zvrt_rect_move_to(RECT& rect, POINT topLeft) {
    zvrt_rect_offset(rect, topLeft.x - rect.left, topLeft.y - rect.top);
}

void zvrt_rect_set_size(RECT& rect, int width, int height) {
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}

void zvrt_rect_grow(RECT& rect, int dx, int dy) {
    // With left 10, right 30 and dx -40 the sum is -10, so right becomes 11.
    rect.right = std::max(rect.right + dx, rect.left + 1);
    rect.bottom = std::max(rect.bottom + dy, rect.top + 1);
}

// Each size changes by twice the amount; a negative amount shrinks the rectangle and, beyond half
// its size, makes the edges cross.
void zvrt_rect_inflate(RECT& rect, int dx, int dy) {
    rect.left -= dx;
    rect.top -= dy;
    rect.right += dx;
    rect.bottom += dy;
}

RECT zvrt_rect_inflate_copy(const RECT& rect, int dx, int dy) {
    RECT copy = rect;
    zvrt_rect_inflate(copy, dx, dy);
    return copy;
}

// An empty rectangle still counts: {0, 0, 0, 0} stretches the result to the origin.
RECT zvrt_rect_union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool zvrt_rect_contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool zvrt_rect_contains_point(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

int zvrt_point_distance(POINT a, POINT b) {
    // Widened before subtracting, so that far-apart coordinates do not overflow 32 bits.
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

POINT zvrt_point(int x, int y) {
    return {x, y};
}

POINT zvrt_point_snap(POINT point, int dx, int dy) {
    // A step of 0 or less leaves that coordinate alone, which also avoids a division by zero; 17
    // on a step of 5 becomes 17 - 2 = 15.
    return {dx > 0 ? point.x - point.x % dx : point.x, dy > 0 ? point.y - point.y % dy : point.y};
}
