/*
 * Checks how file names are told apart from paths and how files are found on disk or inside the
 * program, with null counting as neither.
 */
#include "FileHelpers.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(FileHelpers, ANameHasAPathWithADriveOrABackslashAfterItsFirstCharacter) {
    struct Case {
        const char* name;
        // A lone drive such as "c:" and a backslash in first place both count as no path.
        bool path;
    } cases[] = {{"c:x.zvf", true}, {"sub\\x.zvf", true}, {"x.zvf", false}, {"\\x.zvf", false},
                 {"c:", false},     {"", false},          {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        EXPECT_EQ(c.path, zvrt_has_path(c.name));
    }
}

TEST(FileHelpers, FindsAFileOnDiskAndOneCarriedByTheProgram) {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    ASSERT_TRUE(GetTempPathA(sizeof folder, folder));
    // The zero makes Windows create the file, so it exists without being written.
    ASSERT_TRUE(GetTempFileNameA(folder, "zvf", 0, path));
    EXPECT_TRUE(zvrt_file_exists(path));
    DeleteFileA(path);
    EXPECT_FALSE(zvrt_file_exists(path));
    EXPECT_FALSE(zvrt_file_exists(nullptr));

    // Needs DEMO.ZVF built into the test program.
    EXPECT_TRUE(zvrt_module_has_file("DEMO.ZVF"));
    EXPECT_FALSE(zvrt_module_has_file("OTHER.ZVF"));
}
