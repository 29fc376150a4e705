// The run time's entries that the designer's tests call to show a saved form for a fake
// program's object, as an Eiffel program calls them and as a Java program's native methods.
#pragma once

#include "FakeHost.h"
#include "ThreadWindows.h"
#include "zvrt/zvrt30.h"

#include <windows.h>

namespace designertest {

// The window of the form that the run time shows on this thread: the shown top-level window that
// holds its first widget, whose control id is 100. Not the active window: another test's program
// may take the activation at any moment and keep it, and this thread then has no active window
// until it takes one itself.
inline HWND ShownForm() {
    return zvtest::FindThreadWindow(
        [](HWND window) { return ::IsWindowVisible(window) && ::GetDlgItem(window, 100); });
}

} // namespace designertest
