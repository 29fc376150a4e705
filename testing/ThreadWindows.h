// The top-level windows of the calling thread. Tests on one desktop show windows beside each
// other's programs: a test looks for its own among these, never by the desktop's active window or
// first window of a caption.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace zvtest {

std::vector<HWND> ThreadWindows();
// The first of them that is wanted, or null.
HWND FindThreadWindow(const std::function<bool(HWND)>& wanted);
// Every window inside the window, at any depth.
std::vector<HWND> Descendants(HWND window);

} // namespace zvtest
