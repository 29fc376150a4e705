// The modal drag loop, fed with the mouse and key messages a person's drag would bring. The mouse
// is parked far from every window first, since taking the capture may bring a move of its own.
#include "CDragDropOperation.h"
#include "DropTargetFixture.h"

#include "CImageList.h"
#include "CWnd.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

#include <memory>

using designertest::CountedDragData;
using designertest::EventLog;
using designertest::LoggingTarget;

namespace {

constexpr RECT kSourceRect{100, 100, 200, 200};
constexpr RECT kTargetRect{300, 100, 400, 200};

struct Step {
    UINT message;
    int x, y; // in the source's client area; wParam for a key
};

struct DragCase {
    const char* name;
    std::vector<Step> steps;
    EventLog expected;
    bool dropped;
};

LPARAM Point(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

std::unique_ptr<CImageList> DragImages() {
    auto images = std::make_unique<CImageList>();
    images->Create(16, 15, ILC_COLOR24 | ILC_MASK, 1, 1);
    images->Add(::LoadIconA(nullptr, IDI_APPLICATION));
    return images;
}

class DragLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetCursorPos(900, 900);
        m_source = designertest::CreatePopup(kSourceRect);
        m_sourceWnd.Attach(m_source);
    }
    void TearDown() override {
        m_sourceWnd.Detach();
        ::DestroyWindow(m_source);
    }
    void Post(const Step& step) {
        const WPARAM wParam = step.message == WM_KEYDOWN ? step.x : 0;
        const LPARAM lParam = step.message == WM_KEYDOWN ? 0 : Point(step.x, step.y);
        ::PostMessageA(m_source, step.message, wParam, lParam);
    }

    HWND m_source = nullptr;
    CWnd m_sourceWnd;
};

} // namespace

TEST_F(DragLoop, ReleaseDropsCancelsLeaveAndThePayloadIsDeletedOnce) {
    const DragCase cases[] = {
        {"release over the target",
         {{WM_MOUSEMOVE, 210, 10}, {WM_MOUSEMOVE, 211, 12}, {WM_LBUTTONUP, 212, 13}},
         {"target enter 10,10", "target over 10,10", "target over 11,12", "target drop 12,13"},
         true},
        {"release outside every target",
         {{WM_MOUSEMOVE, 210, 10}, {WM_MOUSEMOVE, 150, 10}, {WM_LBUTTONUP, 150, 10}},
         {"target enter 10,10", "target over 10,10", "target leave -50,10"},
         false},
        {"escape cancels; other keys are swallowed",
         {{WM_MOUSEMOVE, 210, 10}, {WM_KEYDOWN, 'A', 0}, {WM_KEYDOWN, VK_ESCAPE, 0}, {WM_LBUTTONUP, 210, 10}},
         {"target enter 10,10", "target over 10,10", "target leave"},
         false},
        {"the right button cancels",
         {{WM_MOUSEMOVE, 210, 10}, {WM_RBUTTONDOWN, 220, 20}, {WM_LBUTTONUP, 210, 10}},
         {"target enter 10,10", "target over 10,10", "target leave 20,20"},
         false},
    };
    for (const DragCase& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        LoggingTarget target("target", kTargetRect, log);
        for (const Step& step : row.steps)
            Post(step);
        int deletions = 0;
        bool dropped;
        {
            CDragDropOperationTreeView drag(std::make_unique<CountedDragData>(deletions), &m_sourceWnd,
                                            DragImages());
            dropped = drag.HasDropped();
            EXPECT_EQ(::GetCapture(), nullptr);
        }
        EXPECT_EQ(deletions, 1);
        EXPECT_EQ(dropped, row.dropped);
        // A key carries no point of its own: only the leave's name is compared for it.
        ASSERT_EQ(log.size(), row.expected.size());
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_EQ(log[i].rfind(row.expected[i], 0), 0u) << log[i];
        // What the drag left is dispatched, not only taken: a paint message stays in the queue
        // until the window paints, and another program's window that uncovers the source
        // would otherwise keep this loop going for ever.
        MSG left;
        while (::PeekMessageA(&left, m_source, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&left);
    }
}

namespace {

WNDPROC g_staticProc = nullptr;

// Gives the capture away when told, as a control does that opens a box of its own.
LRESULT CALLBACK ReleasingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        ::ReleaseCapture();
        return 0;
    }
    return ::CallWindowProcA(g_staticProc, window, message, wParam, lParam);
}

} // namespace

TEST_F(DragLoop, LosingTheCaptureEndsTheDragWithoutDropOrCancel) {
    EventLog log;
    LoggingTarget target("target", kTargetRect, log);
    g_staticProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(m_source, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReleasingProc)));
    Post({WM_MOUSEMOVE, 210, 10});
    ::PostMessageA(m_source, WM_APP, 0, 0);
    Post({WM_LBUTTONUP, 210, 10});
    int deletions = 0;
    {
        CDragDropOperationTreeView drag(std::make_unique<CountedDragData>(deletions), &m_sourceWnd,
                                        DragImages());
        EXPECT_FALSE(drag.HasDropped());
    }
    EXPECT_EQ(deletions, 1);
    const EventLog expected = {"target enter 10,10", "target over 10,10"};
    EXPECT_EQ(log, expected);
}

namespace {

// A drag image of one colour and that size.
std::unique_ptr<CImageList> PlainImage(SIZE size, COLORREF colour) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    HBRUSH brush = ::CreateSolidBrush(colour);
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(memory, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    auto images = std::make_unique<CImageList>();
    images->Create(size.cx, size.cy, ILC_COLOR24, 1, 0);
    ImageList_Add(*images, bitmap, nullptr);
    ::DeleteObject(bitmap);
    return images;
}

// The pixels of the screen inside the window that differ from what it shows once it has painted
// itself again.
int PixelsLeftOver(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    zvtest::WindowPixels shown;
    EXPECT_TRUE(shown.Read(::GetDesktopWindow()));
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    zvtest::WindowPixels repainted;
    EXPECT_TRUE(repainted.Read(::GetDesktopWindow()));
    int differing = 0;
    for (LONG y = rect.top; y < rect.bottom; ++y)
        for (LONG x = rect.left; x < rect.right; ++x)
            differing += shown.At({x, y}) != repainted.At({x, y}) ? 1 : 0;
    return differing;
}

} // namespace

// The image follows the mouse over a window at the desktop's right edge, where part of it would
// lie past the edge: once the drag ends, the window shows what it showed before.
TEST_F(DragLoop, TheImageLeavesNothingBehindAtTheDesktopsEdge) {
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    const struct {
        const char* name;
        LONG width;
    } cases[] = {
        {"an image reaching past the edge", 300},
        {"an image wider than the desktop", desktop.right - desktop.left + 200},
    };
    const RECT under{desktop.right - 400, 300, desktop.right, 420};
    HWND below = designertest::CreatePopup(under);
    ::SetWindowPos(below, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::UpdateWindow(below);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const POINT& screen :
             {POINT{under.left + 40, under.top + 20}, POINT{under.right - 60, under.top + 50}})
            Post({WM_MOUSEMOVE, static_cast<int>(screen.x - kSourceRect.left),
                  static_cast<int>(screen.y - kSourceRect.top)});
        Post({WM_LBUTTONUP, static_cast<int>(under.right - 60 - kSourceRect.left),
              static_cast<int>(under.top + 50 - kSourceRect.top)});
        int deletions = 0;
        {
            CDragDropOperationTreeView drag(std::make_unique<CountedDragData>(deletions), &m_sourceWnd,
                                            PlainImage({c.width, 24}, RGB(0, 0, 255)));
        }
        MSG left;
        while (::PeekMessageA(&left, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&left);

        EXPECT_EQ(0, PixelsLeftOver(below));
    }
    ::DestroyWindow(below);
}
