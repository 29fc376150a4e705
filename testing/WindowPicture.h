// Pictures of windows for a person to look at: the screen's pixels under a window, written as a
// PNG file. The window must be on top while it is taken.
#pragma once

#include <windows.h>

#include <string>

namespace zvtest {

// True when the file was written.
bool SaveWindowPicture(HWND window, const std::string& path);

} // namespace zvtest
