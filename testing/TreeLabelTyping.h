// A tree view's label typed as a person types it: the focus in the tree, F2 on the selected item,
// the text over the label's, Enter. F2 and Enter go through the program's own handling of a message
// taken from its queue, which lets the windows' key handling see them first.
#pragma once

#include <windows.h>

#include <functional>

namespace zvtest {

struct ProgramLoop {
    std::function<void(MSG&)> handOn; // what the loop does with one message taken from the queue
    std::function<void()> pump;       // the loop run until the queue is empty
};

// False when F2 started no edit of the label.
bool TypeTreeLabel(HWND tree, const char* text, const ProgramLoop& loop);

} // namespace zvtest
