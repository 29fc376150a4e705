/*
 * Drives tree controls and modal dialogs from tests by means of window messages and timers. A
 * dialog and a drag both hold the calling thread in a message loop of their own, so a timer is
 * started beforehand and its callback acts from inside that loop. Such a callback receives no
 * context of the caller's, so what it needs is kept in variables of this file, which allows one
 * dialog answer and one drag at a time.
 */
#include "TreeFixture.h"

#include <gtest/gtest.h>

namespace shoptest {
namespace {

struct DialogAnswer {
    std::string caption;
    int editId = 0;
    std::string text;
    int button = IDOK;
    bool pending = false;
};

DialogAnswer& Answer() {
    static DialogAnswer answer;
    return answer;
}

// Returning FALSE ends the enumeration at the first match. The buffer holds 63 characters, so a
// longer caption cannot match.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (Answer().caption != caption || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK AnswerOnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    DialogAnswer& answer = Answer();
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    // While the dialog is not up yet the timer keeps running and the next tick tries again.
    if (!dialog || !answer.pending)
        return;
    KillTimer(nullptr, timer);
    answer.pending = false;
    SetDlgItemTextA(dialog, answer.editId, answer.text.c_str());
    // Posted rather than sent, so the dialog handles the button in its own loop after this
    // callback has returned; the text is already set by then.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, answer.button)));
}

} // namespace

TreeParent::TreeParent() {
    EXPECT_TRUE(window_.CreateEx(0, nullptr, "class trees", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 500,
                                 nullptr, nullptr));
}

TreeParent::~TreeParent() {
    window_.DestroyWindow();
}

// Lists direct children only; TVI_ROOT means the top level.
std::vector<std::string> ChildTexts(const CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::string> texts;
    HTREEITEM item = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
    for (; item; item = tree.GetNextSiblingItem(item))
        texts.push_back(static_cast<LPCSTR>(tree.GetItemText(item)));
    return texts;
}

HTREEITEM ChildNamed(const CTreeCtrl& tree, HTREEITEM parent, const std::string& text) {
    HTREEITEM item = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
    for (; item; item = tree.GetNextSiblingItem(item))
        if (text == static_cast<LPCSTR>(tree.GetItemText(item)))
            return item;
    ADD_FAILURE() << "no item " << text;
    return nullptr;
}

// The key acts on the selected item, hence the selection first. The assertion leaves only this
// helper, and the test continues.
void UserExpand(CTreeCtrl& tree, HTREEITEM item, bool expand) {
    ASSERT_NE(nullptr, item);
    tree.SelectItem(item);
    tree.SendMessage(WM_KEYDOWN, expand ? VK_ADD : VK_SUBTRACT, 0);
}

namespace {

HWND draggingTree = nullptr;
bool captured = false;

void CALLBACK CancelDrag(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // Read before Escape is posted, since the end of the drag gives up the capture.
    captured = GetCapture() == draggingTree;
    PostMessageA(draggingTree, WM_KEYDOWN, VK_ESCAPE, 0);
}

} // namespace

// Sends the parent the notification that a mouse drag would cause. The call returns once the drag
// is over, or at once if none starts; the timer is then stopped before it fires and captured stays
// false.
bool DragRuns(CTreeCtrl& tree, HTREEITEM item) {
    draggingTree = tree.GetSafeHwnd();
    captured = false;
    NMTREEVIEWA notify{};
    notify.hdr.hwndFrom = tree.GetSafeHwnd();
    notify.hdr.idFrom = static_cast<UINT_PTR>(tree.GetDlgCtrlID());
    notify.hdr.code = TVN_BEGINDRAGA;
    notify.itemNew.hItem = item;
    notify.itemNew.lParam = static_cast<LPARAM>(tree.GetItemData(item));
    UINT_PTR timer = SetTimer(nullptr, 0, 100, CancelDrag);
    ::SendMessageA(::GetParent(tree.GetSafeHwnd()), WM_NOTIFY, notify.hdr.idFrom,
                   reinterpret_cast<LPARAM>(&notify));
    KillTimer(nullptr, timer);
    MSG pending;
    // Removes an Escape that no drag loop took, so it cannot reach the tree later.
    while (PeekMessageA(&pending, tree.GetSafeHwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
    }
    return captured;
}

// Must come before the call that opens the dialog, and a second call replaces an answer still
// waiting.
void AnswerDialog(const char* caption, int editId, const char* text, int button) {
    Answer() = {caption, editId, text, button, true};
    SetTimer(nullptr, 0, 50, AnswerOnTimer);
}

} // namespace shoptest
