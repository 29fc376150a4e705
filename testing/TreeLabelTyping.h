// A tree view's label typed as a person types it: the focus in the tree, F2 on the selected item,
// the text over the label's, Enter. Each key is posted to its window and let through by the test's pump,
// which hands it on as the program's own loop does, so that the windows' key handling sees it first.
#pragma once

#include <windows.h>

#include <functional>

namespace zvtest {

// False when F2 started no edit of the label.
bool TypeTreeLabel(HWND tree, const char* text, const std::function<void()>& pump);

} // namespace zvtest
