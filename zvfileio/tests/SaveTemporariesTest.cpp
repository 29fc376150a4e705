// The temporary copies that saves write beside their targets: a save removes those that earlier
// saves left (killed or cut short), and a folder saved into holds the user's files alone.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace storetest;

namespace {

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<std::string> InNameOrder(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kBinaryHeader("\x15\0\0\0Zorvel resource file\n", 25);

// Each save a caller makes, into a folder holding files named as the store's copies are.
struct Save {
    const char* name;
    void (*save)(zvbase*, const char*);
};
const Save kSaves[] = {
    {"save as", [](zvbase* base, const char* path) { zvf_saveas_base(base, path); }},
    {"save in place", [](zvbase* base, const char*) { zvf_save_base(base); }},
    {"save as text", [](zvbase* base, const char* path) { zvf_saveastext_base(base, path); }},
};

// The save program of this folder, killed by the test.
class SaveLoop {
public:
    explicit SaveLoop(const std::string& folder)
        : name_("zvsave_loop_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count_)),
          started_(CreateEventA(nullptr, TRUE, FALSE, name_.c_str())) {
        char program[MAX_PATH] = "";
        const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
        std::string command(program, length);
        command.erase(command.find_last_of('\\') + 1);
        command = "\"" + command + "zvsave_loop_child.exe\" \"" + folder + "\" " + name_;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        running_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &child_) != FALSE;
    }
    ~SaveLoop() {
        if (running_) {
            TerminateProcess(child_.hProcess, 9);
            WaitForSingleObject(child_.hProcess, INFINITE);
            CloseHandle(child_.hProcess);
            CloseHandle(child_.hThread);
        }
        CloseHandle(started_);
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    bool WaitUntilSaving() const { return running_ && WaitForSingleObject(started_, 60000) == WAIT_OBJECT_0; }

private:
    static inline int count_ = 0;
    std::string name_;
    HANDLE started_;
    PROCESS_INFORMATION child_{};
    bool running_ = false;
};

} // namespace

// Copies that earlier saves left are removed by the next save into the folder, whichever save it
// is; a copy that another save holds open stays, and so do the user's own files, however like
// the store's copies they are named.
TEST(SaveTemporaries, ASaveRemovesTheCopiesEarlierSavesLeft) {
    const struct {
        const char* name;
        std::string bytes;
        bool left_by_a_save;
    } files[] = {
        {"own.zvf.~zv0123abcd.tmp", kBinaryHeader + "cut", true},
        {"other.zvt.~zv89abcdef.tmp", "\"Zorvel text resource file\"\r\n", true},
        {"~zv00ff00ff.tmp", kBinaryHeader, true},
        {"zvf1A2B.tmp", kBinaryHeader + "cut", true},
        {"zvf1A2C.tmp", "", true},
        {"zvf1A2D.tmp", "the user's own", false},
        {"own.zvf.~zvnothex0.tmp", kBinaryHeader, false},
        {"notes.tmp", kBinaryHeader, false},
        {"own.zvf.bak", kBinaryHeader, false},
    };
    for (const Save& save : kSaves) {
        SCOPED_TRACE(save.name);
        zvtest::ScratchFolder folder;
        zvtest::ResourceFileBuilder file;
        file.Form("K", 1, "a");
        const std::string target = folder.File("own.zvf");
        file.SaveAs(target);
        std::vector<std::string> kept = {"own.zvf", "own.zvf.~zvfeedbeef.tmp"};
        for (const auto& planted : files) {
            zvtest::WriteBytes(folder.File(planted.name), Bytes(planted.bytes));
            if (!planted.left_by_a_save)
                kept.push_back(planted.name);
        }
        // Another program's save in progress holds its copy open.
        HANDLE held = CreateFileA(folder.File("own.zvf.~zvfeedbeef.tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, held);
        save.save(file.Base(), target.c_str());
        CloseHandle(held);
        EXPECT_EQ(InNameOrder(kept), InNameOrder(folder.Files()));
    }
}

// Saves killed at random moments of their writing (binary, in place, text) leave each file
// wholly old or wholly new, and the next save leaves the folder holding those files alone.
TEST(SaveTemporaries, SavesKilledInMidWriteLeaveNothingAfterTheNextSave) {
    zvtest::ScratchFolder folder;
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> moment(0, 60);
    int left_before_the_save = 0;
    for (int kill = 0; kill < 24; ++kill) {
        SaveLoop loop(folder.Path());
        ASSERT_TRUE(loop.WaitUntilSaving());
        Sleep(static_cast<DWORD>(moment(random)));
        left_before_the_save += static_cast<int>(folder.Files().size()) - 2;
    }
    SCOPED_TRACE("copies left by the killed saves, counted after each kill: " +
                 std::to_string(left_before_the_save));
    for (const char* name : {"own.zvf", "own.zvt"}) {
        SCOPED_TRACE(name);
        zvbase* opened = zvf_open_base(folder.File(name).c_str());
        ASSERT_NE(nullptr, opened) << zvf_get_open_failure();
        EXPECT_EQ(40, zvf_get_class_forms_count(zvf_get_class_forms(opened, "CUSTOMER")));
        zvf_save_base(opened);
        zvf_close_base(opened);
    }
    EXPECT_EQ(InNameOrder({"own.zvf", "own.zvt"}), InNameOrder(folder.Files()));
}
