// Path parts and the wildcard search, flat and through every folder below.
#include "FILE_NAME.h"
#include "FIND_FILES.h"
#include "TestFiles.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace migrate_test;

// A path is cut at its last slash of either kind and the name at its last dot, so "a\b/c.d.e"
// gives "a\b/", "c.d" and ".e". Each part keeps its own separator and a part that is absent is
// null, not empty, which lets make_path join the parts back to the very input.
TEST(FileName, SplitsAPathIntoItsParts) {
    struct CASE {
        const char* path;
        opt_string drive, directory, filename, extension;
        bool wildcards;
    } cases[] = {
        {"C:x.e", "C:", std::nullopt, "x", ".e", false},
        {"dir\\.e", std::nullopt, "dir\\", std::nullopt, ".e", false},
        {"a\\b/c.d.e", std::nullopt, "a\\b/", "c.d", ".e", false},
        {"name", std::nullopt, std::nullopt, "name", std::nullopt, false},
        {"C:\\dir\\", "C:", "\\dir\\", std::nullopt, std::nullopt, false},
        {"sub\\*.zv?", std::nullopt, "sub\\", "*", ".zv?", true},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.path);
        FILE_NAME name;
        name.make(std::string(c.path));
        EXPECT_EQ(name.drive(), c.drive);
        EXPECT_EQ(name.directory(), c.directory);
        EXPECT_EQ(name.filename(), c.filename);
        EXPECT_EQ(name.extension(), c.extension);
        EXPECT_EQ(name.has_wildcards(), c.wildcards);
        // The path "" has no parts at all, so a result without a value counts as the empty path
        // here.
        EXPECT_EQ(FILE_NAME::make_path(c.drive, c.directory, c.filename, c.extension).value_or(""), c.path);
    }
}

class FindFilesTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder x.zvf matches "*.zvf" by its own name and holds a match as well, so the tests
        // can tell listing a folder from descending into it.
        for (const char* name : {"a.zvf", "b.e", "cluster.es", "x.zvf\\e.zvf", "sub\\c.zvf",
                                 "sub\\cluster.es", "sub\\deep\\cluster.es", "sub\\deep\\d.e"})
            write_file(dir.File(name), "x");
    }
    string_list find(const std::string& mask, bool recursive, bool directories, bool with_directory) {
        FIND_FILES search;
        search.make(mask, recursive, directories, true, with_directory);
        return search.files();
    }
    static string_list sorted(string_list names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    zvtest::ScratchFolder dir;
    // Declared after dir, so it is destroyed first: the process leaves the scratch folder before
    // that folder is removed, since Windows does not remove a current directory.
    InDirectory inside{dir.Path()};
};

TEST_F(FindFilesTree, FindsTheMatchesOfOneFolder) {
    EXPECT_EQ(find("*.zvf", false, false, false), (string_list{"a.zvf"}));
    // Asking for directories adds the folder x.zvf; sorting leaves open whether files or folders
    // come first.
    EXPECT_EQ(sorted(find("*.zvf", false, true, false)), (string_list{"a.zvf", "x.zvf"}));
    EXPECT_EQ(find("sub\\*.zvf", false, false, true), (string_list{"sub\\c.zvf"}));
    EXPECT_EQ(find("sub\\*.zvf", false, false, false), (string_list{"c.zvf"}));
    EXPECT_EQ(find("*.none", false, false, false), string_list{});
}

TEST_F(FindFilesTree, DescendsThroughEveryFolderDepthFirst) {
    // Compared unsorted because the order is the point: a folder's match precedes those further
    // down.
    EXPECT_EQ(find("cluster.es", true, false, true),
              (string_list{"cluster.es", "sub\\cluster.es", "sub\\deep\\cluster.es"}));
    string_list zvf = find("*.zvf", true, false, true);
    // An assertion, since reading zvf[0] from an empty list would be undefined.
    ASSERT_EQ(zvf.size(), 3u);
    EXPECT_EQ(zvf[0], "a.zvf"); // a folder's own matches come before those of its folders
    EXPECT_EQ(sorted(zvf), (string_list{"a.zvf", "sub\\c.zvf", "x.zvf\\e.zvf"}));
    EXPECT_EQ(find("*.e", true, false, false), (string_list{"b.e", "d.e"}));
    EXPECT_EQ(find("deep.e", true, false, true), string_list{}); // no match anywhere, still searched
}

// Links back to the folder searched and above it, as real trees hold, add nothing and end.
TEST_F(FindFilesTree, SearchesEachFolderOnceThroughLinksBackAndAbove) {
    // Taken before the links exist, as the result that the linked tree must reproduce.
    string_list without_links = sorted(find("*.zvf", true, false, true));
    FolderLinks links;
    // Targets count from the link's own folder: back leads to the scratch folder itself, while up
    // and above both lead to its parent, from which the scratch folder can be reached again.
    links.make(dir.File("sub\\deep\\back"), "../..");
    links.make(dir.File("sub\\up"), "../..");
    links.make(dir.File("above"), "..");
    EXPECT_EQ(sorted(find("*.zvf", true, false, true)), without_links);
    // This search starts in sub, and sub\deep\back leads out of it to the folder with b.e, which
    // must not turn up.
    EXPECT_EQ(sorted(find("sub\\*.e", true, false, true)), (string_list{"sub\\deep\\d.e"}));
}
