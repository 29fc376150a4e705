// A tree view's label typed as a person types it: the focus in the tree, F2 on the selected item,
// the text over the label's, Enter. F2 and Enter are posted to their windows and let through by
// the test's pump, which hands them on as the program's own loop does, so that the windows' key
// handling sees them first.
#pragma once

#include <windows.h>

#include <functional>

namespace zvtest {

// False when F2 started no edit of the label.
bool TypeTreeLabel(HWND tree, const char* text, const std::function<void()>& pump);

} // namespace zvtest
