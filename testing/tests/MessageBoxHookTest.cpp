#include "MessageBoxHook.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using zvtest::MessageBoxHook;

TEST(MessageBoxHook, RecordsEachBoxAndPressesTheScriptedButton) {
    MessageBoxHook hook;
    hook.Answer(IDNO);
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "Save changes?", "Builder", MB_YESNOCANCEL));
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "Done", "Builder", MB_OK));
    ASSERT_EQ(2u, hook.Boxes().size());
    EXPECT_EQ("Builder", hook.Boxes()[0].caption);
    EXPECT_EQ("Save changes?", hook.Boxes()[0].text);
    EXPECT_EQ(IDNO, hook.Boxes()[0].answer);
    EXPECT_EQ("Done", hook.Boxes()[1].text);
}

TEST(MessageBoxHook, UnscriptedBoxGetsItsFirstButton) {
    MessageBoxHook hook;
    EXPECT_EQ(IDYES, MessageBoxA(nullptr, "Terminate application?", "Error", MB_YESNO));
    EXPECT_EQ(IDRETRY, MessageBoxA(nullptr, "Again?", "Error", MB_RETRYCANCEL));
}

TEST(MessageBoxHook, RecordsTheTextOfTaskModalBoxes) {
    MessageBoxHook hook;
    MessageBoxA(nullptr, "Terminate application?", "Error", MB_OKCANCEL | MB_TASKMODAL | MB_ICONERROR);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Terminate application?", hook.Boxes()[0].text);

    hook.Clear();
    MessageBoxA(nullptr, "Invalid project", "Error", MB_OK | MB_TASKMODAL | MB_ICONERROR);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Invalid project", hook.Boxes()[0].text) << "a box after Clear gets its own text";
}

namespace {

BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM found) {
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof cls);
    if (!IsWindowVisible(window) || std::string(cls) != "#32770")
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND WaitForBoxOfThread(DWORD thread) {
    HWND found = nullptr;
    for (int attempt = 0; attempt < 400 && !found; ++attempt, Sleep(25))
        EnumThreadWindows(thread, TakeVisibleDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

// Closing a box activates the window next in the z-order, here a box of another thread: that box
// is not this hook's to record or answer.
TEST(MessageBoxHook, LeavesTheBoxesOfOtherThreadsAlone) {
    // Static: a thread whose box never came up is left behind.
    static std::atomic<DWORD> otherThread;
    static std::atomic<int> otherAnswer;
    otherThread = 0;
    otherAnswer = 0;
    std::thread other([] {
        otherThread = GetCurrentThreadId();
        otherAnswer = MessageBoxA(nullptr, "Still open?", "Other thread", MB_OKCANCEL);
    });
    while (!otherThread)
        Sleep(10);
    HWND otherBox = WaitForBoxOfThread(otherThread);
    if (!otherBox) {
        other.detach();
        FAIL() << "the other thread's box did not come up";
    }
    {
        MessageBoxHook hook;
        MessageBoxA(nullptr, "First", "Builder", MB_OK);
        MessageBoxA(nullptr, "Second", "Builder", MB_OK);
        EXPECT_EQ((std::vector<std::string>{"First", "Second"}), hook.Texts());
    }
    // Posted after anything the hook could have posted to it, so the box closes with this answer
    // only when the hook left it alone.
    PostMessageA(otherBox, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    other.join();
    EXPECT_EQ(IDCANCEL, otherAnswer) << "the other thread's box was answered by the hook";
}
