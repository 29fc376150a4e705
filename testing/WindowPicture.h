// Pictures of windows for a person to look at, written as PNG files: the window as it painted
// itself, with its children and with this program's windows above it (its pop-ups, a floating
// sheet). Other programs' windows never show, also when they cover it on the screen, so tests
// that run at the same time do not spoil each other's pictures. The desktop's picture is the
// screen.
#pragma once

#include <windows.h>

#include <string>

namespace zvtest {

// True when the file was written.
bool SaveWindowPicture(HWND window, const std::string& path);

// The folder of one subject's pictures, build\pictures\<subject>, made when missing. Pictures
// have a folder of their own, apart from the build's folders, so that clearing them never touches
// the build.
std::string PictureFolder(const std::string& subject);

} // namespace zvtest
