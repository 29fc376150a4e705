// The splash window in the test process, built from the same logo resource as benchsplash.
#include "InstallationValue.h"
#include "SplashLogo.h"
#include "SplashText.h"
#include "SplashWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

class SplashWindowTest : public testing::Test {
protected:
    // Registered once for the suite, because registering the same class name again in one process
    // fails; the windows are made anew for each test.
    static void SetUpTestSuite() { ASSERT_TRUE(RegisterSplashClass(GetModuleHandleA(nullptr))); }

    void SetUp() override {
        window_ = CreateSplashWindow(GetModuleHandleA(nullptr));
        ASSERT_NE(nullptr, window_);
    }
    void TearDown() override {
        if (IsWindow(window_))
            DestroyWindow(window_);
        MSG quit;
        // A WM_QUIT left in this thread's queue would end the next test's message loop early. It
        // is removed after DestroyWindow, which may be what posts it.
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    HWND window_ = nullptr;
};

TEST_F(SplashWindowTest, StartsHiddenAndCentredOneSmallerThanTheLogo) {
    EXPECT_FALSE(IsWindowVisible(window_));
    RECT rect;
    ASSERT_TRUE(GetWindowRect(window_, &rect));
    constexpr int kLogoWidth = 353, kLogoHeight = 299;
    // Each half is cut to whole pixels before the subtraction: on a screen 1024 wide, 512 - 176 =
    // 336.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) / 2 - kLogoWidth / 2, rect.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN) / 2 - kLogoHeight / 2, rect.top);
    EXPECT_EQ(kLogoWidth - 1, rect.right - rect.left);
    EXPECT_EQ(kLogoHeight - 1, rect.bottom - rect.top);
}

TEST_F(SplashWindowTest, SetTextKeepsTheFirst95CharactersAndLeavesTheCaption) {
    EXPECT_STREQ("Loading...", SplashStatusText(window_));
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>('a' + i % 26);
    // The default handling of WM_SETTEXT answers TRUE and sets the caption. The answer 0 here and
    // the caption length 0 below show that the window keeps the text to itself.
    EXPECT_EQ(0, SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())));
    EXPECT_EQ(text.substr(0, 95), SplashStatusText(window_));
    EXPECT_EQ(0, GetWindowTextLengthA(window_));

    EXPECT_EQ(0, SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Opening project")));
    EXPECT_STREQ("Opening project", SplashStatusText(window_));
    // A null text pointer is accepted and clears the status.
    EXPECT_EQ(0, SendMessageA(window_, WM_SETTEXT, 0, 0));
    EXPECT_STREQ("", SplashStatusText(window_));
}

TEST_F(SplashWindowTest, WorkbenchSignalAndTimeOutEndTheMessageLoop) {
    // Each process that registers this name gets the same message number, so the workbench and the
    // splash need to share only the name.
    const UINT killLogo = RegisterWindowMessageA(kKillLogoMessageName);
    ASSERT_NE(0u, killLogo);
    struct Case {
        const char* name;
        UINT message;
        WPARAM wparam;
    } cases[] = {{"KillLogoMessage", killLogo, 0}, {"close timer", WM_TIMER, kCloseTimerId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case destroys the fixture's window, so the second needs a new one, which
        // TearDown then looks after.
        if (!IsWindow(window_))
            window_ = CreateSplashWindow(GetModuleHandleA(nullptr));
        ASSERT_TRUE(PostMessageA(window_, c.message, c.wparam, 0));
        MSG message;
        // PeekMessageA doesn't wait, so a window that fails to close ends the loop with an empty
        // queue instead of hanging the test. PM_REMOVE also takes out the WM_QUIT, leaving none
        // for the next case.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
            DispatchMessageA(&message);
        EXPECT_FALSE(IsWindow(window_));
        EXPECT_EQ(static_cast<UINT>(WM_QUIT), message.message);
        EXPECT_EQ(0u, message.wParam);
    }
}

// The colour of logo pixel (x, y) as the bitmap resource gives it.
COLORREF LogoColour(int x, int y) {
    // Type 2 is RT_BITMAP. Such a resource starts directly with the info header, without the file
    // header a .bmp file has.
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(101), MAKEINTRESOURCEA(2));
    const auto* dib = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    const auto& header = *reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    const auto* table = reinterpret_cast<const RGBQUAD*>(dib + header.biSize);
    // Holds for an 8-bit bitmap with a full table of 256 colours, stored bottom-up. At a width of
    // 353 a row takes (2824 + 31) / 32 * 4 = 356 bytes, and y = 0 is the last row in memory.
    const unsigned char* bits = dib + header.biSize + 4 * 256;
    const int stride = (header.biWidth * 8 + 31) / 32 * 4;
    const RGBQUAD colour = table[bits[(header.biHeight - 1 - y) * stride + x]];
    return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

// What the window shows, pixel by pixel (0x00RRGGBB), row by row from the top.
class Screenshot {
public:
    explicit Screenshot(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        width_ = client.right;
        height_ = client.bottom;
        BITMAPINFO info = {};
        // The negative height makes the rows run from the top, and 32-bit pixels need no row
        // padding, so At can index with y * width_ + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
        void* bits = nullptr;
        HDC dc = GetDC(window);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        // GDI may batch its drawing, so it is flushed before the bits are read directly. The
        // pixels are then copied out, because DeleteObject frees the memory behind bits.
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        pixels_.assign(pixels, pixels + width_ * height_);
        // The bitmap has to be selected out of the memory context before it can be deleted.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, dc);
    }
    COLORREF At(int x, int y) const {
        const DWORD pixel = pixels_[y * width_ + x];
        // COLORREF keeps red in its lowest byte, the reverse of the stored pixel: 0x00112233
        // becomes 0x00332211.
        return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    }
    // The first and last columns of rect where this picture differs from other, or {-1, -1}.
    std::pair<int, int> ChangedColumns(const Screenshot& other, const RECT& rect) const {
        // Right and bottom are exclusive, as usual for a RECT, and rect must lie inside both
        // pictures. The first column is set once and the last moves along; one differing pixel
        // settles a column, hence the break.
        std::pair<int, int> columns{-1, -1};
        for (int x = rect.left; x < rect.right; ++x)
            for (int y = rect.top; y < rect.bottom; ++y)
                if (At(x, y) != other.At(x, y)) {
                    columns = {columns.first < 0 ? x : columns.first, x};
                    break;
                }
        return columns;
    }
    int CountIn(const RECT& rect, COLORREF colour) const {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += At(x, y) == colour;
        return count;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;
};

// A hidden window gets no WM_PAINT, and UpdateWindow sends one only if something is invalid, so
// showing and invalidating come first. UpdateWindow returns after the painting, so a Screenshot
// can follow at once.
void Repaint(HWND window) {
    ShowWindow(window, SW_SHOWNOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

TEST_F(SplashWindowTest, PaintsTheLogoInItsOwnColours) {
    Repaint(window_);
    const Screenshot shown(window_);
    const POINT samples[] = {{5, 5}, {95, 55}, {200, 150}, {20, 240}, {340, 10}, {100, 288}};
    for (const POINT& p : samples) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(LogoColour(p.x, p.y), shown.At(p.x, p.y));
    }
}

TEST_F(SplashWindowTest, DrawsTheVersionLineOnlyWhenTheInstallationHasOne) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    const InstallationValue version("Version");
    version.Set(std::nullopt);
    Repaint(window_);
    // This zero is also the baseline: the logo has no pure white in the rectangle, so white
    // counted later comes from the version line.
    EXPECT_EQ(0, Screenshot(window_).CountIn(kVersionRect, kWhite));
    version.Set("4.2 (build 1017)");
    // The same window is painted again, so a version fixed when the window was created would fail
    // here.
    Repaint(window_);
    EXPECT_GT(Screenshot(window_).CountIn(kVersionRect, kWhite), 20);
}

// A status wider than the window is cut in its middle: the line starts and ends as the status
// does, and what is drawn stays inside the window, centred, rather than running past both edges.
TEST_F(SplashWindowTest, ALongStatusIsCutToTheWindowWithBothEndsVisible) {
    // The empty status gives a picture of all but the status, so later differences within
    // kStatusRect come from the status alone.
    SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    Repaint(window_);
    const Screenshot logoOnly(window_);
    std::string text = "Opening ";
    while (text.size() < 200)
        text += "C:\\Projects\\Warehouse\\";
    text = text.substr(0, 180) + "orders.ace";
    SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Repaint(window_);
    // The window first keeps only the start of the 190-character text, so the line must end as
    // kept does, not with orders.ace.
    const std::string kept = text.substr(0, SplashText::kStatusLength);
    const std::string line = SplashStatusLine(window_);
    EXPECT_EQ(kept.substr(0, 8), line.substr(0, 8)) << line;
    EXPECT_EQ(kept.substr(kept.size() - 8), line.substr(line.size() - 8)) << line;
    EXPECT_NE(std::string::npos, line.find("...")) << line;

    const auto [first, last] = Screenshot(window_).ChangedColumns(logoOnly, kStatusRect);
    ASSERT_GE(first, 0) << "no status drawn";
    const int leftMargin = first - kStatusRect.left;
    // kStatusRect.right is exclusive, so right - 1 is the last column; text reaching it leaves a
    // margin of 0 and fails.
    const int rightMargin = kStatusRect.right - 1 - last;
    EXPECT_GT(leftMargin, 0);
    EXPECT_GT(rightMargin, 0);
    // Centred text may be a few pixels off, as glyphs carry blank edges of differing width.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 8) << first << ".." << last;

    SendMessageA(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Opening project"));
    EXPECT_EQ("Opening project", SplashStatusLine(window_));
}

} // namespace
