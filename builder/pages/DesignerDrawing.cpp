// Bit patterns and hatched frames of the designer.
#include "DesignerDrawing.h"

#include "CDC.h"
#include "CRectTracker.h"
#include "CWidgetSelection.h"

// Draws small bit patterns pixel by pixel and hatched frames through a CRectTracker, whose handle
// size comes from this shared variable at each call.
int g_nDesignerHandleSize = CMyRectTracker::kHandleSize;

void DrawBitPattern(HDC dc, POINT origin, COLORREF colour, const unsigned char* rows, int rowCount) {
    constexpr int kPatternWidth = 7;
    // Clear bits leave the background as it is: a row of 0x88 sets only columns 0 and 4.
    for (int i = 0; i < rowCount; ++i)
        for (int j = 0; j < kPatternWidth; ++j)
            if (rows[i] & (0x80 >> j))
                ::SetPixel(dc, origin.x + j, origin.y + i, colour);
}

void DrawHatchedFrame(HDC dc, const RECT& rect) {
    CRectTracker tracker(&rect, CRectTracker::hatchedBorder);
    tracker.m_nHandleSize = g_nDesignerHandleSize;
    CDC* context = CDC::FromHandle(dc);
    tracker.Draw(context);
}
