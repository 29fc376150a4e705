// The builder's shared functions: fonts, text room, transparent drawing, boxes, files and
// keeping windows on the screen.
#include "Utilities.h"

#include "MessageBoxHook.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// Each case is checked against the screen's own resolution, so the expected heights hold at
// whatever DPI the test runs.
TEST(Utilities, LogicalFontsTakeTheFaceTheScreenHeightAndTheStyleBits) {
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    struct Case {
        int points;
        int style;
        LONG weight;
        BYTE italic, underline, strikeOut;
    };
    const Case cases[] = {
        {8, 0, FW_NORMAL, 0, 0, 0},
        {10, FontBold, FW_BOLD, 0, 0, 0},
        {12, FontItalic, FW_NORMAL, 1, 0, 0},
        {9, FontUnderline, FW_NORMAL, 0, 1, 0},
        {11, FontStrikeOut, FW_NORMAL, 0, 0, 1},
        {14, 15, FW_BOLD, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " points, style " << c.style);
        LOGFONTA lf;
        // The structure starts full of junk, so the zeros expected below prove that MakeLogFont
        // writes those fields instead of leaving them as they were.
        memset(&lf, 0x5A, sizeof(lf));
        MakeLogFont(lf, "Arial", c.points, c.style);
        EXPECT_STREQ("Arial", lf.lfFaceName);
        // A negative height asks for the character height without internal leading. At 96 pixels
        // per inch, 12 points give -16, and 8 points give -11 after rounding.
        EXPECT_EQ(-MulDiv(c.points, pixelsPerInch, 72), lf.lfHeight);
        EXPECT_EQ(c.weight, lf.lfWeight);
        EXPECT_EQ(c.italic, lf.lfItalic);
        EXPECT_EQ(c.underline, lf.lfUnderline);
        EXPECT_EQ(c.strikeOut, lf.lfStrikeOut);
        EXPECT_EQ(0, lf.lfWidth);
        EXPECT_EQ(0, lf.lfCharSet);
        EXPECT_EQ(0, lf.lfPitchAndFamily);
    }
    LOGFONTA lf;
    // LF_FACESIZE is 32 and counts the terminator, so 31 of the 100 letters remain.
    MakeLogFont(lf, std::string(100, 'F').c_str(), 8, 0);
    EXPECT_EQ(std::string(LF_FACESIZE - 1, 'F'), lf.lfFaceName);
}

TEST(Utilities, TextRoomAddsHalfACharacterPairToTheExtent) {
    // Without a window there is nothing to measure on, and the width comes back as 0.
    EXPECT_EQ(0, GetTextSize(nullptr, nullptr, "Order total").cx);
    HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    LOGFONTA lf;
    MakeLogFont(lf, "Arial", 20, FontBold);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    HDC dc = GetDC(window);
    // The font has to be in the device context before measuring, since both the extent and the
    // metrics describe the selected font. The former font goes back in before the context is
    // released.
    HGDIOBJ previous = SelectObject(dc, font.m_hObject);
    SIZE extent;
    GetTextExtentPoint32A(dc, "Order total", 11, &extent);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);

    const CSize size = GetTextSize(CWnd::FromHandle(window), &font, "Order total");
    // The margin is half the sum of the average and the widest character, in whole pixels: an
    // extent of 100 with widths 9 and 30 gives 100 + 39 / 2 = 119.
    EXPECT_EQ(extent.cx + (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2, size.cx);
    EXPECT_EQ(metrics.tmHeight + metrics.tmDescent, size.cy);
    // A null font is accepted as well; the text then measures narrower than in 20-point bold.
    EXPECT_GT(size.cx, GetTextSize(CWnd::FromHandle(window), nullptr, "Order total").cx);
    DestroyWindow(window);
}

TEST(Utilities, TransparentPixelsLeaveTheTargetAndTheBitmapStaysAsItWas) {
    const COLORREF kKey = RGB(255, 0, 255);
    const COLORREF kInk = RGB(200, 40, 10);
    const COLORREF kPaper = RGB(0, 0, 160);
    HDC screen = GetDC(nullptr);
    CDC target;
    target.Attach(CreateCompatibleDC(screen));
    HBITMAP targetBits = CreateCompatibleBitmap(screen, 10, 10);
    HGDIOBJ previousTarget = SelectObject(target, targetBits);
    target.FillSolidRect(0, 0, 10, 10, kPaper);

    CBitmap bitmap;
    bitmap.Attach(CreateCompatibleBitmap(screen, 4, 4));
    HDC painter = CreateCompatibleDC(screen);
    HGDIOBJ previousPainter = SelectObject(painter, bitmap.m_hObject);
    // The bitmap is a checkerboard: pixels whose x + y is even carry ink, the odd ones carry the
    // key colour that must not be drawn.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(painter, x, y, (x + y) % 2 ? kKey : kInk);
    // A bitmap can be selected into only one device context at a time, so it is released here
    // before the function under test needs it.
    SelectObject(painter, previousPainter);

    DrawTransparentBitmap(&target, &bitmap, 3, 5, kKey);

    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            // The 4 by 4 bitmap drawn at 3,5 covers x 3 to 6 and y 5 to 8. Pixel 3,5 is the
            // bitmap's 0,0 and shows ink; pixel 4,5 is its 1,0, a key pixel, and keeps the paper.
            // Everything outside keeps the paper too.
            const bool covered = x >= 3 && x < 7 && y >= 5 && y < 9;
            const bool ink = covered && (x - 3 + y - 5) % 2 == 0;
            EXPECT_EQ(ink ? kInk : kPaper, GetPixel(target, x, y));
        }
    // The source is selected again to read its pixels: drawing must not have altered its ink or
    // its key colour.
    SelectObject(painter, bitmap.m_hObject);
    EXPECT_EQ(kInk, GetPixel(painter, 0, 0));
    EXPECT_EQ(kKey, GetPixel(painter, 1, 0));
    SelectObject(painter, previousPainter);
    DeleteDC(painter);
    // The bitmap leaves the context before it is deleted, because GDI does not delete a bitmap
    // that is still selected.
    SelectObject(target, previousTarget);
    DeleteObject(targetBits);
    ReleaseDC(nullptr, screen);
}

TEST(Utilities, FormattedBoxesShowTheirTextsAndCutALongOneAtTheirRoom) {
    zvtest::MessageBoxHook boxes;
    // The one answer given here serves the first box; the second is expected to return IDOK.
    boxes.Answer(IDNO);
    EXPECT_EQ(IDNO, ShowMessageFmt("Eiffel project %s not found.", "shop", "Error", MB_YESNO | MB_ICONERROR));
    EXPECT_EQ(IDOK, ShowMessageFmt2("%s and %s", "A", "B", "Two", MB_OK));
    // This path has 3 + 300 + 9 = 312 characters, so it overruns the boxes' text room by itself,
    // whatever the format adds.
    const std::string longPath = "C:\\" + std::string(300, 'p') + "\\form.zvf";
    ShowMessageFmt("Cannot load resource file:\n%s\n", longPath.c_str(), "Error", MB_OK);
    ShowMessageFmt2("%s then %s", longPath.c_str(), "tail", "Two", MB_OK);
    ShowMessage("Plain", "Caption", MB_OK);
    ASSERT_EQ(5u, boxes.Boxes().size());
    EXPECT_EQ("Eiffel project shop not found.", boxes.Boxes()[0].text);
    EXPECT_EQ("Error", boxes.Boxes()[0].caption);
    EXPECT_EQ("A and B", boxes.Boxes()[1].text);
    // Both variants cut at the same length: 255 characters, of which the last three, from index
    // 252, are the dots.
    for (int i : {2, 3}) {
        const std::string& text = boxes.Boxes()[i].text;
        EXPECT_EQ(255u, text.size());
        EXPECT_EQ("...", text.substr(252));
    }
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(0u, boxes.Boxes()[2].text.rfind("Cannot load resource file:\nC:\\ppp", 0));
    EXPECT_EQ("Plain", boxes.Boxes()[4].text);
}

TEST(Utilities, FilesExistWhateverTheirPathLengthButFoldersDoNot) {
    zvtest::ScratchFolder scratch;
    const std::string shortFile = scratch.File("a.zvf");
    const std::string longFile = scratch.File(std::string(90, 'd') + "\\" + std::string(40, 'f') + ".zvf");
    // Guards the test itself: the second path has to be really long for its check to mean
    // anything.
    ASSERT_GT(longFile.size(), 150u);
    // The unnamed streams close at the end of their statements, so both files are complete before
    // they are looked for.
    std::ofstream(shortFile) << "x";
    std::ofstream(longFile) << "x";
    EXPECT_TRUE(FileExists(shortFile.c_str()));
    EXPECT_TRUE(FileExists(longFile.c_str()));
    EXPECT_FALSE(FileExists(scratch.File("missing.zvf").c_str()));
    // The scratch folder does exist, but a folder does not count as a file.
    EXPECT_FALSE(FileExists(scratch.Path().c_str()));
    EXPECT_FALSE(FileExists(""));
}

TEST(Utilities, WindowsAreMovedBackOntoTheScreenWithoutChangingTheirSize) {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        RECT start;
        POINT expected;
    };
    // Each window is 200 by 100, so the furthest allowed corner is cx - 200, cy - 100. A window
    // starting at cx - 50 sticks out by 150 and moves left to cx - 200, its top unchanged; one
    // that just touches the edges stays put.
    const Case cases[] = {
        {"inside", {10, 20, 210, 120}, {10, 20}},
        {"touching the far corner", {cx - 200, cy - 100, cx, cy}, {cx - 200, cy - 100}},
        {"left and top negative", {-30, -5, 170, 95}, {0, 0}},
        {"past the right edge", {cx - 50, 40, cx + 150, 140}, {cx - 200, 40}},
        {"past the bottom edge", {40, cy - 10, 240, cy + 90}, {40, cy - 100}},
        {"past both far edges", {cx + 10, cy + 10, cx + 210, cy + 110}, {cx - 200, cy - 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A popup without a parent takes its position in screen coordinates, the same ones
        // GetWindowRect reports below.
        HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, c.start.left, c.start.top,
                                      c.start.right - c.start.left, c.start.bottom - c.start.top, nullptr,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, window);
        KeepWindowOnScreen(CWnd::FromHandle(window));
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(c.expected.x, r.left);
        EXPECT_EQ(c.expected.y, r.top);
        EXPECT_EQ(c.start.right - c.start.left, r.right - r.left);
        EXPECT_EQ(c.start.bottom - c.start.top, r.bottom - r.top);
        DestroyWindow(window);
    }
}
