/*
 * Drives the trace window through real Windows messages and reads its list box back. A tracer
 * makes no window while it is off; once switched on, traced calls become formatted lines in the
 * list box, until the window is destroyed. The tests run in one thread without a message loop:
 * SendMessage calls the window directly, and a posted quit is fetched by QuitWaiting.
 */
#include "CTracer.h"

#include "MessageBoxHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(HWND listBox) {
    std::vector<std::string> lines;
    LRESULT count = SendMessageA(listBox, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXT takes no buffer size. 512 bytes are enough because the tracer keeps at most
        // 255 characters of a line.
        char line[512] = "";
        SendMessageA(listBox, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        lines.push_back(line);
    }
    return lines;
}

bool QuitWaiting(WPARAM* code) {
    MSG quit;
    // The quit message is removed so that it cannot end a later message loop on this thread;
    // without one, the caller's code stays unchanged.
    if (!PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return false;
    *code = quit.wParam;
    return true;
}

} // namespace

TEST(CTracer, WritesNothingAndMakesNoWindowWhileOff) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.Trace("=== Form Update started ===");
    EXPECT_EQ(nullptr, tracer.Window());
}

TEST(CTracer, AddsEachLineAtTheEndAndScrollsItToTheTop) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.SetOn(true);
    tracer.Trace("=== Form Update started ===");
    tracer.Trace3("get_field", "ACCOUNT", "balance");
    tracer.Trace2("eif_routine", "deposit");
    tracer.TraceInt("sys_id", -42);
    ASSERT_NE(nullptr, tracer.Window());
    char title[64] = "";
    GetWindowTextA(tracer.Window(), title, sizeof title);
    EXPECT_STREQ("Zorvel CECIL Trace", title);
    EXPECT_EQ((std::vector<std::string>{"=== Form Update started ===", "get_field: ACCOUNT. balance",
                                        "eif_routine: deposit", "sys_id: -42"}),
              Lines(tracer.ListBox()));
    EXPECT_TRUE(GetWindowLongA(tracer.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST(CTracer, ScrollsSoThatTheLastLineIsInView) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.SetOn(true);
    for (int i = 0; i < 300; ++i)
        tracer.TraceInt("line", i);
    ASSERT_NE(nullptr, tracer.ListBox());
    RECT client;
    RECT last;
    GetClientRect(tracer.ListBox(), &client);
    // Index 299 is the last of the 300 lines. The rectangle is in client coordinates, so it can be
    // compared with the client area directly.
    SendMessageA(tracer.ListBox(), LB_GETITEMRECT, 299, reinterpret_cast<LPARAM>(&last));
    EXPECT_GT(SendMessageA(tracer.ListBox(), LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_GE(last.top, client.top);
    EXPECT_LE(last.bottom, client.bottom);
}

TEST(CTracer, KeepsAtMost255CharactersOfALine) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.SetOn(true);
    tracer.Trace3("get_field", std::string(300, 'A').c_str(), "balance");
    ASSERT_NE(nullptr, tracer.Window());
    // "get_field: " takes 11 characters, which leaves 244 of the 300 letters to reach 255; the
    // second name is lost.
    EXPECT_EQ("get_field: " + std::string(244, 'A'), Lines(tracer.ListBox()).at(0));
}

TEST(CTracer, ClosedByTheUserItEndsTheLoopAndIsNeverMadeAgain) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.SetOn(true);
    tracer.Trace("first");
    ASSERT_NE(nullptr, tracer.Window());
    DestroyWindow(tracer.Window());
    // Starts at 1 so that the 0 checked below must come from the quit message.
    WPARAM code = 1;
    EXPECT_TRUE(QuitWaiting(&code));
    EXPECT_EQ(0u, code);
    tracer.Trace("second");
    // The tracer is still switched on here, so it is the earlier closing that prevents a new
    // window.
    EXPECT_EQ(nullptr, tracer.Window());
}

TEST(CTracer, SystemMenuClearsTogglesTopMostAndShowsAbout) {
    CTracer tracer(GetModuleHandleA(nullptr));
    tracer.SetOn(true);
    tracer.Trace("line");
    HWND window = tracer.Window();
    ASSERT_NE(nullptr, window);

    // Of the window's own system commands, 101 empties the list, 103 switches topmost and 102
    // opens the About box.
    SendMessageA(window, WM_SYSCOMMAND, 101, 0);
    EXPECT_EQ(0, SendMessageA(tracer.ListBox(), LB_GETCOUNT, 0, 0));

    HMENU menu = GetSystemMenu(window, FALSE);
    EXPECT_EQ(MF_CHECKED, GetMenuState(menu, 103, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageA(window, WM_SYSCOMMAND, 103, 0);
    EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(0u, GetMenuState(menu, 103, MF_BYCOMMAND) & MF_CHECKED);

    // Installed before command 102, whose modal box would otherwise hold up SendMessage.
    zvtest::MessageBoxHook hook;
    SendMessageA(window, WM_SYSCOMMAND, 102, 0);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("About", hook.Boxes()[0].caption);
    EXPECT_EQ("Zorvel Tracer window\nThis window displays all CECIL calls.", hook.Boxes()[0].text);
}
