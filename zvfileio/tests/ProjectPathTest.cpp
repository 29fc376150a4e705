// Java project paths are stored relative to the resource file and resolved again on reading.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

using namespace storetest;
using zvtest::ResourceFileBuilder;
using zvtest::ScratchFolder;

namespace {

// The project path as stored: the text after the header and the version word.
std::string StoredProjectPath(const std::string& path) {
    // The file must be one that the binary save wrote whole, since the offsets below are fixed and
    // are not checked against its size.
    std::vector<unsigned char> bytes = zvtest::ReadBytes(path);
    // The header is a text with its length before it: 4 bytes of length, 21 characters, then the
    // 4-byte version word. The path's own length therefore lies at byte 29 and its characters
    // start at byte 33.
    const std::size_t at = 4 + std::strlen("Zorvel resource file\n") + 4;
    int length = 0;
    // Byte 29 is not aligned for an int, so the length is copied out rather than read through a
    // cast pointer.
    std::memcpy(&length, bytes.data() + at, 4);
    return std::string(bytes.begin() + at + 4, bytes.begin() + at + 4 + length);
}

std::string ReadBackProjectName(const std::string& path) {
    zvbase* base = zvf_open_base(path.c_str());
    if (!base)
        return "(not opened)";
    // Copied into a string of its own before the base is closed, so the result does not depend on
    // how long the base lives.
    std::string name = zvf_get_project_name(base);
    zvf_close_base(base);
    return name;
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

TEST(ProjectPath, JavaProjectPathsAreStoredRelativeByWholeComponents) {
    ScratchFolder folder;
    const std::string s = folder.Path();
    // Relative forms start from the folder of resource_file: from x\y two steps up are needed to
    // reach A. The AB and A rows share first letters but no folder, so comparing by characters
    // alone would get them wrong. Letter case is ignored when matching, forward slashes come back
    // as backslashes, and a path on another drive stays absolute.
    struct {
        std::string resource_file;
        std::string project;
        std::string stored;
        std::string read_back;
    } cases[] = {
        {"R\\f.zvf", s + "\\A", "..\\A", s + "\\A"},
        {"R\\f.zvf", s + "\\R", ".\\", s + "\\R\\"},
        {"R\\f.zvf", s + "\\R\\sub\\deep", ".\\sub\\deep", s + "\\R\\sub\\deep"},
        {"x\\y\\f.zvf", s + "\\A", "..\\..\\A", s + "\\A"},
        {"AB\\f.zvf", s + "\\A", "..\\A", s + "\\A"},
        {"A\\f.zvf", s + "\\AB", "..\\AB", s + "\\AB"},
        {"R\\f.zvf", Upper(s) + "\\R\\sub", ".\\sub", s + "\\R\\sub"},
        {"R\\f.zvf", s + "/A/B", "..\\A\\B", s + "\\A\\B"},
        {"R\\f.zvf", "Q:\\Elsewhere\\proj", "Q:\\Elsewhere\\proj", "Q:\\Elsewhere\\proj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource_file + " with " + c.project);
        std::string path = folder.File(c.resource_file);
        ResourceFileBuilder file(c.project.c_str(), kJava);
        file.SaveAs(path);
        EXPECT_EQ(c.stored, StoredProjectPath(path));
        EXPECT_EQ(c.read_back, ReadBackProjectName(path));
    }
}

// A relative form that would read back as another project is not stored: a "." or ".." inside
// the path would be taken as a step, and a drive-relative path would lose its drive.
TEST(ProjectPath, PathsWhoseRelativeFormWouldReadBackElsewhereAreStoredAsTheyAre) {
    ScratchFolder folder;
    const std::string s = folder.Path();
    const std::string drive = s.substr(0, 2);
    const std::string projects[] = {
        s + "\\R\\..\\A", s + "\\R\\.\\sub", drive + "\\..\\Projects", s + "\\...\\..\\....", "C:rojects",
    };
    for (const std::string& project : projects) {
        SCOPED_TRACE(project);
        std::string path = folder.File("R\\f.zvf");
        ResourceFileBuilder file(project.c_str(), kJava);
        file.SaveAs(path);
        // Both checks expect the project exactly as given, so the inner steps are not collapsed on
        // saving or on reading.
        EXPECT_EQ(project, StoredProjectPath(path));
        EXPECT_EQ(project, ReadBackProjectName(path));
    }
}

TEST(ProjectPath, RelativeResourceFilePathIsTakenFromTheCurrentFolder) {
    ScratchFolder folder;
    // Made absolute before the current folder changes, so the file can still be found by it
    // afterwards.
    std::string resource = folder.File("R\\f.zvf");
    char previous[MAX_PATH];
    ASSERT_NE(0u, GetCurrentDirectoryA(sizeof previous, previous));
    ASSERT_TRUE(SetCurrentDirectoryA((folder.Path() + "\\R").c_str()));
    {
        ResourceFileBuilder file((folder.Path() + "\\A").c_str(), kJava);
        file.SaveAs("f.zvf");
    }
    // Read while R is still the current folder, because the name "f.zvf" means this file only from
    // there.
    std::string read_back = ReadBackProjectName("f.zvf");
    // The current folder belongs to the whole process, so it is put back before the checks.
    // Windows also refuses to remove a folder that is a process's current one.
    SetCurrentDirectoryA(previous);
    EXPECT_EQ("..\\A", StoredProjectPath(resource));
    EXPECT_EQ(folder.Path() + "\\A", read_back);
}

TEST(ProjectPath, EiffelProjectPathsAreKeptAsTheyAre) {
    ScratchFolder folder;
    std::string path = folder.File("R\\f.zvf");
    // The leading step and the mixed separators would show any rewriting: for a Java project the
    // forward slash would become a backslash.
    ResourceFileBuilder file("..\\eiffel/project", kEiffel);
    file.SaveAs(path);
    EXPECT_EQ("..\\eiffel/project", StoredProjectPath(path));
    EXPECT_EQ("..\\eiffel/project", ReadBackProjectName(path));
}
