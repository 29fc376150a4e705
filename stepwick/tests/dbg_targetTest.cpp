// The debug target end to end: stepwick.dll linked as a front end links it, a message-only window as the
// front end, and the debuggee fixture as the program. Every wait is bounded, so a hung debuggee
// fails the test instead of hanging the suite.
#include "stepwick.h"
#include "FixturePath.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr DWORD kWaitMs = 30000; // generous: only a failing test waits this long
constexpr DWORD kStepWaitMs = 10000;
constexpr int kStopped = 2, kExited = 3, kExceptionPassed = 7, kStarted = 6, kRunning = 1;
constexpr int kException = 5;
constexpr WPARAM kNotifyStopped = 29002, kNotifyExited = 29003, kNotifyStartFailed = 29004,
                 kNotifyException = 29005;

using Target = dbg_target*;
using Frame = dbg_frame;

// The exports as a front end calls them, under the short names the tests use.
struct Stepwick {
    decltype(&::init) init = ::init;
    decltype(&::terminate) terminate = ::terminate;
    decltype(&::break_) break_ = ::break_;
    decltype(&::dbg_set_wrapper) set_wrapper = ::dbg_set_wrapper;
    decltype(&::get_debug_status) status = ::get_debug_status;
    decltype(&::dbg_get_exit_code) exit_code = ::dbg_get_exit_code;
    decltype(&::dbg_set_trace_mode) set_trace_mode = ::dbg_set_trace_mode;
    decltype(&::program_go) go = ::program_go;
    decltype(&::get_last_boolean) last_boolean = ::get_last_boolean;
    decltype(&::get_last_integer) last_integer = ::get_last_integer;
    decltype(&::get_last_string) last_string = ::get_last_string;
    decltype(&::get_last_pointer) last_pointer = ::get_last_pointer;
    decltype(&::set_last_string) set_last_string = ::set_last_string;
    decltype(&::breakpoint_add) breakpoint_add = ::breakpoint_add;
    decltype(&::breakpoint_remove) breakpoint_remove = ::breakpoint_remove;
    decltype(&::breakpoint_clear_all) breakpoint_clear_all = ::breakpoint_clear_all;
    decltype(&::get_exception_text) exception_text = ::get_exception_text;
    decltype(&::get_exception_routine) exception_routine = ::get_exception_routine;
    decltype(&::get_exception_tag) exception_tag = ::get_exception_tag;
    decltype(&::get_exception_object) exception_object = ::get_exception_object;
    decltype(&::get_exception_code) exception_code = ::get_exception_code;
    decltype(&::dbg_clear_stop_exceptions) clear_stop_exceptions = ::dbg_clear_stop_exceptions;
    decltype(&::dbg_set_stop_exception) set_stop_exception = ::dbg_set_stop_exception;
    decltype(&::dbg_get_exception_name) exception_name = ::dbg_get_exception_name;
    decltype(&::dbg_get_exception_item) exception_item = ::dbg_get_exception_item;
    decltype(&::program_step_over) step_over = ::program_step_over;
    decltype(&::program_step_into) step_into = ::program_step_into;
    decltype(&::program_step_out) step_out = ::program_step_out;
    decltype(&::program_go_to_cursor) go_to_cursor = ::program_go_to_cursor;
    decltype(&::dbg_get_stack_frames_count) frames_count = ::dbg_get_stack_frames_count;
    decltype(&::dbg_get_stack) stack = ::dbg_get_stack;
    decltype(&::dbg_get_stack_after) stack_after = ::dbg_get_stack_after;
    decltype(&::line_by_bp) line_by_bp = ::line_by_bp;
    decltype(&::file_by_bp) file_by_bp = ::file_by_bp;
    decltype(&::routine_name) routine_name = ::routine_name;
    decltype(&::get_object) object = ::get_object;
    decltype(&::dbg_get_class_magic) class_magic = ::dbg_get_class_magic;
    decltype(&::dbg_get_class_name) class_name = ::dbg_get_class_name;
    decltype(&::dbg_get_attr_count) attr_count = ::dbg_get_attr_count;
    decltype(&::dbg_get_attr_name) attr_name = ::dbg_get_attr_name;
    decltype(&::dbg_get_attr_offset) attr_offset = ::dbg_get_attr_offset;
    decltype(&::dbg_is_string) is_string = ::dbg_is_string;
    decltype(&::get_dword_param) dword_param = ::get_dword_param;
    decltype(&::get_ptr_param) ptr_param = ::get_ptr_param;
    decltype(&::get_string_param) string_param = ::get_string_param;
    decltype(&::dbg_get_array_count) array_count = ::dbg_get_array_count;
    decltype(&::dbg_get_array_lower) array_lower = ::dbg_get_array_lower;
    decltype(&::dbg_get_array_value) array_value = ::dbg_get_array_value;
    decltype(&::dbg_get_frst_routine) first_routine = ::dbg_get_frst_routine;
    decltype(&::dbg_get_next_routine) next_routine = ::dbg_get_next_routine;
    decltype(&::dbg_get_routine_name) routine_name_of = ::dbg_get_routine_name;
    decltype(&::dbg_is_once) is_once = ::dbg_is_once;
    decltype(&::dbg_is_once_called) is_once_called = ::dbg_is_once_called;
    decltype(&::dbg_get_once_value) once_value = ::dbg_get_once_value;
    decltype(&::dbg_raise_exception) raise = ::dbg_raise_exception;
    decltype(&::dbg_get_routine_id) routine_id = ::dbg_get_routine_id;
    decltype(&::dbg_get_args_count) args_count = ::dbg_get_args_count;
    decltype(&::dbg_get_arg_loc_count) arg_loc_count = ::dbg_get_arg_loc_count;
    decltype(&::dbg_get_arg_name) arg_name = ::dbg_get_arg_name;
    decltype(&::dbg_get_arg_offset) arg_offset = ::dbg_get_arg_offset;
    decltype(&::dbg_is_function) is_function = ::dbg_is_function;
    decltype(&::has_rescue_clause) has_rescue = ::has_rescue_clause;
    decltype(&::set_dword_param) set_dword = ::set_dword_param;
    decltype(&::dbg_get_result_value) result_value = ::dbg_get_result_value;
    decltype(&::dbg_get_current_magic) current_magic = ::dbg_get_current_magic;
    decltype(&::dbg_is_expanded_current) is_expanded_current = ::dbg_is_expanded_current;
    decltype(&::dbg_get_attr_type) attr_type = ::dbg_get_attr_type;
    decltype(&::dbg_get_array_item_type) item_type = ::dbg_get_array_item_type;
    decltype(&::dbg_get_function_type) function_type = ::dbg_get_function_type;
    decltype(&::dbg_get_arg_type) arg_type = ::dbg_get_arg_type;
    using ClassTest = decltype(&::dbg_is_boolean);
    ClassTest is_boolean = ::dbg_is_boolean;
    ClassTest is_character = ::dbg_is_character;
    ClassTest is_integer = ::dbg_is_integer;
    ClassTest is_real = ::dbg_is_real;
    ClassTest is_double = ::dbg_is_double;
    ClassTest is_pointer = ::dbg_is_pointer;
    decltype(&::get_object_param) object_param = ::get_object_param;
    decltype(&::dbg_get_string_array_value) string_item = ::dbg_get_string_array_value;
    decltype(&::dbg_put_array_int_value) put_int_item = ::dbg_put_array_int_value;
    decltype(&::dbg_put_array_ptr_value) put_ptr_item = ::dbg_put_array_ptr_value;
    decltype(&::dbg_get_result_str_value) result_string = ::dbg_get_result_str_value;
    decltype(&::dbg_put_result_int_value) put_result_int = ::dbg_put_result_int_value;
    decltype(&::dbg_get_once_string) once_string = ::dbg_get_once_string;
    decltype(&::dbg_put_once_int) put_once_int = ::dbg_put_once_int;
    decltype(&::dbg_put_once_double) put_once_double = ::dbg_put_once_double;
    decltype(&::get_last_double) last_double = ::get_last_double;
    decltype(&::get_last_real) last_real = ::get_last_real;
    decltype(&::set_last_double) set_last_double = ::set_last_double;
    decltype(&::set_last_real) set_last_real = ::set_last_real;
    decltype(&::set_last_boolean) set_last_boolean = ::set_last_boolean;
    decltype(&::set_last_integer) set_last_integer = ::set_last_integer;
};

// The front end's window: a message-only window that records the notifications it receives.
class FrontEnd {
public:
    FrontEnd() {
        WNDCLASSA window_class{};
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = GetModuleHandleA(nullptr);
        window_class.lpszClassName = "StepwickTestFrontEnd";
        RegisterClassA(&window_class);
        window_ = CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  window_class.hInstance, this);
    }
    ~FrontEnd() { DestroyWindow(window_); }
    HWND window() const { return window_; }

    // Pumps messages until the notification has arrived (it is consumed) or the time is over.
    bool wait_for(WPARAM code, DWORD timeout_ms = kWaitMs) {
        ULONGLONG deadline = GetTickCount64() + timeout_ms;
        for (;;) {
            pump();
            auto found = received_.find(code);
            if (found != received_.end()) {
                received_.erase(found);
                return true;
            }
            ULONGLONG now = GetTickCount64();
            if (now >= deadline)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        }
    }

private:
    void pump() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrA(
                window, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams));
        auto* self = reinterpret_cast<FrontEnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_COMMAND && self != nullptr && l == 0)
            self->received_.insert(w);
        return DefWindowProcA(window, message, w, l);
    }

    HWND window_;
    std::multiset<WPARAM> received_;
};

class DebugTarget : public testing::Test {
protected:
    void SetUp() override {
        sw.set_wrapper(nullptr, front_end.window());
        char dir[MAX_PATH], path[MAX_PATH];
        ASSERT_NE(GetTempPathA(sizeof dir, dir), 0u);
        ASSERT_NE(GetTempFileNameA(dir, "swl", 0, path), 0u);
        log_ = path;
        ASSERT_TRUE(SetEnvironmentVariableA("IOSHELL_LOG", path));
    }
    void TearDown() override {
        SetEnvironmentVariableA("IOSHELL_LOG", nullptr);
        DeleteFileA(log_.c_str());
    }

    // What the engine echoed of the program's debug strings.
    std::string console() const {
        std::ifstream in(log_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Starts the debuggee in the mode and runs it to its first stop at the line; nullptr, with the
    // program ended, when it does not get there.
    Target run_to(const char* mode, const char* file, int line, char trace_mode = 1) {
        Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), mode, nullptr, 0, trace_mode, 0);
        if (target == nullptr) {
            ADD_FAILURE() << "the debuggee did not start";
            return nullptr;
        }
        if (sw.breakpoint_add(target, file, line) == 1) {
            sw.go(target);
            if (front_end.wait_for(kNotifyStopped))
                return target;
        }
        ADD_FAILURE() << "no stop at " << file << " line " << line;
        sw.terminate(target);
        return nullptr;
    }

    // Runs the debuggee in the mode to its first stop at the line, takes the breakpoints out and
    // steps: the target at the step's stop, or nullptr, with the program ended, when the step did
    // not stop.
    Target step_from(const char* mode, const char* file, int line, void (*step)(Target)) {
        Target target = run_to(mode, file, line);
        if (target == nullptr)
            return nullptr;
        EXPECT_EQ(sw.breakpoint_clear_all(target), 1);
        step(target);
        EXPECT_EQ(sw.last_boolean(), 1);
        if (front_end.wait_for(kNotifyStopped, kStepWaitMs))
            return target;
        ADD_FAILURE() << "the step from " << file << " line " << line << " did not stop";
        sw.terminate(target);
        return nullptr;
    }

    // Runs a stopped program to its end past every breakpoint (a line may have code at more than
    // one place) and ends the target.
    void run_to_exit(Target target) {
        EXPECT_EQ(sw.breakpoint_clear_all(target), 1);
        sw.go(target);
        EXPECT_TRUE(front_end.wait_for(kNotifyExited));
        EXPECT_EQ(sw.terminate(target), 1);
    }

    Stepwick sw;
    FrontEnd front_end;
    std::string log_;
};
} // namespace

TEST_F(DebugTarget, NullTargetsAreRefused) {
    EXPECT_EQ(sw.terminate(nullptr), 0);
    EXPECT_EQ(sw.break_(nullptr), 0);
    sw.set_last_string("kept");
    EXPECT_EQ(sw.init(nullptr, nullptr, nullptr, 0, 0, 0), nullptr);
    EXPECT_STREQ(sw.last_string(), "No program was named to start.");
    EXPECT_EQ(sw.status(nullptr), 4); // what init gave when the start failed: "start failed"
}

TEST_F(DebugTarget, AProgramThatCannotStartGivesNullAndTheStartFailedNotice) {
    const std::string program = fixture_path("swdebuggee_nolines.exe");
    const std::string too_long(1100, 'x');
    struct Case {
        const char* name;
        const char* path;
        const char* arguments;
        std::string reason; // the beginning of the last string
    } cases[] = {
        {"missing program", "C:\\no\\such\\program.exe", nullptr, "The program could not be started. "},
        {"command line over 1024 bytes", program.c_str(), too_long.c_str(),
         "The program's path and arguments do not fit its command line."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sw.init(c.path, c.arguments, nullptr, 0, 0, 0), nullptr);
        EXPECT_TRUE(front_end.wait_for(kNotifyStartFailed));
        ASSERT_NE(sw.last_string(), nullptr);
        EXPECT_EQ(std::string(sw.last_string()).substr(0, c.reason.size()), c.reason) << sw.last_string();
    }
}

TEST_F(DebugTarget, AProgramWithoutLineTableWaitsAtItsCreationThenRunsToItsExitCode) {
    Target target = sw.init(fixture_path("swdebuggee_nolines.exe").c_str(), "exit 7", nullptr, 0, 1, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sw.status(target), kStarted);
    EXPECT_EQ(sw.last_boolean(), 0);
    EXPECT_EQ(console(), ""); // it has not run yet

    EXPECT_EQ(sw.break_(target), 1); // before the tables are announced a break does nothing
    EXPECT_FALSE(front_end.wait_for(kNotifyStopped, 300));
    EXPECT_EQ(sw.status(target), kStarted);

    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.status(target), kExited);
    EXPECT_NE(console().find("start 0x"), std::string::npos);
    EXPECT_EQ(sw.break_(target), 0);
    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 0);

    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 7);
    EXPECT_EQ(sw.last_integer(), 7);
}

TEST_F(DebugTarget, AProgramWithLineTableStopsAtItsStartThenBreaksGoesAndEnds) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "spin", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sw.status(target), kStarted);
    EXPECT_EQ(sw.last_boolean(), 1);
    std::string announced = console();
    EXPECT_NE(announced.find("cmdline=["), std::string::npos) << announced;
    EXPECT_NE(announced.find("start 0x"), std::string::npos) << announced;

    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.status(target), kRunning);
    EXPECT_EQ(sw.break_(target), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.status(target), kStopped);

    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.status(target), kRunning);
    EXPECT_EQ(sw.terminate(target), 1); // ends the running program
    EXPECT_EQ(sw.exit_code(), 1);
}

TEST_F(DebugTarget, StopAtStartStopsInTheRootRoutineAndTheProgramRunsOnIntact) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "exit 5", nullptr, 0, 1, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sw.status(target), kStarted);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.status(target), kStopped);
    // The covered byte is back and the instruction pointer rewound: the program ends as it would.
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 5);
}

// The exit code of the target before is not the one the front end learns.
TEST_F(DebugTarget, AProgramThatEndsBeforeItsAnnouncementTellsThatItEndedAndItsExitCode) {
    Target before = sw.init(fixture_path("swdebuggee_nolines.exe").c_str(), "exit 7", nullptr, 0, 0, 0);
    ASSERT_NE(before, nullptr);
    sw.go(before);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    ASSERT_EQ(sw.terminate(before), 1);
    ASSERT_EQ(sw.exit_code(), 7);

    EXPECT_EQ(sw.init(fixture_path("swdebuggee.exe").c_str(), "silent", nullptr, 0, 0, 0), nullptr);
    EXPECT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_FALSE(front_end.wait_for(kNotifyStartFailed, 100));
    EXPECT_STREQ(sw.last_string(), "The program ended before it announced its start.");
    EXPECT_EQ(sw.exit_code(), 9);
}

// A program that waits for something else before it announces itself is not waited for long.
TEST_F(DebugTarget, AProgramThatGoesQuietBeforeItsAnnouncementFailsItsStartSoon) {
    constexpr ULONGLONG kBoundMs = 15000;
    ULONGLONG started = GetTickCount64();
    EXPECT_EQ(sw.init(fixture_path("swdebuggee.exe").c_str(), "hang", nullptr, 0, 0, 0), nullptr);
    EXPECT_LT(GetTickCount64() - started, kBoundMs);
    EXPECT_TRUE(front_end.wait_for(kNotifyStartFailed, 1000));
    EXPECT_STREQ(sw.last_string(), "The program went quiet before it announced its start and was ended.");
}

TEST_F(DebugTarget, AnnouncementsTextsAndHandledExceptionsLetTheProgramRunOn) {
    const std::string text_511(510, 'A'), text_512(511, 'B');
    struct Case {
        const char* mode;
        std::string echoed;
        std::string not_echoed;
    } cases[] = {
        {"begin", "begin 0x", ""}, {"texts", text_511, text_512}, // a text of 512 bytes or more is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), c.mode, nullptr, 0, 0, 0);
        ASSERT_NE(target, nullptr);
        sw.go(target);
        ASSERT_TRUE(front_end.wait_for(kNotifyExited));
        EXPECT_EQ(sw.terminate(target), 1);
        EXPECT_EQ(sw.exit_code(), 0);
        std::string echoed = console();
        EXPECT_NE(echoed.find(c.echoed), std::string::npos);
        if (!c.not_echoed.empty()) {
            EXPECT_EQ(echoed.find(c.not_echoed), std::string::npos);
        }
    }
}

TEST_F(DebugTarget, StartsTheProgramWithItsCommandLineAndWorkingDirectory) {
    const std::string program = fixture_path("swdebuggee_nolines.exe");
    char own[MAX_PATH], temp[MAX_PATH];
    ASSERT_NE(GetCurrentDirectoryA(sizeof own, own), 0u);
    ASSERT_NE(GetTempPathA(sizeof temp, temp), 0u);
    const std::string folder = std::string(temp) + "sw folder with blank";
    const std::string blank_path = folder + "\\swdebuggee.exe";
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(program.c_str(), blank_path.c_str(), FALSE));
    struct Case {
        const std::string& path;
        const char* arguments;
        const char* directory;
        std::string command_line;
        std::string working_directory;
        int exit_code;
    } cases[] = {
        {program, nullptr, nullptr, program + " ", own,
         0}, // without arguments the path is followed by a blank
        {program, "exit 0", "", program + " exit 0", own, 0},
        {program, "exit 0", "C:\\windows", program + " exit 0", "C:\\windows", 0},
        // The program's C run time would split the path at its blank.
        {blank_path, "exit 5", nullptr, '"' + blank_path + "\" exit 5", own, 5},
        {blank_path, "exit \"6\"", nullptr, '"' + blank_path + "\" exit \"6\"", own, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command_line);
        std::ofstream(log_, std::ios::trunc).close();
        Target target = sw.init(c.path.c_str(), c.arguments, c.directory, 0, 0, 0);
        ASSERT_NE(target, nullptr);
        sw.go(target);
        ASSERT_TRUE(front_end.wait_for(kNotifyExited));
        EXPECT_EQ(sw.terminate(target), 1);
        EXPECT_EQ(sw.exit_code(), c.exit_code);
        std::string echoed = console();
        EXPECT_NE(echoed.find("cmdline=[" + c.command_line + "]"), std::string::npos) << echoed;
        EXPECT_NE(echoed.find("cwd=[" + c.working_directory + "]"), std::string::npos) << echoed;
    }
    DeleteFileA(blank_path.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(DebugTarget, TwoTargetsAtOnceNeverSignalEachOther) {
    const std::string program = fixture_path("swdebuggee.exe");
    Target first = sw.init(program.c_str(), "spin", nullptr, 0, 0, 0);
    Target second = sw.init(program.c_str(), "spin", nullptr, 0, 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    sw.go(first);
    sw.go(second);
    EXPECT_EQ(sw.break_(second), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.status(second), kStopped);
    EXPECT_FALSE(front_end.wait_for(kNotifyStopped, 300));
    int first_status = sw.status(first);
    EXPECT_TRUE(first_status == kRunning || first_status == kExceptionPassed) << first_status;
    EXPECT_EQ(sw.terminate(first), 1);
    EXPECT_EQ(sw.terminate(second), 1);
}

TEST_F(DebugTarget, ABreakpointOnALineWithoutCodeGoesToTheNextLineAndStopsThere) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "spin", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sw.breakpoint_add(target, "ROOT_CLASS.E", 13), 1); // the blank line before the spin test
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.last_integer(), 14);
    EXPECT_STREQ(sw.last_string(), "root_class.e");
    EXPECT_EQ(sw.breakpoint_add(target, "root_class.e", 13), 1); // a second time keeps one breakpoint
    EXPECT_EQ(sw.breakpoint_add(target, "no_class.e", 14), 0);
    EXPECT_EQ(sw.breakpoint_remove(target, "root_class.e", 12), 0);
    EXPECT_EQ(sw.last_boolean(), 0);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.status(target), kStopped);
    EXPECT_EQ(sw.breakpoint_remove(target, "root_class.e", 13), 1);
    sw.go(target);
    EXPECT_FALSE(front_end.wait_for(kNotifyStopped, 300));
    EXPECT_EQ(sw.terminate(target), 1);
}

TEST_F(DebugTarget, AUserBreakpointGoesBackInAfterEachHit) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "recursion 3", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_add(target, "root_class.e", 42), 1); // lands on if (n > 1), once per activation
    EXPECT_EQ(sw.last_integer(), 43);
    sw.go(target);
    for (int activation = 0; activation < 3; ++activation) {
        SCOPED_TRACE(activation);
        ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
        sw.go(target);
    }
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_FALSE(front_end.wait_for(kNotifyStopped, 0));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 0); // every covered byte came back
}

TEST_F(DebugTarget, ADivideByZeroStopsWithItsTextAndCodeAndGoesBackToTheProgram) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "divide", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyException));
    EXPECT_EQ(sw.status(target), kException);
    EXPECT_EQ(sw.exception_text(target), 1);
    EXPECT_STREQ(sw.last_string(), "Integer divide by zero.");
    sw.exception_code(target);
    EXPECT_EQ(sw.last_integer(), 10000);
    sw.exception_routine(target);
    EXPECT_STREQ(sw.last_string(), "divide");
    sw.go(target); // the program gets the exception and ends as it chooses
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 4);
}

TEST_F(DebugTarget, ExceptionsWhoseStopFlagIsClearedGoStraightToTheProgram) {
    sw.set_stop_exception(10000, 0);
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "divide", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_FALSE(front_end.wait_for(kNotifyException, 0));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 4);
    sw.set_stop_exception(10000, 1);
}

TEST_F(DebugTarget, AnEiffelExceptionStopsWithItsReport) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "eiffel", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyException));
    EXPECT_EQ(sw.status(target), kException);
    struct Case {
        int (*read)(Target);
        const char* expected;
    } texts[] = {
        {sw.exception_text, "raised"}, {sw.exception_routine, "fail"}, {sw.exception_tag, "not_reached"}};
    for (const Case& c : texts) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.read(target), 1);
        EXPECT_STREQ(sw.last_string(), c.expected);
    }
    sw.exception_code(target);
    EXPECT_EQ(sw.last_integer(), 10006);
    sw.exception_object(target);
    EXPECT_NE(sw.last_pointer(), 0u);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 3);
}

TEST_F(DebugTarget, AClearedStopTableLetsOnlyTheCodesSetAgainStop) {
    sw.clear_stop_exceptions();
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "rescue", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target); // the rescued exception runs on without a stop
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_FALSE(front_end.wait_for(kNotifyException, 0));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 0);
    for (int i = 1; i <= 64; ++i)
        sw.set_stop_exception(sw.exception_item(i), 1);
    sw.set_stop_exception(sw.exception_item(65), 1);
}

TEST(StepwickRegisters, ExceptionNamesAndTheLastString) {
    Stepwick sw;
    EXPECT_STREQ(sw.exception_name(10035), "  RESERVED");
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_STREQ(sw.exception_name(20000), "User raise exception");
    EXPECT_EQ(sw.exception_name(10064), nullptr);
    EXPECT_EQ(sw.last_boolean(), 0);
    EXPECT_EQ(sw.exception_item(65), 20000);
    EXPECT_EQ(sw.exception_item(66), 0);
    sw.set_last_string(nullptr);
    EXPECT_EQ(sw.last_string(), nullptr);
    sw.set_last_string("kept");
    EXPECT_STREQ(sw.last_string(), "kept");
    // 8-byte values come as their low and high words.
    struct Case {
        void (*set)(unsigned, unsigned);
        double (*get)();
        double value;
    } doubles[] = {{sw.set_last_double, sw.last_double, -2.5}, {sw.set_last_real, sw.last_real, 1e300}};
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.value);
        unsigned long long bits;
        std::memcpy(&bits, &c.value, sizeof bits);
        c.set(static_cast<unsigned>(bits), static_cast<unsigned>(bits >> 32));
        EXPECT_EQ(c.get(), c.value);
    }
}

namespace {
// The top frames of a stopped program, with their lines and routines.
struct StackView {
    Frame frames[100]{};
    int count = 0;
};

StackView read_stack(Stepwick& sw, Target target) {
    StackView view;
    view.count = sw.frames_count(target);
    sw.stack(target, view.frames);
    return view;
}
} // namespace

TEST_F(DebugTarget, StepsOverARecursiveCallAndOutToTheCallerAndReadsTheFrames) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "recursion 3", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_add(target, "root_class.e", 43), 1);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));

    StackView stack = read_stack(sw, target);
    ASSERT_GE(stack.count, 2);
    EXPECT_LE(stack.count, 100);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 43);
    EXPECT_STREQ(sw.file_by_bp(target, &stack.frames[0]), "root_class.e");
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "factorial");
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "make");
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[1]),
              12); // the call ends its line: the caller is at the call
    EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, 24, 0), 3u); // the argument n
    EXPECT_EQ(sw.last_boolean(), 1);

    // The routines' visible entries: make's hidden local is skipped.
    unsigned long long factorial = sw.routine_id(target, &stack.frames[0]);
    EXPECT_EQ(sw.is_function(target, factorial), 1);
    EXPECT_EQ(sw.has_rescue(target, &stack.frames[0]), 0);
    EXPECT_EQ(sw.args_count(target, factorial), 1);
    EXPECT_STREQ(sw.arg_name(target, factorial, 1), "n");
    EXPECT_EQ(sw.arg_offset(target, factorial, 1), 24);
    EXPECT_EQ(sw.arg_name(target, factorial, 2), nullptr);
    EXPECT_STREQ(sw.class_name(target, sw.function_type(target, factorial)), "INTEGER");
    EXPECT_STREQ(sw.class_name(target, sw.arg_type(target, factorial, 1)), "INTEGER");
    EXPECT_EQ(sw.arg_type(target, factorial, 2), nullptr);
    unsigned long long make = sw.routine_id(target, &stack.frames[1]);
    EXPECT_EQ(sw.is_function(target, make), 0);
    EXPECT_EQ(sw.function_type(target, make), nullptr);
    EXPECT_EQ(sw.args_count(target, make), 2);
    EXPECT_EQ(sw.arg_loc_count(target, make), 2);
    EXPECT_STREQ(sw.arg_name(target, make, 2), "argument");
    EXPECT_STREQ(sw.class_name(target, sw.arg_type(target, make, 2)), "POINTER");

    // Current, its class and its attributes, as the program set them.
    unsigned long long current = sw.object(target, &stack.frames[0]);
    EXPECT_EQ(current, sw.object(target, &stack.frames[1]));
    const dbg_class_descriptor* root_class = sw.class_magic(target, current);
    ASSERT_NE(root_class, nullptr);
    EXPECT_EQ(sw.current_magic(target, &stack.frames[0]), root_class);
    EXPECT_EQ(sw.is_expanded_current(target, &stack.frames[0]), 0);
    EXPECT_STREQ(sw.class_name(target, root_class), "ROOT_CLASS");
    ASSERT_EQ(sw.attr_count(target, root_class), 4);
    struct Attribute {
        const char* name;
        const char* type; // given by type id, or by the address of its descriptor for items
    } attributes[] = {
        {"name", "STRING"}, {"count", "INTEGER"}, {"items", "ARRAY [INTEGER]"}, {"names", "ARRAY [STRING]"}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(sw.attr_name(target, root_class, n), attributes[n - 1].name);
        EXPECT_STREQ(sw.class_name(target, sw.attr_type(target, root_class, n)), attributes[n - 1].type);
    }
    EXPECT_EQ(sw.attr_name(target, root_class, 5), nullptr);
    EXPECT_EQ(sw.attr_type(target, root_class, 5), nullptr);
    EXPECT_EQ(sw.dword_param(target, current, sw.attr_offset(target, root_class, 2), 0), 42u);
    EXPECT_EQ(sw.set_dword(target, current, sw.attr_offset(target, root_class, 2), 43), 1);
    EXPECT_EQ(sw.dword_param(target, current, sw.attr_offset(target, root_class, 2), 0), 43u);
    // A NUL inside the STRING comes back as 0x80, and the 0x80 byte as itself.
    EXPECT_STREQ(sw.string_param(target, current, sw.attr_offset(target, root_class, 1), 0),
                 "root\x80with\x80");
    unsigned long long name = sw.ptr_param(target, current, 0, 0);
    EXPECT_EQ(sw.is_string(target, name), 1);
    EXPECT_EQ(sw.is_string(target, current), 0);

    ASSERT_EQ(sw.breakpoint_remove(target, "root_class.e", 43), 1);
    sw.step_over(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    stack = read_stack(sw, target);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 44);

    // Over the recursive call: the inner activations pass the breakpoint behind it.
    sw.step_over(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    stack = read_stack(sw, target);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 44);
    EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, 24, 0), 3u);
    EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, -8, 1), 1u); // the product is not stored yet
    EXPECT_EQ(sw.result_value(target, &stack.frames[0], 2), 1);
    EXPECT_EQ(sw.last_integer(), 1);
    EXPECT_EQ(sw.put_result_int(target, &stack.frames[0], -5), 1);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, -8, 1), static_cast<unsigned>(-5));

    sw.step_out(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "make");
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 14);

    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 0);
}

TEST_F(DebugTarget, StepIntoEntersTheCalledRoutineAndGoToCursorRunsToALine) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "recursion 2", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go_to_cursor(target, "root_class.e", 44);
    EXPECT_EQ(sw.last_boolean(), 0); // only a stopped program runs to a line
    ASSERT_EQ(sw.breakpoint_add(target, "root_class.e", 12), 1);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    sw.step_into(target); // through the run time's atoi to the rest of the line
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    StackView stack = read_stack(sw, target);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 12);
    sw.step_into(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "factorial");
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 40);
    EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, -8, 1), 0u); // no Result before the prologue
    EXPECT_EQ(sw.last_boolean(), 0);
    sw.set_last_boolean(1);
    EXPECT_EQ(sw.result_value(target, &stack.frames[0], 2), 0);
    EXPECT_EQ(sw.last_boolean(), 0);
    sw.set_last_boolean(1);
    EXPECT_EQ(sw.string_param(target, stack.frames[0].word, -8, 1), nullptr);
    EXPECT_EQ(sw.last_boolean(), 0);

    sw.go_to_cursor(target, "root_class.e", 45);
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    stack = read_stack(sw, target);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 45);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
}

namespace {
// The descriptor address of the routine of a class with the given name.
unsigned long long routine_named(Stepwick& sw, Target target, const dbg_class_descriptor* owner,
                                 const char* name) {
    for (unsigned long long r = sw.first_routine(target, owner); r != 0; r = sw.next_routine(target, owner))
        if (std::string(sw.routine_name_of(target, r)) == name)
            return r;
    return 0;
}

// The root object and its class at a stop in one of its routines.
struct RootView {
    unsigned long long current = 0;
    const dbg_class_descriptor* root_class = nullptr;
};

RootView read_root(Stepwick& sw, Target target) {
    StackView stack = read_stack(sw, target);
    RootView view;
    view.current = sw.object(target, &stack.frames[0]);
    view.root_class = sw.class_magic(target, view.current);
    return view;
}
} // namespace

TEST_F(DebugTarget, OnceValuesWrittenBeforeTheFirstCallMarkTheRoutineCalled) {
    constexpr int kInteger = 2, kDouble = 5;
    Target target = run_to("exit 0", "root_class.e", 24); // before the once routine runs
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_add(target, "root_class.e", 25), 1); // after it
    RootView root = read_root(sw, target);
    ASSERT_NE(root.root_class, nullptr);
    unsigned long long once = routine_named(sw, target, root.root_class, "long_named");
    ASSERT_NE(once, 0u);
    EXPECT_EQ(sw.is_once_called(target, once), 0);
    EXPECT_EQ(sw.put_once_int(target, once, 1234), 1);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.is_once_called(target, once), 1);
    EXPECT_EQ(sw.once_value(target, once, kInteger), 1);
    EXPECT_EQ(sw.last_integer(), 1234);
    const double written = -2.5;
    unsigned long long bits;
    std::memcpy(&bits, &written, sizeof bits);
    EXPECT_EQ(
        sw.put_once_double(target, once, static_cast<unsigned>(bits), static_cast<unsigned>(bits >> 32)), 1);
    EXPECT_EQ(sw.once_value(target, once, kDouble), 1);
    EXPECT_EQ(sw.last_double(), written);
    unsigned long long make = sw.first_routine(target, root.root_class);
    EXPECT_EQ(sw.put_once_int(target, make, 1), 0); // no once routine
    EXPECT_EQ(sw.last_boolean(), 0);

    sw.go(target); // the program's own value replaces the one written
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.once_value(target, once, kInteger), 1);
    EXPECT_EQ(sw.last_integer(), 7);
    run_to_exit(target);
}

TEST_F(DebugTarget, ArraysAndOnceValuesReadBackAsTheProgramSetThem) {
    constexpr int kInteger = 2, kAddress = 6;
    Target target = run_to("exit 0", "root_class.e", 25); // after the once routine ran
    ASSERT_NE(target, nullptr);
    RootView root = read_root(sw, target);
    ASSERT_NE(root.root_class, nullptr);

    unsigned long long items =
        sw.ptr_param(target, root.current, sw.attr_offset(target, root.root_class, 3), 0);
    EXPECT_STREQ(sw.class_name(target, sw.class_magic(target, items)), "ARRAY [INTEGER]");
    EXPECT_STREQ(sw.class_name(target, sw.item_type(target, items)), "INTEGER");
    EXPECT_EQ(sw.array_count(target, items), 1);
    EXPECT_EQ(sw.last_integer(), 3);
    EXPECT_EQ(sw.array_lower(target, items), 1);
    EXPECT_EQ(sw.last_integer(), 5);
    struct Case {
        int index;
        int value;
    } values[] = {{5, 10}, {6, -20}, {7, 30}};
    for (const Case& c : values) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(sw.array_value(target, items, kInteger, c.index), 1);
        EXPECT_EQ(sw.last_integer(), c.value);
    }
    EXPECT_EQ(sw.array_value(target, items, 7, 5), 0); // no such kind
    EXPECT_EQ(sw.put_int_item(target, items, 6, 99), 1);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.array_value(target, items, kInteger, 6), 1);
    EXPECT_EQ(sw.last_integer(), 99);
    EXPECT_EQ(sw.array_value(target, items, kInteger, 7), 1); // its neighbour is untouched
    EXPECT_EQ(sw.last_integer(), 30);

    // Items that are references: a whole reference goes in.
    unsigned long long names =
        sw.ptr_param(target, root.current, sw.attr_offset(target, root.root_class, 4), 0);
    EXPECT_STREQ(sw.class_name(target, sw.item_type(target, names)), "STRING"); // by descriptor address
    EXPECT_STREQ(sw.string_item(target, names, 1), "one");
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_STREQ(sw.string_item(target, names, 2), "two");
    ASSERT_EQ(sw.array_value(target, names, 3, 2), 1);
    EXPECT_EQ(sw.put_ptr_item(target, names, 1, sw.last_pointer()), 1);
    EXPECT_STREQ(sw.string_item(target, names, 1), "two");
    EXPECT_EQ(sw.string_item(target, 0, 1), nullptr);
    EXPECT_EQ(sw.last_boolean(), 0);

    unsigned long long once = routine_named(sw, target, root.root_class, "long_named");
    ASSERT_NE(once, 0u);
    EXPECT_EQ(sw.is_once(target, once), 1);
    EXPECT_EQ(sw.is_once_called(target, once), 1);
    EXPECT_EQ(sw.once_value(target, once, kInteger), 1);
    EXPECT_EQ(sw.last_integer(), 7);
    unsigned long long make = sw.first_routine(target, root.root_class);
    EXPECT_STREQ(sw.routine_name_of(target, make), "make");
    EXPECT_EQ(sw.is_once(target, make), 0);
    EXPECT_EQ(sw.once_value(target, make, kAddress), 0);
    EXPECT_EQ(sw.once_string(target, make), nullptr);

    run_to_exit(target);
}

TEST_F(DebugTarget, BasicTypesAreKnownByTheirFlagsAndTheirNames) {
    Target target = run_to("exit 0", "root_class.e", 25);
    ASSERT_NE(target, nullptr);
    RootView root = read_root(sw, target);
    ASSERT_NE(root.root_class, nullptr);
    unsigned long long items =
        sw.ptr_param(target, root.current, sw.attr_offset(target, root.root_class, 3), 0);
    const dbg_class_descriptor* integer = sw.attr_type(target, root.root_class, 2);
    const dbg_class_descriptor* array = sw.class_magic(target, items); // "ARRAY [INTEGER]", but no basic type
    const dbg_class_descriptor* pointer = sw.arg_type(target, sw.first_routine(target, root.root_class), 1);
    struct Case {
        const char* name;
        Stepwick::ClassTest test;
        const dbg_class_descriptor* descriptor;
        int expected;
    } cases[] = {
        {"integer", sw.is_integer, integer, 1},  {"integer of an array", sw.is_integer, array, 0},
        {"pointer", sw.is_pointer, pointer, 1},  {"integer is no pointer", sw.is_pointer, integer, 0},
        {"boolean", sw.is_boolean, integer, 0},  {"character", sw.is_character, integer, 0},
        {"real", sw.is_real, integer, 0},        {"double", sw.is_double, integer, 0},
        {"no class", sw.is_integer, nullptr, 0}, {"root class", sw.is_integer, root.root_class, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.test(target, c.descriptor), c.expected);
    }
    run_to_exit(target);
}

TEST_F(DebugTarget, AStringResultReadsBackWithItsZeroCharacter) {
    Target target = run_to("runtime 2", "second_class.e", 62); // return Result
    ASSERT_NE(target, nullptr);
    StackView stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "greeting");
    EXPECT_STREQ(sw.result_string(target, &stack.frames[0]), "root\x80with\x80");
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_STREQ(sw.class_name(target, sw.function_type(target, sw.routine_id(target, &stack.frames[0]))),
                 "STRING");
    run_to_exit(target);
}

TEST_F(DebugTarget, StopsInTheRunTimeFindTheServedRoutineAndCurrentsClass) {
    struct Case {
        const char* mode;
        int line;
        const char* routine; // of the top frame
        const char* current_class;
        int expanded;
    } cases[] = {
        // First range: the descriptor on the stack while rbx is saved, then at rbx + 24.
        {"runtime 2", 4, "expanded_work", "INTEGER", 1},
        {"runtime 2", 6, "long_named", "ROOT_CLASS", 0},
        // Second range: no routine, the class of the object the frame holds as Current.
        {"runtime 3", 6, nullptr, "ROOT_CLASS", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " line " + std::to_string(c.line));
        Target target = run_to(c.mode, "runtime.c", c.line, 0); // the run time's lines count
        ASSERT_NE(target, nullptr);
        StackView stack = read_stack(sw, target);
        ASSERT_GE(stack.count, 3);
        if (c.routine != nullptr) {
            EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), c.routine);
        } else {
            EXPECT_EQ(sw.routine_name(target, &stack.frames[0]), nullptr);
        }
        EXPECT_STREQ(sw.class_name(target, sw.current_magic(target, &stack.frames[0])), c.current_class);
        EXPECT_EQ(sw.is_expanded_current(target, &stack.frames[0]), c.expanded);
        EXPECT_EQ(sw.has_rescue(target, &stack.frames[0]), 0);
        // The calling routine runs on an expanded Current: its class is the routine's own.
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "expanded_work");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[1]), 53);
        EXPECT_EQ(sw.is_expanded_current(target, &stack.frames[1]), 1);
        EXPECT_STREQ(sw.class_name(target, sw.current_magic(target, &stack.frames[1])), "INTEGER");
        EXPECT_EQ(sw.object_param(target, stack.frames[1].word, 16, 1, 0), stack.frames[1].word + 16);
        run_to_exit(target);
    }
}

TEST_F(DebugTarget, AStepOverARoutineThatIsRescuedEndsAtTheRescueClause) {
    constexpr int kCheckViolation = 10006;
    sw.set_stop_exception(kCheckViolation, 0); // the program handles it: no stop at the exception
    Target target = run_to("rescue", "second_class.e", 31); // the raise
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    sw.step_over(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    StackView stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "attempt_rescue");
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 40);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 0); // the rescue clause ran in place of the rest of the routine
    sw.set_stop_exception(kCheckViolation, 1);
}

TEST_F(DebugTarget, ARaiseAtAStopRunsTheProgramIntoItsRaiseRoutine) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "exit 0", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_add(target, "root_class.e", 14), 1);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    sw.raise(target, 20000);
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyException)); // no further command needed
    EXPECT_EQ(sw.status(target), kException);
    sw.exception_code(target);
    EXPECT_EQ(sw.last_integer(), 20000);
    sw.exception_routine(target);
    EXPECT_STREQ(sw.last_string(), "raise");
    sw.raise(target, 20000);
    EXPECT_EQ(sw.last_boolean(), 0); // not at an exception stop
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 3); // the program had no rescue clause for it
}

// The run time's raise call ends its line or stands before the next one, so the address the
// exception record gives lies on the next line; a system exception stops on its own instruction.
TEST_F(DebugTarget, AnExceptionStopShowsTheLineOfTheRaiseAndOfEachCall) {
    struct Case {
        const char* mode;
        const char* routine;
        int line;
        int caller_line;
    } cases[] = {{"eiffel", "fail", 21, 19}, {"rescue", "attempt", 31, 21}, {"divide", "divide", 11, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), c.mode, nullptr, 0, 1, 0);
        ASSERT_NE(target, nullptr);
        sw.go(target);
        ASSERT_TRUE(front_end.wait_for(kNotifyException));
        StackView stack = read_stack(sw, target);
        ASSERT_GE(stack.count, 2);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), c.routine);
        EXPECT_STREQ(sw.file_by_bp(target, &stack.frames[0]), "second_class.e");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), c.line);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "make");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[1]), c.caller_line);
        EXPECT_EQ(sw.terminate(target), 1);
    }
}

// The engine sends the program into its raise routine from where it stopped: that frame shows its
// own line, also where the stop follows a call (line 14 comes right after the call that ends line
// 12), while the frames below it, whose addresses are true return addresses after a call, show the
// lines of their calls.
TEST_F(DebugTarget, ARaiseAtABreakpointShowsEachFrameOnItsOwnLine) {
    struct Case {
        const char* mode;
        int line;
        std::vector<int> lines; // of the frames that have one, from the top
    } cases[] = {{"exit 0", 24, {24}}, {"recursion 2", 43, {43, 12}}, {"recursion 2", 14, {14}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " line " + std::to_string(c.line));
        Target target = run_to(c.mode, "root_class.e", c.line);
        ASSERT_NE(target, nullptr);
        sw.raise(target, 20000);
        ASSERT_TRUE(front_end.wait_for(kNotifyException));
        StackView stack = read_stack(sw, target);
        std::vector<int> lines;
        for (int i = 0; i < stack.count; ++i) {
            int line = sw.line_by_bp(target, &stack.frames[i]);
            if (line != -1)
                lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(sw.terminate(target), 1);
    }
}

// Below the program's main routine lies start-up code that keeps no frame pointer: the walk ends
// there, and after the exit there is no stack at all.
TEST_F(DebugTarget, TheStackEndsWithTheProgramsOwnFramesAndIsEmptyAfterTheExit) {
    Target target = run_to("recursion 2", "root_class.e", 43);
    ASSERT_NE(target, nullptr);
    StackView stack = read_stack(sw, target);
    ASSERT_EQ(stack.count, 3) << "factorial, make and the C main that called it";
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "factorial");
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "make");
    EXPECT_NE(stack.frames[2].code, 0u);
    EXPECT_EQ(stack.frames[3].word, 0u);
    EXPECT_EQ(sw.stack(target, stack.frames), 0u); // walked to its end

    EXPECT_EQ(sw.breakpoint_clear_all(target), 1);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.frames_count(target), 0);
    Frame untouched[100];
    std::memset(untouched, 0x5A, sizeof untouched);
    EXPECT_EQ(sw.stack(target, untouched), 0u);
    EXPECT_EQ(untouched[0].word, 0x5A5A5A5A5A5A5A5Aull);
    EXPECT_EQ(sw.terminate(target), 1);
}

// A front end may still hold what it read at the last stop when the program has ended, and init
// gives it NULL when the start failed.
TEST_F(DebugTarget, EveryExportAnswersANullOrEndedTargetWithItsFailureValue) {
    Target target = run_to("exit 0", "root_class.e", 25);
    ASSERT_NE(target, nullptr);
    StackView stack = read_stack(sw, target);
    RootView root = read_root(sw, target);
    ASSERT_NE(root.root_class, nullptr);
    const Frame* frame = &stack.frames[0];
    unsigned long long routine = sw.routine_id(target, frame);
    unsigned long long once = routine_named(sw, target, root.root_class, "long_named");
    unsigned long long items =
        sw.ptr_param(target, root.current, sw.attr_offset(target, root.root_class, 3), 0);
    ASSERT_NE(routine, 0u);
    ASSERT_NE(once, 0u);
    ASSERT_NE(items, 0u);
    EXPECT_EQ(sw.breakpoint_clear_all(target), 1);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));

    auto pointer = [](const void* p) { return static_cast<long long>(reinterpret_cast<std::uintptr_t>(p)); };
    // The run commands answer through the last boolean.
    auto refused = [this](std::function<void(Target)> command) {
        return [this, command](Target t) {
            sw.set_last_boolean(1);
            command(t);
            return static_cast<long long>(sw.last_boolean());
        };
    };
    struct Case {
        const char* name;
        std::function<long long(Target)> call;
        long long failure;
    } cases[] = {
        {"break_", [&](Target t) { return sw.break_(t); }, 0},
        {"program_go", refused(sw.go), 0},
        {"program_step_into", refused(sw.step_into), 0},
        {"program_step_over", refused(sw.step_over), 0},
        {"program_step_out", refused(sw.step_out), 0},
        {"program_go_to_cursor", refused([&](Target t) { sw.go_to_cursor(t, "root_class.e", 24); }), 0},
        {"dbg_raise_exception", refused([&](Target t) { sw.raise(t, 20000); }), 0},
        {"breakpoint_add", [&](Target t) { return sw.breakpoint_add(t, "root_class.e", 24); }, 0},
        {"breakpoint_remove", [&](Target t) { return sw.breakpoint_remove(t, "root_class.e", 25); }, 0},
        {"breakpoint_clear_all", [&](Target t) { return sw.breakpoint_clear_all(t); }, 0},
        {"dbg_set_trace_mode", [&](Target t) { return sw.set_trace_mode(t, 1); }, 0},
        {"dbg_get_stack_frames_count", [&](Target t) { return sw.frames_count(t); }, 0},
        {"line_by_bp", [&](Target t) { return sw.line_by_bp(t, frame); }, -1},
        {"file_by_bp", [&](Target t) { return pointer(sw.file_by_bp(t, frame)); }, 0},
        {"routine_name", [&](Target t) { return pointer(sw.routine_name(t, frame)); }, 0},
        {"get_object", [&](Target t) { return static_cast<long long>(sw.object(t, frame)); }, 0},
        {"dbg_get_routine_id", [&](Target t) { return static_cast<long long>(sw.routine_id(t, frame)); }, 0},
        {"has_rescue_clause", [&](Target t) { return sw.has_rescue(t, frame); }, 0},
        {"dbg_get_current_magic", [&](Target t) { return pointer(sw.current_magic(t, frame)); }, 0},
        {"dbg_is_expanded_current", [&](Target t) { return sw.is_expanded_current(t, frame); }, 0},
        {"dbg_get_result_value", [&](Target t) { return sw.result_value(t, frame, 2); }, 0},
        {"get_dword_param", [&](Target t) { return sw.dword_param(t, root.current, 8, 0); }, 0},
        {"get_string_param", [&](Target t) { return pointer(sw.string_param(t, root.current, 0, 0)); }, 0},
        {"set_dword_param", [&](Target t) { return sw.set_dword(t, root.current, 8, 1); }, 0},
        {"dbg_get_class_magic", [&](Target t) { return pointer(sw.class_magic(t, root.current)); }, 0},
        {"dbg_get_frst_routine",
         [&](Target t) { return static_cast<long long>(sw.first_routine(t, root.root_class)); }, 0},
        {"dbg_get_routine_name", [&](Target t) { return pointer(sw.routine_name_of(t, routine)); }, 0},
        {"dbg_is_function", [&](Target t) { return sw.is_function(t, routine); }, 0},
        {"dbg_get_once_value", [&](Target t) { return sw.once_value(t, once, 2); }, 0},
        {"dbg_put_once_int", [&](Target t) { return sw.put_once_int(t, once, 1); }, 0},
        {"dbg_get_array_count", [&](Target t) { return sw.array_count(t, items); }, 0},
        {"dbg_get_array_value", [&](Target t) { return sw.array_value(t, items, 2, 5); }, 0},
    };
    for (Target given : {static_cast<Target>(nullptr), target}) {
        SCOPED_TRACE(given == nullptr ? "NULL" : "ended");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.call(given), c.failure);
        }
    }
    EXPECT_EQ(sw.status(nullptr), 4);
    EXPECT_EQ(sw.status(target), kExited);
    EXPECT_EQ(sw.terminate(target), 1);
}

// The worker thread calls tick in a loop while the main thread sleeps: a breakpoint in tick stops in
// the worker, whose stack is shown, and every go lets the worker past it to its next call while the
// main thread runs on too.
TEST_F(DebugTarget, ABreakpointHitByAnotherThreadStopsInThatThreadAndEachGoMovesItOn) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "worker", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    Sleep(200);
    ASSERT_EQ(sw.breakpoint_add(target, "worker.e", 31), 1); // while the program runs
    long long count = -1;
    for (int go = 0; go < 5; ++go) {
        SCOPED_TRACE(go);
        ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
        StackView stack = read_stack(sw, target);
        ASSERT_GE(stack.count, 2);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "tick");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 31);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "ticker");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[1]), 23);
        long long now = sw.dword_param(target, stack.frames[0].word, 24, 0); // the argument count
        EXPECT_GT(now, count);
        count = now;
        sw.go(target);
        EXPECT_EQ(sw.last_boolean(), 1);
    }
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    ASSERT_EQ(sw.breakpoint_add(target, "worker.e", 13), 1); // the main thread's sleep
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    StackView stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "watch");
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "make");
    EXPECT_EQ(sw.terminate(target), 1);
}

// A stop in the worker thread is that thread's: a step over and a step out go on in tick and its
// caller, and a raise goes into the worker, whose frames then show where it was stopped.
TEST_F(DebugTarget, StepsAndARaiseAtAStopInAnotherThreadActOnThatThread) {
    Target target = run_to("worker", "worker.e", 31);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    struct Step {
        void (*command)(Target);
        const char* routine;
        int line;
    } steps[] = {{sw.step_over, "tick", 32}, {sw.step_out, "ticker", 23}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.routine);
        step.command(target);
        ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
        StackView stack = read_stack(sw, target);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), step.routine);
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), step.line);
    }
    sw.raise(target, 20000);
    ASSERT_TRUE(front_end.wait_for(kNotifyException));
    sw.exception_routine(target);
    EXPECT_STREQ(sw.last_string(), "raise");
    StackView stack = read_stack(sw, target);
    std::vector<std::string> routines;
    for (int i = 0; i < stack.count; ++i) {
        const char* name = sw.routine_name(target, &stack.frames[i]);
        if (name != nullptr) {
            routines.push_back(name);
            EXPECT_EQ(sw.line_by_bp(target, &stack.frames[i]), 23);
        }
    }
    EXPECT_EQ(routines, std::vector<std::string>{"ticker"});
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 3); // the worker had no rescue clause for it
}

namespace {
// Steps out of code that is no routine of the program, which keeps no frame of the engine's
// layout: the program stops in the routine of the program that called it, not at its end.
void expect_step_out_to(Stepwick& sw, FrontEnd& front_end, Target target, const char* routine,
                        const char* file) {
    StackView stack = read_stack(sw, target);
    EXPECT_EQ(sw.routine_name(target, &stack.frames[0]), nullptr) << "not in a routine of the program";
    sw.step_out(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    EXPECT_EQ(sw.status(target), kStopped);
    stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), routine);
    EXPECT_STREQ(sw.file_by_bp(target, &stack.frames[0]), file);
}
} // namespace

TEST_F(DebugTarget, StepOutOfACRoutineSteppedIntoStopsInTheEiffelCaller) {
    Target target = run_to("native", "root_class.e", 28, 0); // every line counts
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    sw.step_into(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    sw.step_over(target); // past the C routine's prologue: its frame is on the stack
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    StackView stack = read_stack(sw, target);
    EXPECT_STREQ(sw.routine_name(target, &stack.frames[1]), "make");
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[1]), 28);
    expect_step_out_to(sw, front_end, target, "make", "root_class.e");
    stack = read_stack(sw, target);
    EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), 29); // the call ended line 28
    run_to_exit(target);
    EXPECT_EQ(sw.exit_code(), 0);
}

TEST_F(DebugTarget, StepOutAfterABreakInLibraryCodeStopsInTheEiffelCaller) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "worker", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    Sleep(300); // the main thread sleeps in watch from here on
    ASSERT_EQ(sw.break_(target), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    expect_step_out_to(sw, front_end, target, "watch", "worker.e");
    EXPECT_EQ(sw.terminate(target), 1);
}

// 300 activations of factorial below make: the first 100 frames come from dbg_get_stack, the
// rest 100 at a time after the last frame read, each with its routine, line and argument.
TEST_F(DebugTarget, AStackOf300FramesIsReadOnPastTheHundredthFrame) {
    constexpr int kDepth = 300;
    Target target = run_to("recursion 300", "root_class.e", 45); // first reached in the deepest
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sw.frames_count(target), 100);
    std::vector<Frame> frames;
    Frame chunk[100];
    unsigned long long next = sw.stack(target, chunk);
    frames.assign(chunk, chunk + 100);
    while (next != 0) {
        ASSERT_LT(frames.size(), 1000u);
        Frame last = frames.back();
        next = sw.stack_after(target, &last, chunk);
        int filled = sw.last_integer();
        ASSERT_GT(filled, 0);
        ASSERT_LE(filled, 100);
        frames.insert(frames.end(), chunk, chunk + filled);
    }
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kDepth + 2)) << "factorial, make and the C main";
    for (int k = 0; k < kDepth; ++k) {
        SCOPED_TRACE(k);
        const Frame* frame = &frames[static_cast<std::size_t>(k)];
        ASSERT_STREQ(sw.routine_name(target, frame), "factorial");
        ASSERT_EQ(sw.line_by_bp(target, frame), k == 0 ? 45 : 44);
        ASSERT_EQ(sw.dword_param(target, frame->word, 24, 0), static_cast<unsigned>(k + 1)); // n
    }
    EXPECT_STREQ(sw.routine_name(target, &frames[kDepth]), "make");
    EXPECT_EQ(sw.line_by_bp(target, &frames[kDepth]), 12);
    EXPECT_STREQ(sw.file_by_bp(target, &frames[kDepth]), "root_class.e");

    Frame stranger{0x1234, 0x5678};
    sw.set_last_integer(7);
    EXPECT_EQ(sw.stack_after(target, &stranger, chunk), 0u);
    EXPECT_EQ(sw.last_integer(), 0);
    run_to_exit(target);
}

namespace {
// The routines of the program on the stack, from the top, each as "routine file:line".
std::vector<std::string> routines_on(Stepwick& sw, Target target, const StackView& stack) {
    std::vector<std::string> shown;
    for (int i = 0; i < stack.count; ++i) {
        const char* routine = sw.routine_name(target, &stack.frames[i]);
        if (routine == nullptr)
            continue;
        const char* file = sw.file_by_bp(target, &stack.frames[i]);
        shown.push_back(std::string(routine) + " " + (file != nullptr ? file : "?") + ":" +
                        std::to_string(sw.line_by_bp(target, &stack.frames[i])));
    }
    return shown;
}

// Each frame lies above the one it called, so no two frames share a frame word.
void expect_words_ascend(const StackView& stack) {
    for (int i = 1; i < stack.count; ++i)
        EXPECT_LT(stack.frames[i - 1].word, stack.frames[i].word) << "frame " << i;
}
} // namespace

// A C routine that keeps no frame pointer, at its first instruction (nothing pushed yet) and in its
// middle (its frame set up), in the main thread and in a worker: below it stands call_native, which
// called it, then the routines below that in the thread that stopped there.
TEST_F(DebugTarget, AStopInACRoutineShowsEveryRoutineOfTheProgramBelowIt) {
    const std::vector<std::string> in_main = {"call_native calls.e:11", "make root_class.e:32"};
    const std::vector<std::string> in_worker = {"call_native calls.e:11", "native_loop calls.e:32"};
    struct Case {
        const char* state;
        const char* mode;
        int line;
        const std::vector<std::string>& routines;
    } cases[] = {
        {"entry", "calls", 10, in_main},
        {"middle", "calls", 12, in_main},
        {"entry in a worker", "calls thread", 10, in_worker},
        {"middle in a worker", "calls thread", 12, in_worker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Target target = run_to(c.mode, "native.c", c.line, 0); // every line counts
        ASSERT_NE(target, nullptr);
        StackView stack = read_stack(sw, target);
        EXPECT_EQ(sw.routine_name(target, &stack.frames[0]), nullptr) << "not a routine of the program";
        EXPECT_EQ(routines_on(sw, target, stack), c.routines);
        expect_words_ascend(stack);
        Frame after[100];
        sw.stack_after(target, &stack.frames[0], after);
        ASSERT_EQ(sw.last_integer(), stack.count - 1);
        EXPECT_EQ(std::memcmp(after, stack.frames + 1, sizeof(Frame) * (stack.count - 1)), 0);
        EXPECT_EQ(sw.terminate(target), 1);
    }
}

// A break while the main thread sleeps or waits in the system stops it in the system's code, which
// keeps no frame of the engine's layout: the routines that called into the system are shown.
TEST_F(DebugTarget, ABreakIntoAProgramThatSleepsOrWaitsShowsTheRoutinesThatCalledTheSystem) {
    struct Case {
        const char* mode;
        std::vector<std::string> routines;
    } cases[] = {
        {"worker", {"watch worker.e:13", "make root_class.e:30"}},
        {"waits", {"waiter waits.e:14", "make root_class.e:34"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), c.mode, nullptr, 0, 1, 0);
        ASSERT_NE(target, nullptr);
        sw.go(target);
        Sleep(300); // the main thread sleeps or waits from here on
        ASSERT_EQ(sw.break_(target), 1);
        ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
        StackView stack = read_stack(sw, target);
        EXPECT_EQ(sw.routine_name(target, &stack.frames[0]), nullptr) << "in the system's code";
        EXPECT_EQ(routines_on(sw, target, stack), c.routines);
        expect_words_ascend(stack);
        EXPECT_EQ(sw.terminate(target), 1);
    }
}

// An integer division by zero in a C routine that keeps no frame pointer stops the program there:
// the routines below it are shown, and the C routine's frame has a word of its own.
TEST_F(DebugTarget, AnExceptionStopInACRoutineShowsEveryRoutineOfTheProgramBelowIt) {
    Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "calls fault", nullptr, 0, 1, 0);
    ASSERT_NE(target, nullptr);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyException));
    sw.exception_text(target);
    EXPECT_STREQ(sw.last_string(), "Integer divide by zero.");
    StackView stack = read_stack(sw, target);
    EXPECT_EQ(sw.routine_name(target, &stack.frames[0]), nullptr) << "not a routine of the program";
    EXPECT_EQ(routines_on(sw, target, stack),
              (std::vector<std::string>{"call_native calls.e:11", "make root_class.e:32"}));
    expect_words_ascend(stack);
    sw.go(target);
    ASSERT_TRUE(front_end.wait_for(kNotifyExited));
    EXPECT_EQ(sw.terminate(target), 1);
    EXPECT_EQ(sw.exit_code(), 4); // the program got the exception back
}

// Routines that C code or the system called: a callback through C code built without frame
// pointers, an activation of a recursion through that C code (the outer one has n 1), a window
// procedure reached through SendMessageA and qsort's comparison routine. Step out ends in the
// routine below them, behind its call, and the program ends as it would.
TEST_F(DebugTarget, StepOutOfARoutineThatCCodeOrTheSystemCalledStopsBehindTheCallBelowIt) {
    struct Case {
        const char* mode;
        int line; // of the stop, in callbacks.e
        const char* caller;
        int caller_line;
        unsigned caller_n; // the caller's argument n, where it has one
    } cases[] = {
        {"callback", 21, "through_c", 12, 0},
        {"countdown", 34, "countdown", 34, 1},
        {"window", 52, "send_message", 43, 0},
        {"sort", 71, "sort_items", 63, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Target target = step_from(c.mode, "callbacks.e", c.line, sw.step_out);
        ASSERT_NE(target, nullptr);
        StackView stack = read_stack(sw, target);
        EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), c.caller);
        EXPECT_STREQ(sw.file_by_bp(target, &stack.frames[0]), "callbacks.e");
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), c.caller_line);
        if (c.caller_n != 0) {
            EXPECT_EQ(sw.dword_param(target, stack.frames[0].word, 24, 0), c.caller_n);
        }
        run_to_exit(target);
        EXPECT_EQ(sw.exit_code(), 0);
    }
}

// Each line of events writes a debug string, loads a library, runs a thread that writes one and
// ends, or frees the library: a step into or over the line goes through the system's code and the
// events that come meanwhile and stops at the next line.
TEST_F(DebugTarget, AStepOverTheSystemsEventsStopsAtTheNextLine) {
    struct Step {
        const char* name;
        void (*command)(Target);
    } steps[] = {{"into", sw.step_into}, {"over", sw.step_over}};
    for (int line : {11, 12, 13, 14}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string("step ") + step.name + " at line " + std::to_string(line));
            Target target = step_from("events", "events.e", line, step.command);
            ASSERT_NE(target, nullptr);
            StackView stack = read_stack(sw, target);
            EXPECT_STREQ(sw.routine_name(target, &stack.frames[0]), "events");
            EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), line + 1);
            run_to_exit(target);
            EXPECT_EQ(sw.exit_code(), 0);
        }
    }
}

namespace {
// The id of the worker thread the debuggee started, from the debug string that names it.
DWORD worker_id(const std::string& console) {
    const std::string key = "worker=[";
    std::size_t at = console.find(key);
    return at == std::string::npos ? 0 : std::strtoul(console.c_str() + at + key.size(), nullptr, 10);
}
} // namespace

// Another program ends the thread of the stop while the program is stopped: no step or raise can
// act on it (each is refused with the reason), its stack is gone, and go runs the program on.
TEST_F(DebugTarget, ACommandForAThreadEndedAtTheStopIsRefusedAndItsStackIsGone) {
    Target target = run_to("worker", "worker.e", 31);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(sw.breakpoint_clear_all(target), 1);
    StackView stopped = read_stack(sw, target);
    ASSERT_STREQ(sw.routine_name(target, &stopped.frames[0]), "tick");
    HANDLE worker = OpenThread(THREAD_TERMINATE | SYNCHRONIZE, FALSE, worker_id(console()));
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(TerminateThread(worker, 0));
    ASSERT_EQ(WaitForSingleObject(worker, 5000), WAIT_OBJECT_0);
    CloseHandle(worker);

    EXPECT_EQ(sw.frames_count(target), 0);
    Frame untouched[100];
    std::memset(untouched, 0x5A, sizeof untouched);
    EXPECT_EQ(sw.stack(target, untouched), 0u);
    EXPECT_EQ(untouched[0].word, 0x5A5A5A5A5A5A5A5Aull);
    struct Command {
        const char* name;
        std::function<void(Target)> run;
    } commands[] = {{"step into", sw.step_into},
                    {"step over", sw.step_over},
                    {"step out", sw.step_out},
                    {"raise", [&](Target t) { sw.raise(t, 20000); }}};
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        sw.set_last_boolean(1);
        command.run(target);
        EXPECT_EQ(sw.last_boolean(), 0);
        EXPECT_STREQ(
            sw.last_string(),
            "The thread of the stop has ended: no step or raise can act on it; go runs the program on.");
        EXPECT_EQ(sw.status(target), kStopped);
    }
    EXPECT_FALSE(front_end.wait_for(kNotifyStopped, 200));

    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    Sleep(300);
    ASSERT_EQ(sw.break_(target), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
    StackView stack = read_stack(sw, target);
    EXPECT_EQ(routines_on(sw, target, stack),
              (std::vector<std::string>{"watch worker.e:13", "make root_class.e:30"}));
    EXPECT_EQ(sw.terminate(target), 1);
}

// In trace mode 0 every line counts: a frame of C code gives the file and line it is on, whether
// it is the top frame or C code below a routine; in trace mode 1 the C code shows none, and the
// system's code, which has no lines, shows none in either mode.
TEST_F(DebugTarget, EveryFrameOnALineOfTheTableGivesItsFileAndLineInTraceModeNought) {
    struct Case {
        const char* mode;
        const char* file;
        int line;
        char trace_mode;
        int frame;
        const char* frame_file; // nullptr: the frame has no line
        int frame_line;
    } cases[] = {
        {"calls", "native.c", 12, 0, 0, "native.c", 12},
        {"native", "native.c", 2, 0, 0, "native.c", 2},
        {"callback", "callbacks.e", 21, 0, 1, "native_calls.c", 8},
        {"callback", "callbacks.e", 21, 1, 1, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " trace mode " + std::to_string(c.trace_mode));
        Target target = run_to(c.mode, c.file, c.line, c.trace_mode);
        ASSERT_NE(target, nullptr);
        StackView stack = read_stack(sw, target);
        ASSERT_GT(stack.count, c.frame);
        const Frame* frame = &stack.frames[c.frame];
        EXPECT_EQ(sw.routine_name(target, frame), nullptr) << "C code";
        if (c.frame_file != nullptr) {
            EXPECT_STREQ(sw.file_by_bp(target, frame), c.frame_file);
        } else {
            EXPECT_EQ(sw.file_by_bp(target, frame), nullptr);
        }
        EXPECT_EQ(sw.line_by_bp(target, frame), c.frame_line);
        EXPECT_EQ(sw.terminate(target), 1);
    }
    for (char trace_mode : {0, 1}) {
        SCOPED_TRACE(std::string("a break in the system's code, trace mode ") + std::to_string(trace_mode));
        Target target = sw.init(fixture_path("swdebuggee.exe").c_str(), "worker", nullptr, 0, trace_mode, 0);
        ASSERT_NE(target, nullptr);
        sw.go(target);
        Sleep(300); // the main thread sleeps from here on
        ASSERT_EQ(sw.break_(target), 1);
        ASSERT_TRUE(front_end.wait_for(kNotifyStopped));
        StackView stack = read_stack(sw, target);
        EXPECT_EQ(sw.file_by_bp(target, &stack.frames[0]), nullptr);
        EXPECT_EQ(sw.line_by_bp(target, &stack.frames[0]), -1);
        EXPECT_EQ(routines_on(sw, target, stack),
                  (std::vector<std::string>{"watch worker.e:13", "make root_class.e:30"}));
        EXPECT_EQ(sw.terminate(target), 1);
    }
}

// A step out of the last line of a worker thread's routine runs the thread to its end: the step
// ends there with a stop, whose stack is the main thread's, and the program runs on from it.
TEST_F(DebugTarget, AStepWhoseThreadEndsStopsTheProgramWhenTheThreadEnds) {
    Target target = step_from("ending", "worker.e", 41, sw.step_over);
    ASSERT_NE(target, nullptr);
    StackView stack = read_stack(sw, target);
    ASSERT_STREQ(sw.routine_name(target, &stack.frames[0]), "short_work");
    ASSERT_EQ(sw.line_by_bp(target, &stack.frames[0]), 42);
    sw.step_over(target); // leaves the thread's only routine
    EXPECT_EQ(sw.last_boolean(), 1);
    ASSERT_TRUE(front_end.wait_for(kNotifyStopped, kStepWaitMs));
    EXPECT_EQ(sw.status(target), kStopped);
    stack = read_stack(sw, target);
    EXPECT_EQ(
        routines_on(sw, target, stack),
        (std::vector<std::string>{"watch worker.e:13", "more_modes modes.e:22", "make root_class.e:35"}));
    sw.go(target);
    EXPECT_EQ(sw.last_boolean(), 1);
    EXPECT_EQ(sw.terminate(target), 1);
}
