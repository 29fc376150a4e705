/*
 * Collects window handles through one callback that both enumerations share; the address of the
 * result vector travels in the LPARAM. The search runs over a finished list, so its predicate is
 * called after the enumeration has ended.
 */
#include "ThreadWindows.h"

#include <algorithm>

namespace zvtest {
namespace {

BOOL CALLBACK KeepWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

} // namespace

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), &KeepWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> windows;
    ::EnumChildWindows(window, &KeepWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindThreadWindow(const std::function<bool(HWND)>& wanted) {
    const std::vector<HWND> windows = ThreadWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), wanted);
    return found == windows.end() ? nullptr : *found;
}

} // namespace zvtest
