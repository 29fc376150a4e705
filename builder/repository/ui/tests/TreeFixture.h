// Windows for the class trees' tests, made on the test's thread: a framework parent window that
// reflects the trees' notifications back to them, and the texts of a tree's items.
#pragma once

#include "CTreeCtrl.h"

#include <string>
#include <vector>

namespace shoptest {

class TreeParent {
public:
    TreeParent();
    ~TreeParent();
    CWnd* Window() { return &window_; }

private:
    CWnd window_;
};

// Tree styles of the class view.
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

std::vector<std::string> ChildTexts(const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT);
HTREEITEM ChildNamed(const CTreeCtrl& tree, HTREEITEM parent, const std::string& text);

// Expands or collapses the item as the user does with the keyboard, so the tree tells its parent
// (a program's own expansion is not told once the item has been expanded).
void UserExpand(CTreeCtrl& tree, HTREEITEM item, bool expand = true);

// Starts a drag of the item as the tree does for the user and tells whether a drag ran (the tree
// held the mouse capture); a running drag is cancelled with Esc.
bool DragRuns(CTreeCtrl& tree, HTREEITEM item);

// Runs the modal dialog that the action opens on this thread, types the text into the edit with
// that id and presses the button.
void AnswerDialog(const char* caption, int editId, const char* text, int button);

} // namespace shoptest
