// Rectangles and points as the designer computes with them: building, moving, sizing and testing
// rectangles given as four integers, and snapping points to the design grid.
#pragma once

#include <windows.h>

RECT& SetRectFromPoints(RECT& r, int x1, int y1, int x2, int y2);
RECT& SetRectXYWH(RECT& r, int x, int y, int w, int h);
RECT& OffsetRectBy(RECT& r, int dx, int dy);
RECT& MoveRectTo(RECT& r, int x, int y);
RECT& SetRectSize(RECT& r, int w, int h);
// Grows the right and bottom edges, never below a size of 1 x 1.
RECT& GrowRectMin1(RECT& r, int dx, int dy);
RECT& InflateRectBy(RECT& r, int dx, int dy);
// r becomes the bounding rectangle of both rectangles.
RECT& UnionRectXY(RECT& r, int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                  int bottom2);
// Edges count as inside.
bool RectInRectXY(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2);
bool PtInRectXY(int left, int top, int right, int bottom, int x, int y);
// Each coordinate drops its remainder by the step, so negative ones move towards zero; a step of 0
// or less leaves its coordinate as it is.
POINT& SnapPoint(POINT& p, int stepX, int stepY);
