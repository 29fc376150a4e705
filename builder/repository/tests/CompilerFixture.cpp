// The test support of CompilerFixture.h, and the environment that loads the library once, as the
// builder does, before any test runs.
#include "CompilerFixture.h"

#include "CompilerLibrary.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>

namespace zvtest {
namespace {

// Defined before the environment below, since objects in one source file are initialized in the
// order they are written.
std::string firstCall;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class CompilerLibraryEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // Must exist before the load, because its constructor sets HV30_LOG. Its destructor
        // deletes the log file when SetUp ends, so the first line is copied out.
        CallLog log;
        ASSERT_TRUE(
            LoadCompilerLibrary(nullptr, ProgramFolder().c_str(), "%s\\hv30.dll", CompilerLoadFailure::Fail));
        const std::vector<std::string> lines = log.Lines();
        firstCall = lines.empty() ? "" : lines.front();
    }
};

// The initializer registers the environment before main runs; GoogleTest takes ownership and
// deletes it.
testing::Environment* const environment = testing::AddGlobalTestEnvironment(new CompilerLibraryEnvironment);

} // namespace

// Cuts the program's path before its last backslash, so the result has no trailing separator.
std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

std::string TemporaryFile(const std::string& name) {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    // GetTempPathA ends its result with a backslash. The process id keeps test programs that run
    // at the same time out of each other's files.
    return std::string(folder) + "zvrepo_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

void UseUniverse(const std::string& description) {
    const std::string path = TemporaryFile("test.universe");
    // The temporary stream is closed at the end of this statement, so the description is
    // completely written before the variable names the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << description;
    SetEnvironmentVariableA("HV30_UNIVERSE", path.c_str());
}

CallLog::CallLog() : path_(TemporaryFile("calls.log")) {
    // Truncating first drops lines a previous log left under the same name, as the path is the
    // same for every CallLog of this process.
    Restart();
    SetEnvironmentVariableA("HV30_LOG", path_.c_str());
}

// A null value removes the variable. Logs must not overlap in time: the end of one would remove
// the variable and the file of the other.
CallLog::~CallLog() {
    SetEnvironmentVariableA("HV30_LOG", nullptr);
    DeleteFileA(path_.c_str());
}

void CallLog::Restart() {
    std::ofstream(path_, std::ios::trunc);
}

// Reads the whole file again on each call, so the result is a snapshot; an absent file gives no
// lines.
std::vector<std::string> CallLog::Lines() const {
    std::istringstream text(ReadFile(path_));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

const std::string& FirstCallOfTheLoad() {
    return firstCall;
}

// Both early returns give -1 and leave errors as the caller passed it.
int RunChild(const std::string& program, const std::string& arguments, std::string& errors) {
    // A file of its own for each child: services that Wine starts for the child may inherit the
    // handle and keep it open after the child has ended.
    static int children = 0;
    const std::string errorPath = TemporaryFile("child" + std::to_string(++children) + ".err");
    // TRUE makes the handle inheritable; CreateProcessA must also be told to inherit handles, or
    // the child could not write to the file.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Sharing for reading, writing and deleting lets the file be read and deleted below even while
    // another process still holds the handle.
    HANDLE errorFile =
        CreateFileA(errorPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (errorFile == INVALID_HANDLE_VALUE)
        return -1;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errorFile;
    // Output and errors share one handle, so they arrive in the order the child writes them.
    startup.hStdOutput = errorFile;
    PROCESS_INFORMATION process{};
    // The program path is quoted because the folder may contain blanks; the arguments are appended
    // as given, so callers quote their own.
    std::string line = "\"" + ProgramFolder() + "\\" + program + "\" " + arguments;
    const BOOL started =
        CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // The child has its own inherited handle, so the parent's copy is closed whether or not the
    // start succeeded.
    CloseHandle(errorFile);
    if (!started)
        return -1;
    // Waits at most 60 seconds, so a stuck child cannot hold up the test run forever.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The child writes its standard error in text mode.
    errors.clear();
    // Text mode writes each line end as "\r\n"; dropping "\r" lets the tests compare with plain
    // "\n".
    for (char c : ReadFile(errorPath))
        if (c != '\r')
            errors += c;
    DeleteFileA(errorPath.c_str());
    return static_cast<int>(code);
}

} // namespace zvtest
