// benchsplash.exe run as a child process with the stand-in workbench HVMAIN.EXE, which logs its
// command line and what it did to the file named by HVMAIN_LOG.
#include "InstallationValue.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kExitWaitMs = 30000;

std::string BinFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\'));
}

// A fresh folder under the temporary folder, removed with what it holds.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        // The process id keeps test processes that run side by side apart, and the blank before it
        // puts a blank into every path under the folder.
        path_ = std::string(temp) + name + " " + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    // Removes plain files only: DeleteFileA refuses the . and .. entries the search also returns,
    // and RemoveDirectoryA fails while anything is left. The search handle is closed first, since
    // an open one can hold the folder.
    ~TempFolder() {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do
                DeleteFileA((path_ + "\\" + found.cFileName).c_str());
            while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    std::string Copy(const std::string& file) const {
        const std::string target = path_ + "\\" + file;
        // Not ASSERT_TRUE, because a fatal gtest assertion returns without a value and this
        // function has to return a path.
        EXPECT_TRUE(CopyFileA((BinFolder() + "\\" + file).c_str(), target.c_str(), FALSE)) << file;
        return target;
    }

private:
    std::string path_;
};

// Times are GetTickCount64 milliseconds. exitCode starts as STILL_ACTIVE (259), so a run whose
// code couldn't be read doesn't pass for exit code 0.
struct Ended {
    DWORD exitCode = STILL_ACTIVE;
    ULONGLONG elapsedMs = 0;
    ULONGLONG exitTick = 0;
};

class BenchSplashLaunch : public testing::Test {
protected:
    void SetUp() override {
        // With HV_Bin removed, the launcher finds an installed workbench only in a test that sets
        // the value itself.
        installedBin_.Set(std::nullopt);
        log_ = logFolder_.Path() + "\\hvmain.log";
        // CreateProcessA in Start is given no environment block, so the launcher inherits this
        // variable.
        ASSERT_TRUE(SetEnvironmentVariableA("HVMAIN_LOG", log_.c_str()));
    }
    // Runs after a failed assertion too, so a launcher that hangs doesn't outlive its test.
    void TearDown() override {
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
        }
    }

    void Start(const std::string& program, const std::string& arguments,
               const std::string& currentFolder = "") {
        // The arguments follow the closing quote unchanged, so the caller supplies the leading
        // blank, as in " -signal 0".
        std::string commandLine = "\"" + program + "\"" + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        start_ = GetTickCount64();
        ASSERT_TRUE(CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup,
                                   &process_));
        CloseHandle(process_.hThread);
    }

    Ended WaitForExit() {
        Ended run;
        // A time-out is reported but doesn't stop the test: the exit code then reads STILL_ACTIVE,
        // and TearDown ends the process.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process_.hProcess, kExitWaitMs));
        run.exitTick = GetTickCount64();
        run.elapsedMs = run.exitTick - start_;
        GetExitCodeProcess(process_.hProcess, &run.exitCode);
        return run;
    }

    // The stand-in's log; it may still be writing after the launcher has gone.
    std::vector<std::string> LogLines(std::size_t atLeast) const {
        std::vector<std::string> lines;
        // Rereads the whole file up to 100 times, 50 ms apart, so about 5 seconds. Clearing the
        // lines on each pass keeps a line from being counted twice. After the last pass the result
        // may still be short or empty, so callers check its size.
        for (int attempt = 0; attempt < 100 && lines.size() < atLeast; ++attempt, Sleep(50)) {
            lines.clear();
            std::ifstream file(log_);
            for (std::string line; std::getline(file, line);)
                lines.push_back(line);
        }
        return lines;
    }

    // For "signal 123456 posted" the search for a blank starts at 7, just past "signal ", and
    // finds it at 13; the 6 characters between are the tick. Without a signal line the result is
    // empty.
    std::string SignalledTick(const std::vector<std::string>& lines) const {
        for (const std::string& line : lines)
            if (line.rfind("signal ", 0) == 0)
                return line.substr(7, line.find(' ', 7) - 7);
        return "";
    }

    // Saves the old value on construction, before SetUp removes it, and puts it back on
    // destruction, after TearDown.
    InstallationValue installedBin_{"HV_Bin"};
    TempFolder logFolder_{"benchsplash log"};
    std::string log_;
    PROCESS_INFORMATION process_ = {};
    ULONGLONG start_ = 0;
};

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

TEST_F(BenchSplashLaunch, ClosesWithinTwoSecondsOfTheWorkbenchSignal) {
    Start(BinFolder() + "\\benchsplash.exe", " -signal 1000");
    const Ended run = WaitForExit();
    EXPECT_EQ(0u, run.exitCode);
    const std::vector<std::string> lines = LogLines(2);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("command " + Quoted(BinFolder() + "\\HVMAIN.EXE") + " -signal 1000", lines[0]);
    EXPECT_NE(std::string::npos, lines[1].find(" posted"));
    const ULONGLONG signalled = std::stoull(SignalledTick(lines));
    // The two ticks are taken in different processes and the counter advances in coarse steps,
    // hence the 50 ms of slack. For a signal at 5000, exit ticks from 4950 to 6999 pass.
    EXPECT_GE(run.exitTick + 50, signalled) << "the launcher closed before the signal";
    EXPECT_LT(run.exitTick, signalled + 2000);
}

// The time-out runs from the splash window's creation, which comes after the process start (slow
// under load) and before the launcher first waits for input.
TEST_F(BenchSplashLaunch, ClosesAfterFifteenSecondsWhenTheWorkbenchStaysSilent) {
    Start(BinFolder() + "\\benchsplash.exe", "");
    ASSERT_EQ(0u, WaitForInputIdle(process_.hProcess, kExitWaitMs));
    const ULONGLONG waiting = GetTickCount64();
    const Ended run = WaitForExit();
    EXPECT_EQ(0u, run.exitCode);
    // elapsedMs counts from before the process start, so a slow start can only lengthen it; the
    // 100 ms below 15000 allow for timer granularity. The upper bound counts from the idle wait
    // instead, so a slow start isn't held against the launcher.
    EXPECT_GE(run.elapsedMs, 14900u);
    EXPECT_LT(run.exitTick - waiting, 18000u);
    const std::vector<std::string> lines = LogLines(1);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("command " + Quoted(BinFolder() + "\\HVMAIN.EXE"), lines[0]);
}

TEST_F(BenchSplashLaunch, PassesItsArgumentsOnFromAFolderWithBlanks) {
    TempFolder folder("bench splash");
    const std::string launcher = folder.Copy("benchsplash.exe");
    folder.Copy("HVMAIN.EXE");
    // The tab and the inner quotes must arrive unchanged, since the logged command line is
    // compared character by character.
    Start(launcher, " -x \"a b\"\t-signal 0");
    EXPECT_EQ(0u, WaitForExit().exitCode);
    const std::vector<std::string> lines = LogLines(2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("command " + Quoted(folder.Path() + "\\HVMAIN.EXE") + " -x \"a b\"\t-signal 0", lines[0]);
}

TEST_F(BenchSplashLaunch, StartsTheInstalledWorkbenchWhenNoneIsBesideTheLauncher) {
    TempFolder folder("benchsplash alone");
    const std::string launcher = folder.Copy("benchsplash.exe");
    installedBin_.Set(BinFolder());
    Start(launcher, " -signal 0");
    EXPECT_EQ(0u, WaitForExit().exitCode);
    const std::vector<std::string> lines = LogLines(2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("command " + Quoted(BinFolder() + "\\HVMAIN.EXE") + " -signal 0", lines[0]);
}

TEST_F(BenchSplashLaunch, StatusTextFromTheWorkbenchIsAnsweredWithoutTouchingTheCaption) {
    Start(BinFolder() + "\\benchsplash.exe", " -status \"Opening the project\" -signal 200");
    EXPECT_EQ(0u, WaitForExit().exitCode);
    const std::vector<std::string> lines = LogLines(3);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("status answered 0 caption 0", lines[1]);
}

// The caller sets process as the filter; the handles stay null until a matching window turns up.
struct FoundWindows {
    DWORD process;
    HWND box = nullptr;
    HWND splash = nullptr;
};

// Returning TRUE keeps EnumWindows going, so one pass can find both windows; of several matches
// the last one wins. #32770 is the system's dialog class, which message boxes use.
BOOL CALLBACK CollectWindowsOfProcess(HWND window, LPARAM lparam) {
    auto& found = *reinterpret_cast<FoundWindows*>(lparam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found.process)
        return TRUE;
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770")
        found.box = window;
    else if (std::string(name) == "VurLogoClass")
        found.splash = window;
    return TRUE;
}

std::string TextOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Under Wine a box is on the desktop before it has set its caption and text, and until then its
// text control may answer with whatever its buffer held: the wait is for both.
bool BoxIsFilled(HWND box) {
    // 0xFFFF is the control id of a message box's text. A null box counts as not filled, so the
    // wait goes on until one appears.
    return box && !TextOf(box).empty() && !TextOf(GetDlgItem(box, 0xFFFF)).empty();
}

// Polls up to 200 times, 50 ms apart, so about 10 seconds. Handles found on earlier passes are
// kept. After a time-out the box may still be null, which the caller has to check.
FoundWindows WaitForBox(DWORD process) {
    FoundWindows found{process};
    for (int attempt = 0; attempt < 200 && !BoxIsFilled(found.box); ++attempt, Sleep(50))
        EnumWindows(CollectWindowsOfProcess, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(BenchSplashLaunch, MissingWorkbenchShowsFatalErrorAndNoSplash) {
    struct Case {
        const char* name;
        std::optional<std::string> installedBin;
    } cases[] = {{"not installed", std::nullopt}, {"installed folder is relative", std::string(".")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder("benchsplash without workbench");
        const std::string launcher = folder.Copy("benchsplash.exe");
        installedBin_.Set(c.installedBin);
        // The stand-in in the current folder must not be taken for the missing workbench.
        Start(launcher, " -signal 0", BinFolder());
        const FoundWindows found = WaitForBox(process_.dwProcessId);
        ASSERT_NE(nullptr, found.box);
        EXPECT_EQ("Fatal Error", TextOf(found.box));
        EXPECT_EQ("Can't run Ridivi DozoZazad", TextOf(GetDlgItem(found.box, 0xFFFF)));
        EXPECT_TRUE(found.splash == nullptr || !IsWindowVisible(found.splash));
        PostMessageA(found.box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_EQ(0u, WaitForExit().exitCode);
        // The next round's Start overwrites process_, so the handle is closed here, and clearing
        // it keeps TearDown from closing it again.
        CloseHandle(process_.hProcess);
        process_ = {};
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(log_.c_str())) << "a workbench was started";
    }
}

} // namespace
