/*
 * Writes a small text file, lets the viewer load it into a list box and reads the lines back one
 * by one. The file holds an empty line, a very long one and a last one without a line break.
 */
#include "XcpViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

TEST(XcpViewer, ListsTheFileLinesLeavingEmptyOnesOutAndKeepingEveryCharacter) {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    ASSERT_TRUE(GetTempPathA(sizeof folder, folder));
    ASSERT_TRUE(GetTempFileNameA(folder, "xcp", 0, path));
    FILE* file = std::fopen(path, "wt");
    ASSERT_NE(nullptr, file);
    // Longer than one list line may be: the 300 characters come back as 255 and then the remaining
    // 45.
    std::string longLine(300, 'x');
    std::fprintf(file, "Exception in ACCOUNT.deposit\n\n%s\nlast line without break", longLine.c_str());
    std::fclose(file);

    // The style leaves out sorting, so the lines stay in file order.
    HWND list =
        CreateWindowExA(0, "LISTBOX", "", LBS_HASSTRINGS, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(zvrt_xcp_add_lines(list, path));
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
        char line[512] = "";
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        lines.push_back(line);
    }
    EXPECT_EQ((std::vector<std::string>{"Exception in ACCOUNT.deposit", std::string(255, 'x'),
                                        std::string(45, 'x'), "last line without break"}),
              lines);
    EXPECT_FALSE(zvrt_xcp_add_lines(list, "C:\\no\\such\\file.xcp"));
    DestroyWindow(list);
    DeleteFileA(path);
}
