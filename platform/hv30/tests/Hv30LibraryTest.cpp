/*
 * Tests hv30.dll from outside, through the entry points it exports, the log file it writes and the
 * messages it sends. The fixture loads the library once, and for each test writes a small
 * description and points the environment variables for it and for the log at files in the
 * temporary directory. Since the library keeps its state between tests, each test opens the
 * universe itself and the fixture closes it afterwards. The environment has to be set before the
 * universe is opened, because both paths are taken at that point.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The library as the builder sees it, loaded once from beside the tests.
class Hv30Library : public testing::Test {
protected:
    // Builds the full path from the test program's own, so the library beside it is loaded
    // whatever the current directory is. A failed load leaves module null, which SetUp reports.
    static void SetUpTestSuite() {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, path, sizeof path);
        std::string folder(path);
        folder = folder.substr(0, folder.find_last_of('\\'));
        module = LoadLibraryA((folder + "\\hv30.dll").c_str());
    }
    void SetUp() override {
        ASSERT_NE(nullptr, module);
        char folder[MAX_PATH] = "";
        GetTempPathA(sizeof folder, folder);
        // The process id keeps test programs running at the same time from sharing files.
        base = std::string(folder) + "hv30test_" + std::to_string(GetCurrentProcessId());
        SetEnvironmentVariableA("HV30_LOG", (base + ".log").c_str());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the library reads it. Ids follow the order of the text, which makes the project
        // 1.
        std::ofstream(base + ".universe")
            << "project bank\nfolder C:\\bank\nexecutable C:\\bank\\bank.exe -x\n"
               "build failed\noutput Degree 6\nprogress Degree 5\noutput Done.\n"
               "cluster kernel C:\\bank\\kernel\nclass ANY\n";
        SetEnvironmentVariableA("HV30_UNIVERSE", (base + ".universe").c_str());
    }
    void TearDown() override {
        // Closes the universe even if a test stopped halfway, so the next one reads its own
        // description and starts without an open project.
        Call<void>("hvcall_close_universe");
        SetEnvironmentVariableA("HV30_LOG", nullptr);
        DeleteFileA((base + ".log").c_str());
        DeleteFileA((base + ".universe").c_str());
    }

    // The function type is deduced from the arguments passed, so they must match the export's
    // parameters exactly: 1 is passed as int, a string literal as const char*. A missing export
    // fails the test and returns an empty result instead of calling null.
    template <class Result, class... Args> Result Call(const char* name, Args... args) {
        auto entry =
            reinterpret_cast<Result (*)(Args...)>(reinterpret_cast<void*>(GetProcAddress(module, name)));
        if (!entry) {
            ADD_FAILURE() << name << " is not exported";
            return Result();
        }
        return entry(args...);
    }
    // A log that was never written reads as an empty list.
    std::vector<std::string> Log(const char* suffix = ".log") const {
        std::ifstream file(base + suffix);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    void ClearLog() { std::ofstream(base + ".log", std::ios::trunc); }

    static HMODULE module;
    std::string base;
};

HMODULE Hv30Library::module = nullptr;

TEST_F(Hv30Library, CallsOutsideAnOpenUniverseOrProjectAnswerNothingAndAreLogged) {
    Call<void>("hvcall_close_universe");
    // The close above is itself a misuse when nothing is open, so its lines are removed before the
    // calls that count.
    ClearLog();
    EXPECT_EQ(0, Call<int>("hvcall_get_project_id", "bank"));
    EXPECT_EQ(nullptr, Call<const char*>("hvcall_get_cluster_path", 1));
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    EXPECT_EQ(nullptr, Call<const char*>("hvcall_get_project_executable_path"));
    EXPECT_EQ(0, Call<int>("hvcall_get_project_clusters"));
    // The failed cluster query has stored an empty list, so even the first element is out of
    // range.
    EXPECT_EQ(0, Call<int>("pass_array_element_to_extrenal", 1));
    const std::vector<std::string> expected = {
        "hvcall_get_project_id(\"bank\")",
        "misuse: hvcall_get_project_id: called outside an open universe",
        "hvcall_get_cluster_path(1)",
        "misuse: hvcall_get_cluster_path: called outside an open universe",
        "hvcall_open_universe()",
        "hvcall_get_project_executable_path()",
        "misuse: hvcall_get_project_executable_path: called without an open project",
        "hvcall_get_project_clusters()",
        "misuse: hvcall_get_project_clusters: called without an open project",
        "pass_array_element_to_extrenal(1)",
        "misuse: pass_array_element_to_extrenal: no element 1 in the last array result",
    };
    // Comparing the whole log also proves that each wrong call leaves exactly one misuse line.
    EXPECT_EQ(expected, Log());
}

TEST_F(Hv30Library, EachOpenedUniverseLogsWhereTheEnvironmentSaidWhenItWasOpened) {
    Call<void>("hvcall_close_universe");
    ClearLog();
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    Call<void>("hvcall_close_universe");
    // Changed while no universe is open, so the next open picks up the new path.
    SetEnvironmentVariableA("HV30_LOG", (base + ".other").c_str());
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    Call<int>("hvcall_get_project_id", "bank");
    Call<void>("hvcall_close_universe");
    SetEnvironmentVariableA("HV30_LOG", nullptr);
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    Call<void>("hvcall_close_universe");
    // With the variable removed and the path released this call is logged nowhere; neither list
    // below contains it.
    Call<int>("hvcall_get_project_id", "bank");
    EXPECT_EQ((std::vector<std::string>{"hvcall_open_universe()", "hvcall_close_universe()"}), Log());
    EXPECT_EQ((std::vector<std::string>{"hvcall_open_universe()", "hvcall_get_project_id(\"bank\")",
                                        "hvcall_close_universe()"}),
              Log(".other"));
    DeleteFileA((base + ".other").c_str());
}

TEST_F(Hv30Library, AnswersTheProjectQueriesOfTheBuilder) {
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    EXPECT_NE(0, Call<int>("hvcall_open_universe")) << "opening an open universe is accepted";
    const int id = Call<int>("hvcall_get_project_id", "bank");
    EXPECT_EQ(1, id);
    // A project answers to the cluster queries with the same id, which then yields its directory.
    EXPECT_EQ(id, Call<int>("hvcall_get_cluster_id", "bank"));
    EXPECT_STREQ("C:\\bank", Call<const char*>("hvcall_get_cluster_path", id));
    EXPECT_STREQ("bank", Call<const char*>("hvcall_get_project_name", id));
    ASSERT_EQ(1, Call<int>("hvcall_open_project", id));
    EXPECT_STREQ("C:\\bank\\bank.exe -x", Call<const char*>("hvcall_get_project_executable_path"));
    Call<int>("hvcall_get_project_clusters");
    ASSERT_EQ(1, Call<int>("pass_array_count_to_external"));
    // The inner call runs first and takes the cluster's id from the list that
    // hvcall_get_project_clusters left.
    EXPECT_STREQ("C:\\bank\\kernel", Call<const char*>("hvcall_get_cluster_path",
                                                       Call<int>("pass_array_element_to_extrenal", 1)));
    Call<void>("hvcall_close_project");
    for (const std::string& line : Log())
        EXPECT_EQ(std::string::npos, line.find("misuse")) << line;
}

// Stands in for the builder's window: on each command it fetches the line from the library while
// the send is still waiting, and stores it behind the command number. Only WM_COMMAND uses the
// stored pointer, so messages that arrive during creation, before it is set, do no harm.
LRESULT CALLBACK OutputWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        auto* lines = reinterpret_cast<std::vector<std::string>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        auto fetch = reinterpret_cast<const char* (*)()>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleA("hv30.dll"), "hvcall_get_output_string")));
        lines->push_back(std::to_string(LOWORD(wParam)) + " " + fetch());
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(Hv30Library, AssemblingSendsEachOutputLineToTheWindowAndTellsTheResult) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OutputWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Hv30TestOutput";
    RegisterClassA(&windowClass);
    // A message-only window is never shown. It belongs to the thread that assembles, so
    // SendMessageA calls its procedure directly and no message loop is needed.
    HWND window = CreateWindowA("Hv30TestOutput", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    std::vector<std::string> lines;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&lines));
    Call<void>("hvcall_initialize_output", window, 2212);
    ASSERT_NE(0, Call<int>("hvcall_open_universe"));
    ASSERT_EQ(1, Call<int>("hvcall_open_project", 1));
    Call<void>("hvcall_clear_messages");
    // The description says "build failed", yet all its lines are still sent. Only the low byte of
    // the result is compared.
    EXPECT_EQ(0, Call<int>("hvcall_assemble_project") & 0xFF);
    Call<void>("hvcall_close_project");
    // The progress line arrives in its place among the others, marked by the carriage return in
    // front.
    EXPECT_EQ((std::vector<std::string>{"2212 Degree 6", "2212 \rDegree 5", "2212 Done."}), lines);
    DestroyWindow(window);
}

} // namespace
