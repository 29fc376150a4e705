// Rectangle and point helpers of the run time's layout code, on the system's rectangle (left, top,
// right, bottom as 32-bit signed numbers) and point types.
#pragma once

#include <windows.h>

RECT zvrt_rect_from_corners(POINT a, POINT b);
RECT zvrt_rect_from_size(int x, int y, int width, int height);
void zvrt_rect_offset(RECT& rect, int dx, int dy);
RECT zvrt_rect_offset_copy(const RECT& rect, int dx, int dy);
void zvrt_rect_move_to(RECT& rect, POINT topLeft);
void zvrt_rect_set_size(RECT& rect, int width, int height);
// Adds to right and bottom, keeping them at least one beyond left and top.
void zvrt_rect_grow(RECT& rect, int dx, int dy);
void zvrt_rect_inflate(RECT& rect, int dx, int dy);
RECT zvrt_rect_inflate_copy(const RECT& rect, int dx, int dy);
RECT zvrt_rect_union(const RECT& a, const RECT& b);
// Inclusive on every edge.
bool zvrt_rect_contains(const RECT& outer, const RECT& inner);
bool zvrt_rect_contains_point(const RECT& rect, POINT point);
// The distance of two points, rounded.
int zvrt_point_distance(POINT a, POINT b);
POINT zvrt_point(int x, int y);
// Rounds a point down to a grid of (dx, dy).
POINT zvrt_point_snap(POINT point, int dx, int dy);
