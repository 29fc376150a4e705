// A window's picture shows what the window, its children and this program's pop-ups painted,
// and not the window of another program that covers it on the screen.
#include "WindowPicture.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Checks SaveWindowPicture by sampling colours. The test builds a red pop-up with a green child, a
// blue list view and a yellow owned pop-up, lets a second program lay its own window over part of
// it, saves the picture and looks at six points. PlainProc and MakePlain supply the plain windows,
// Pump lets them paint, and ReadPicture decodes the saved PNG. Cover runs the second program; the
// two processes meet through two named events, one set by the child when it is visible, the other
// by Cover's destructor. The cover has to be up before the target repaints and is saved, or the
// covered point proves nothing.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 220);
constexpr COLORREF kYellow = RGB(230, 230, 0);
constexpr RECT kTarget = {120, 140, 420, 340};
// Where the other program's window lies, over the target's lower right.
constexpr RECT kCover = {300, 260, 380, 320};
constexpr const char* kReadyEvent = "ZvPictureCoverReady";
constexpr const char* kDoneEvent = "ZvPictureCoverDone";

// A window class that paints itself in the colour it was made with, and nothing on WM_PRINTCLIENT.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        // The brush colour comes from the window's user data, so one class serves windows of
        // different colours.
        HBRUSH brush = ::CreateSolidBrush(static_cast<COLORREF>(::GetWindowLongPtrA(window, GWLP_USERDATA)));
        RECT client;
        ::GetClientRect(window, &client);
        ::FillRect(dc, &client, brush);
        ::DeleteObject(brush);
        ::EndPaint(window, &paint);
        return 0;
    }
    // Claims the erase as done, so the colour comes from WM_PAINT alone.
    if (message == WM_ERASEBKGND)
        return 1;
    return ::DefWindowProcA(window, message, wParam, lParam);
}

HWND MakePlain(DWORD style, DWORD exStyle, const RECT& rect, HWND parent, COLORREF colour) {
    WNDCLASSA plain{};
    // Only the first call registers the class; later calls find it already there.
    if (!::GetClassInfoA(::GetModuleHandleA(nullptr), "ZvPlainColour", &plain)) {
        plain.lpfnWndProc = PlainProc;
        plain.hInstance = ::GetModuleHandleA(nullptr);
        plain.lpszClassName = "ZvPlainColour";
        ::RegisterClassA(&plain);
    }
    // The user data is still zero, which is black, while the window is being created. The colour
    // is stored afterwards and the whole client area invalidated, so the next WM_PAINT uses it.
    HWND window =
        ::CreateWindowExA(exStyle, "ZvPlainColour", "", style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    ::InvalidateRect(window, nullptr, TRUE);
    return window;
}

// Windows of this thread paint only while their messages are dispatched. Each round empties the
// queue and then sleeps 20 ms, so Pump(20) lasts at least about 400 ms.
void Pump(int rounds) {
    for (int round = 0; round < rounds; ++round) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::Sleep(20);
    }
}

// The RGB rows of a PNG that SaveWindowPicture wrote: one IDAT chunk of stored zlib blocks.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;

    COLORREF At(int x, int y) const {
        // Each row starts with one filter byte, which is skipped and not applied, so the rows must
        // be unfiltered. At width 300 a row takes 901 bytes, and pixel (40, 40) starts at 40 * 901
        // + 1 + 120 = 36161.
        const std::uint8_t* pixel = &rows[static_cast<size_t>(y) * (1 + 3 * width) + 1 + 3 * x];
        return RGB(pixel[0], pixel[1], pixel[2]);
    }
};

std::uint32_t Big32(const std::vector<unsigned char>& bytes, size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

Picture ReadPicture(const std::string& path) {
    const std::vector<unsigned char> png = zvtest::ReadBytes(path);
    Picture picture;
    // Starts after the 8-byte PNG signature. Each chunk is a 4-byte length, a 4-byte type, the
    // data and a 4-byte checksum, which is stepped over unchecked.
    for (size_t at = 8; at + 8 <= png.size();) {
        const size_t length = Big32(png, at);
        const std::string type(png.begin() + static_cast<long>(at + 4),
                               png.begin() + static_cast<long>(at + 8));
        const size_t data = at + 8;
        if (type == "IHDR") {
            picture.width = static_cast<int>(Big32(png, data));
            picture.height = static_cast<int>(Big32(png, data + 4));
        } else if (type == "IDAT") {
            // Skips the 2-byte zlib header and stops before the 4-byte checksum at the end. A
            // stored block has 5 bytes in front of its data: a flag byte, the size and the size's
            // complement.
            for (size_t block = data + 2; block + 5 <= data + length - 4;) {
                // Unlike the PNG numbers, this size has its low byte first: 0x85 0x03 means 901.
                const size_t size = png[block + 1] | png[block + 2] << 8;
                picture.rows.insert(picture.rows.end(), png.begin() + static_cast<long>(block + 5),
                                    png.begin() + static_cast<long>(block + 5 + size));
                block += 5 + size;
            }
        }
        at = data + length + 4;
    }
    return picture;
}

// The other program's topmost window at kCover, shown until the done event is set.
class Cover {
public:
    // Both events exist before the child starts, because the child only opens them by name and
    // exits if either is absent. They are manual-reset, so a set event stays set however often it
    // is polled.
    Cover()
        : ready_(::CreateEventA(nullptr, TRUE, FALSE, kReadyEvent)),
          done_(::CreateEventA(nullptr, TRUE, FALSE, kDoneEvent)) {
        char program[MAX_PATH] = "";
        const DWORD length = ::GetModuleFileNameA(nullptr, program, sizeof program);
        std::string folder(program, length);
        // Keeps the folder with its trailing backslash, as the child program is expected beside
        // the test program.
        folder.erase(folder.find_last_of('\\') + 1);
        std::string command = "\"" + folder + "window_cover_child.exe\"";
        for (LONG side : {kCover.left, kCover.top, kCover.right, kCover.bottom})
            command += " " + std::to_string(side);
        // The child insists on exactly six arguments, four sides and two names, so the event names
        // must not contain spaces.
        command += std::string(" ") + kReadyEvent + " " + kDoneEvent;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                    &startup, &child_) != FALSE;
    }
    ~Cover() {
        ::SetEvent(done_);
        // The done event is set before this wait; otherwise the child would stay until its own
        // time limit. Without a started child there are no process handles to wait for or close.
        if (started_) {
            ::WaitForSingleObject(child_.hProcess, 20000);
            ::CloseHandle(child_.hProcess);
            ::CloseHandle(child_.hThread);
        }
        ::CloseHandle(ready_);
        ::CloseHandle(done_);
    }
    // True once the window is up, waiting 10 seconds at the most.
    bool Shown() {
        // A child that failed to start gives false at once instead of using up the wait.
        for (int round = 0; started_ && round < 500; ++round, ::Sleep(20))
            if (::WaitForSingleObject(ready_, 0) == WAIT_OBJECT_0)
                return true;
        return false;
    }

private:
    HANDLE ready_;
    HANDLE done_;
    bool started_ = false;
    PROCESS_INFORMATION child_{};
};

TEST(WindowPicture, ShowsTheWindowItsChildrenAndOwnPopupsButNoOtherProgramsWindow) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    HWND target = MakePlain(WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW, kTarget, nullptr, kRed);
    MakePlain(WS_CHILD | WS_VISIBLE, 0, {10, 10, 90, 70}, target, kGreen);
    HWND list =
        ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, 100,
                          10, 80, 60, target, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(kBlue));
    // The target is this pop-up's owner, not its parent, so the rectangle is in screen
    // coordinates. Less the target's corner (120, 140), it covers 20 to 80 across and 120 to 180
    // down in the picture.
    HWND popup = MakePlain(WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, {140, 260, 200, 320},
                           target, kYellow);
    Pump(20);
    // The other program's window comes on top of the screen; then the window paints again under it.
    Cover cover;
    ASSERT_TRUE(cover.Shown());
    ::RedrawWindow(target, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    Pump(20);

    zvtest::ScratchFolder scratch;
    const std::string path = scratch.File("window.png");
    const bool saved = zvtest::SaveWindowPicture(target, path);
    ::DestroyWindow(popup);
    ::DestroyWindow(target);
    // Checked only after the windows are destroyed, so a failed save does not leave them on the
    // screen.
    ASSERT_TRUE(saved);

    const Picture picture = ReadPicture(path);
    // A wrong size ends the test here, since At does not check its coordinates against the
    // picture.
    ASSERT_EQ(300, picture.width);
    ASSERT_EQ(200, picture.height);
    // Points count from the target's top left corner. There the cover spans 180 to 260 across and
    // 120 to 180 down, so (220, 150) lies under it and (290, 190) beside it.
    const struct {
        const char* what;
        int x, y;
        COLORREF colour;
    } points[] = {{"the window", 5, 5, kRed},
                  {"a child that paints itself", 40, 40, kGreen},
                  {"a list view", 140, 60, kBlue},
                  {"a pop-up of the window", 50, 150, kYellow},
                  {"under the other program's window", 220, 150, kRed},
                  {"beside the other program's window", 290, 190, kRed}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.what);
        EXPECT_EQ(point.colour, picture.At(point.x, point.y));
    }
}

} // namespace
