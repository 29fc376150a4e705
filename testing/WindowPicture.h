// Pictures of windows for a person to look at, written as PNG files: the window as it painted
// itself, with its children and with this program's windows above it (its pop-ups, a floating
// sheet). A window is not painted where another program's window covers it on the screen, so
// tests keep the window they photograph topmost, and tests that run at the same time do not spoil
// each other's pictures. The desktop's picture is the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest {

// True when the file was written.
bool SaveWindowPicture(HWND window, const std::string& path);

// What a window's picture shows, held in memory so that a test can check it: the pixels that
// SaveWindowPicture writes, over the window's rectangle on the screen.
class WindowPixels {
public:
    // False when the window has no picture.
    bool Read(HWND window);
    // The same, with the window's top-level window held in front of every other program's window
    // while it paints itself again, so that no window of a test beside covers what it shows, and
    // put back among them after.
    bool ReadInFront(HWND window);
    // The colour at a point of the screen; CLR_INVALID outside the picture.
    COLORREF At(POINT screen) const;
    // The number of pixels of the colour, and of different colours, inside a rectangle of the
    // screen (clipped to the picture).
    int Count(const RECT& screen, COLORREF colour) const;
    int Colours(const RECT& screen) const;

private:
    RECT m_rect{};
    std::vector<std::uint8_t> m_rows; // each row a filter byte, then RGB
};

// A rectangle of a window's client area on the screen.
RECT ScreenRect(HWND window, RECT client);
// The window's client area on the screen.
RECT ScreenRect(HWND window);

// The folder of one subject's pictures, build\pictures\<subject>, made when missing. Pictures
// have a folder of their own, apart from the build's folders, so that clearing them never touches
// the build.
std::string PictureFolder(const std::string& subject);

} // namespace zvtest
