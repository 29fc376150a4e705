// One debugged program and the debugger thread that owns it.
#include "dbg_target.h"

#include "dbg_call_length.h"
#include "dbg_call_stack.h"
#include "dbg_eiffel_string.h"
#include "dbg_errors.h"
#include "dbg_library.h"
#include "dbg_process_memory.h"
#include "dbg_process_start.h"
#include "dbg_texts.h"
#include "ioshell.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr unsigned kFirstEventText = 1015;
constexpr unsigned kInitAckText = 1031;
constexpr unsigned kInitErrorText = 1035;
// A program announces itself as its run time starts. One that sends no debug event and uses no
// processor time for kQuietMs waits for something else; one that keeps busy gets kStartLimitMs.
constexpr ULONGLONG kQuietMs = 3000;
constexpr ULONGLONG kStartLimitMs = 30000;
constexpr DWORD kStartBackstopMs = 2 * kStartLimitMs; // the thread's own bounds end the wait first
constexpr unsigned kStartFailureTexts = 1039;         // + the reason
constexpr DWORD kJoinTimeoutMs = 15000;
constexpr DWORD kDrainTimeoutMs = 5000;
constexpr DWORD kPumpTimeoutMs = 100;
constexpr std::size_t kCommandLineSize = 1024;
constexpr DWORD kMaxDebugString = 512;
constexpr UINT kClosedExitCode = 1; // exit code of a program ended by terminate
constexpr DWORD kStartupFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
constexpr DWORD kTrapFlag = 0x100;
constexpr int kSystemExceptionCode = 10000;
constexpr std::size_t kTagLength = 1023;
constexpr std::int32_t kAccessViolationFlagWord = SW_RT_AV_FLAG;
const char* const kUnknown = "Unknown";
constexpr unsigned kEndedThreadText = 1047;

std::atomic<std::uint32_t> target_serial{0};

// The front end learns from the last string why init gave no target.
void tell_start_failure(int reason, const std::string& detail = {}) {
    std::string text = dbg_texts::load(kStartFailureTexts + reason);
    if (!detail.empty())
        text += " " + detail;
    dbg_library::get().last_string = text;
}

// The key makes the event names of every target unique across targets and front-end processes.
std::string event_name(unsigned text, std::uint64_t key) {
    std::string name = dbg_texts::load(text);
    if (name.empty())
        return {};
    char number[24];
    std::snprintf(number, sizeof number, "%llu", static_cast<unsigned long long>(key));
    return name + number;
}

HANDLE create_event(unsigned text, std::uint64_t key, bool manual_reset) {
    std::string name = event_name(text, key);
    if (name.empty())
        return nullptr;
    HANDLE event = CreateEventA(nullptr, manual_reset, FALSE, name.c_str());
    if (event != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        return nullptr;
    }
    return event;
}
} // namespace

dbg_target::dbg_target(const char* path, const char* arguments, const char* directory)
    : client_window_(dbg_library::get().default_window.load()), path_(path),
      arguments_(arguments ? arguments : ""), directory_(directory ? directory : ""),
      key_((std::uint64_t(GetCurrentProcessId()) << 32) | ++target_serial) {}

dbg_target::~dbg_target() = default;

// ---- front end's side ------------------------------------------------------------------------

dbg_target* dbg_target::init(const char* path, const char* arguments, const char* directory, bool trace_mode,
                             bool stop_at_start) {
    if (path == nullptr) {
        tell_start_failure(dbg_start_no_program);
        return nullptr;
    }
    std::unique_ptr<dbg_target> target(new dbg_target(path, arguments, directory));
    if (!target->create_events() || !target->start_thread()) {
        tell_start_failure(dbg_start_no_engine);
        return nullptr;
    }
    if (!target->wait_for_start()) {
        bool joined = target->join_thread();
        target->report_start_failure(joined);
        if (!joined)
            target.release(); // the thread still runs on it
        return nullptr;
    }
    target->init_ack_.reset();
    target->init_error_.reset();
    dbg_library& library = dbg_library::get();
    if (target->lines_.has_entries()) {
        target->lines_.set_filter(trace_mode);
        if (stop_at_start)
            target->plant_stop_at_start();
        library.last_boolean = 1;
    } else {
        library.last_boolean = 0;
    }
    target->reset_event(dbg_ev_active);
    return target.release();
}

bool dbg_target::create_events() {
    init_ack_.reset(create_event(kInitAckText, key_, true));
    init_error_.reset(create_event(kInitErrorText, key_, true));
    if (!init_ack_ || !init_error_)
        return false;
    static const int order[dbg_event_count] = {
        dbg_ev_active, dbg_ev_ok, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int index : order) {
        events_[index].reset(create_event(kFirstEventText + index, key_, index != dbg_ev_ok));
        if (!events_[index])
            return false;
    }
    return true;
}

bool dbg_target::start_thread() {
    thread_.reset(CreateThread(nullptr, 4096, thread_main, this, 0, nullptr));
    return static_cast<bool>(thread_);
}

// Waits for the program's start, its failure or the end of the thread; init then ends a program
// that did not get there, with the thread.
bool dbg_target::wait_for_start() {
    HANDLE waits[] = {init_ack_.get(), init_error_.get(), thread_.get()};
    return WaitForMultipleObjects(3, waits, FALSE, kStartBackstopMs) == WAIT_OBJECT_0;
}

// The front end learns why no target came, and the exit code of a program that ran.
void dbg_target::report_start_failure(bool joined) const {
    int reason = start_failure_;
    if (reason == dbg_start_ok)
        reason = dbg_start_too_late;
    std::string detail;
    char system_text[256];
    if (reason == dbg_start_not_created &&
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, create_error_, 0,
                       system_text, sizeof system_text, nullptr) != 0) {
        detail = system_text;
        detail.erase(detail.find_last_not_of(" \r\n") + 1);
    }
    tell_start_failure(reason, detail);
    if (joined && process_)
        dbg_library::get().last_exit_code = exit_code_;
}

bool dbg_target::join_thread() {
    set_event(dbg_ev_close);
    return WaitForSingleObject(thread_.get(), kJoinTimeoutMs) == WAIT_OBJECT_0;
}

// The program waits at its start announcement: the first line at or after its root routine address
// gets a temporary breakpoint, so the first run stops there.
void dbg_target::plant_stop_at_start() {
    if (!tables_announced_)
        return;
    const dbg_line_entry* first = lines_.first_at_or_after(root_routine_);
    if (first != nullptr)
        temporary_.add(first->address, 0, dbg_bp_plain);
}

bool dbg_target::terminate(dbg_target* target) {
    if (target == nullptr)
        return false;
    {
        std::lock_guard<std::mutex> lock(target->work_);
        target->user_.clear();
        target->temporary_.clear();
    }
    if (!target->join_thread())
        return false;
    dbg_library::get().last_exit_code = target->exit_code_;
    delete target;
    return true;
}

bool dbg_target::request_break() {
    int status = status_;
    if (status == dbg_exited)
        return false;
    if (status != dbg_stopped && status != dbg_exception && tables_announced_)
        set_event(dbg_ev_suspend);
    return true;
}

bool dbg_target::go() {
    int status = status_;
    if (status == dbg_exception)
        status_ = status = dbg_stopped;
    if (status != dbg_stopped && status != dbg_started)
        return false;
    signal_and_wait(dbg_ev_go);
    return true;
}

// A refused step leaves the status as it was.
bool dbg_target::step(dbg_event command) {
    int status = status_;
    bool from_exception = status == dbg_exception && command != dbg_ev_step_out;
    if (status != dbg_stopped && !from_exception)
        return false;
    if (!stop_thread_lives()) {
        refuse_for_ended_thread();
        return false;
    }
    status_ = dbg_stopped;
    signal_and_wait(command);
    return true;
}

void dbg_target::refuse_for_ended_thread() const {
    dbg_library::get().last_string = dbg_texts::load(kEndedThreadText);
}

bool dbg_target::go_to(const char* file, int line) {
    int status = status_;
    if (status == dbg_exception)
        status_ = status = dbg_stopped;
    if (status != dbg_stopped)
        return false;
    pending_ = lines_.addresses_of(file, line);
    if (pending_.empty())
        return false;
    signal_and_wait(dbg_ev_go_to_cursor);
    return true;
}

bool dbg_target::raise(std::int32_t code) {
    if (status_ == dbg_exception || ended() || threads_.empty())
        return false;
    bool running = status_ == dbg_running || status_ == dbg_passed_on;
    if (!running && !stop_thread_lives()) {
        refuse_for_ended_thread();
        return false;
    }
    raise_code_ = code;
    set_event(dbg_ev_raise);
    return true;
}

bool dbg_target::add_breakpoints(const char* file, int line) {
    return change_breakpoints(dbg_ev_add_breakpoint, file, line);
}

bool dbg_target::remove_breakpoints(const char* file, int line) {
    return change_breakpoints(dbg_ev_remove_breakpoint, file, line);
}

bool dbg_target::clear_breakpoints() {
    return change_breakpoints(dbg_ev_clear_breakpoints, nullptr, 0);
}

// The thread acknowledges every run command through OK once it has continued the program; a
// thread that has ended acknowledges nothing, so its end also ends the wait.
void dbg_target::signal_and_wait(dbg_event command) {
    set_event(command);
    HANDLE waits[] = {events_[dbg_ev_ok].get(), thread_.get()};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
}

// ---- debugger thread -------------------------------------------------------------------------

DWORD WINAPI dbg_target::thread_main(void* target) {
    return static_cast<dbg_target*>(target)->run();
}

DWORD dbg_target::run() {
    if (!create_process()) {
        status_ = dbg_start_failed;
        post(dbg_notify_start_failed);
        SetEvent(init_error_.get());
        return 0;
    }
    started_at_ = last_sign_of_life_ = GetTickCount64();
    set_event(dbg_ev_active);
    command_loop();
    return 1;
}

// The program's C run time splits its command line at blanks, so a path that holds one (every
// program under "Program Files") goes in quotes, or the program would get other arguments than
// the user gave.
bool dbg_target::create_process() {
    std::string program = path_.find_first_of(" \t") != std::string::npos ? '"' + path_ + '"' : path_;
    if (program.size() + 1 + arguments_.size() >= kCommandLineSize) {
        start_failure_ = dbg_start_command_line_too_long;
        return false;
    }
    char command_line[kCommandLineSize];
    std::snprintf(command_line, sizeof command_line, "%s %s", program.c_str(), arguments_.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = kStartupFlags;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION created{};
    auto create = [&] {
        return CreateProcessA(path_.c_str(), command_line, nullptr, nullptr, FALSE,
                              DEBUG_PROCESS | DEBUG_ONLY_THIS_PROCESS, nullptr,
                              directory_.empty() ? nullptr : directory_.c_str(), &startup, &created) != FALSE;
    };
    if (!dbg_start_process(create)) {
        create_error_ = GetLastError();
        start_failure_ = dbg_start_not_created;
        return false;
    }
    process_.reset(created.hProcess);
    process_id_ = created.dwProcessId;
    threads_.push_back(std::make_unique<dbg_thread>(created.hThread, created.dwThreadId));
    return true;
}

void dbg_target::command_loop() {
    HANDLE waits[dbg_ev_active + 1];
    for (int i = 0; i <= dbg_ev_active; ++i)
        waits[i] = events_[i].get();
    while (!ending_) {
        DWORD result = WaitForMultipleObjects(dbg_ev_active + 1, waits, FALSE, INFINITE);
        if (result > WAIT_OBJECT_0 + dbg_ev_active)
            continue;
        int index = static_cast<int>(result - WAIT_OBJECT_0);
        if (index == dbg_ev_active) {
            pump_event();
            continue;
        }
        std::lock_guard<std::mutex> lock(work_);
        if (index == dbg_ev_close) {
            close_program();
            return;
        }
        serve(index);
    }
}

void dbg_target::serve(int index) {
    switch (index) {
    case dbg_ev_suspend:
        suspend_program();
        break;
    case dbg_ev_resume:
        resume_all();
        set_event(dbg_ev_active);
        reset_event(dbg_ev_resume);
        break;
    case dbg_ev_step_into:
    case dbg_ev_step_over:
        run_mode_ = step_mode_ = index == dbg_ev_step_into ? dbg_mode_step_into : dbg_mode_step_over;
        reset_event(static_cast<dbg_event>(index));
        run_tail();
        break;
    case dbg_ev_step_out:
    case dbg_ev_go_to_cursor:
        temporary_.clear();
        if (index == dbg_ev_step_out) {
            plant_step_out_breakpoint();
        } else {
            for (std::uint64_t address : pending_)
                if (!in_either_list(address))
                    temporary_.add(address, 0, dbg_bp_plain);
        }
        reset_event(static_cast<dbg_event>(index));
        [[fallthrough]];
    case dbg_ev_go:
        run_mode_ = dbg_mode_go;
        reset_event(dbg_ev_go);
        run_tail();
        break;
    case dbg_ev_raise: {
        bool running = status_ == dbg_running;
        if (running) {
            suspend_all();
            stop_thread_ = 0;
        }
        redirect_to_raise();
        reset_event(dbg_ev_raise);
        if (running)
            resume_all();
        if (status_ == dbg_stopped) {
            run_mode_ = dbg_mode_go;
            run_tail(false);
        }
        break;
    }
    default:
        reset_event(static_cast<dbg_event>(index));
        break;
    }
}

void dbg_target::suspend_program() {
    suspend_all();
    reset_event(dbg_ev_active);
    reset_event(dbg_ev_suspend);
    stop_thread_ = 0;
    stop_thread_ended_ = false;
    invalidate_snapshot();
    status_ = dbg_stopped;
    post(dbg_notify_stopped);
}

// The front end's thread changes the breakpoints itself, between two events of the program, so
// that a running program does not keep it waiting until the debugger thread's wait for the next
// event ends; a running program is held still while its code changes.
bool dbg_target::change_breakpoints(dbg_event command, const char* file, int line) {
    std::lock_guard<std::mutex> lock(work_);
    if (ended())
        return false;
    if (command != dbg_ev_clear_breakpoints) {
        pending_ = lines_.addresses_of(file, line);
        if (pending_.empty() ||
            (command == dbg_ev_remove_breakpoint && user_.find(pending_.front()) == nullptr))
            return false;
    }
    bool running = status_ == dbg_running || status_ == dbg_passed_on;
    if (running)
        suspend_all();
    bool changed = true;
    if (command == dbg_ev_add_breakpoint)
        changed = add_user_breakpoints();
    else if (command == dbg_ev_remove_breakpoint)
        for (std::uint64_t address : pending_)
            user_.remove(address);
    else
        user_.clear();
    invalidate_snapshot();
    if (running)
        resume_all();
    return changed;
}

// A temporary breakpoint where a user breakpoint goes is replaced by it.
bool dbg_target::add_user_breakpoints() {
    bool all = true;
    for (std::uint64_t address : pending_) {
        if (user_.find(address) != nullptr)
            continue;
        temporary_.remove(address);
        all = user_.add(address, 0, dbg_bp_plain) && all;
    }
    return all;
}

// A user breakpoint under the instruction about to run is lifted for that one instruction.
void dbg_target::lift_breakpoint_at_instruction() {
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    DWORD thread = stop_thread_id();
    HANDLE handle = handle_of(thread);
    if (carries(thread) || handle == nullptr || !GetThreadContext(handle, &context))
        return;
    dbg_breakpoint* under = user_.find(context.Rip);
    if (under != nullptr && under->planted() && under->remove(handle))
        carried_.push_back({under, thread});
}

void dbg_target::set_trap_flag(HANDLE thread, bool set) {
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    if (thread == nullptr || !GetThreadContext(thread, &context))
        return;
    DWORD flags = set ? (context.EFlags | kTrapFlag) : (context.EFlags & ~kTrapFlag);
    if (flags == context.EFlags)
        return;
    context.EFlags = flags;
    SetThreadContext(thread, &context);
}

// The run time's raise routine returns to where the program was; that frame keeps the place.
void dbg_target::redirect_to_raise() {
    CONTEXT context;
    dbg_thread* raised = thread_by_id(stop_thread_id());
    if (modules_.empty() || raised == nullptr || !read_context(context, CONTEXT_FULL))
        return;
    const dbg_runtime_tables& tables = modules_.back()->tables();
    dbg_process_memory memory(process_.get());
    try {
        memory.write<std::int32_t>(tables.word(SW_RT_RAISE_CODE), raise_code_);
        memory.write<std::uint64_t>(tables.word(SW_RT_RAISE_RETURN), context.Rip);
    } catch (const dbg_proc_acc_error&) {
        return;
    }
    raised->raised_from_word = context.Rbp;
    raised->raised_from_code = context.Rip;
    context.Rip = tables.word(SW_RT_RAISE_ROUTINE);
    SetThreadContext(raised->handle(), &context);
}

// A run command of the front end leaves behind the place of an earlier raise.
void dbg_target::run_tail(bool acknowledge) {
    if (acknowledge)
        for (auto& thread : threads_)
            thread->raised_from_word = thread->raised_from_code = 0;
    lift_breakpoint_at_instruction();
    prepare_run();
    invalidate_snapshot();
    status_ = dbg_running;
    resume_all();
    if (event_pending_) {
        ContinueDebugEvent(last_event_.dwProcessId, last_event_.dwThreadId, continue_status_);
        continue_status_ = DBG_CONTINUE;
        event_pending_ = false;
    }
    set_event(dbg_ev_active);
    if (acknowledge)
        set_event(dbg_ev_ok);
}

// Ends a program that still runs and waits, for a bounded time, for its exit event, so the exit
// code is the one the program really ended with.
void dbg_target::close_program() {
    if (!process_ || status_ == dbg_exited)
        return;
    TerminateProcess(process_.get(), kClosedExitCode);
    resume_all();
    if (event_pending_)
        ContinueDebugEvent(last_event_.dwProcessId, last_event_.dwThreadId, DBG_CONTINUE);
    event_pending_ = false;
    ULONGLONG deadline = GetTickCount64() + kDrainTimeoutMs;
    while (status_ != dbg_exited && GetTickCount64() < deadline) {
        DEBUG_EVENT event;
        if (!WaitForDebugEvent(&event, kPumpTimeoutMs))
            continue;
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT && event.dwProcessId == process_id_) {
            exit_code_ = event.u.ExitProcess.dwExitCode;
            status_ = dbg_exited;
        } else if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile != nullptr) {
            CloseHandle(event.u.LoadDll.hFile);
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
    }
}

// A failure while one event is handled costs that event only: the program runs on.
void dbg_target::pump_event() {
    DEBUG_EVENT event;
    bool arrived = WaitForDebugEvent(&event, kPumpTimeoutMs) != FALSE;
    std::lock_guard<std::mutex> lock(work_);
    event_pending_ = arrived;
    if (arrived)
        last_event_ = event;
    if ((!acknowledged_ && !watch_start()) || !event_pending_)
        return;
    try {
        dispatch_event();
    } catch (const dbg_proc_acc_error&) {
        continue_event();
    } catch (const std::bad_alloc&) {
        continue_event();
    }
}

// A program that has not announced itself yet shows that it still gets there by its debug
// events or by the processor time it uses; false when the engine has given it up.
bool dbg_target::watch_start() {
    ULONGLONG now = GetTickCount64();
    std::uint64_t used = processor_time();
    if (event_pending_ || used != processor_time_) {
        processor_time_ = used;
        last_sign_of_life_ = now;
    }
    dbg_start_failure reason = dbg_start_ok;
    if (now - started_at_ >= kStartLimitMs)
        reason = dbg_start_too_late;
    else if (now - last_sign_of_life_ >= kQuietMs)
        reason = dbg_start_silent;
    if (reason == dbg_start_ok)
        return true;
    give_up_start(reason);
    return false;
}

void dbg_target::give_up_start(dbg_start_failure reason) {
    close_program();
    start_failure_ = reason;
    status_ = dbg_start_failed;
    post(dbg_notify_start_failed);
    SetEvent(init_error_.get());
    ending_ = true;
}

// Kernel and user time of all the program's threads, in 100 ns units.
std::uint64_t dbg_target::processor_time() const {
    std::uint64_t total = 0;
    for (const auto& thread : threads_) {
        FILETIME created, exited, kernel, user;
        if (!GetThreadTimes(thread->handle(), &created, &exited, &kernel, &user))
            continue;
        for (const FILETIME& time : {kernel, user})
            total += (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    }
    return total;
}

void dbg_target::dispatch_event() {
    if (last_event_.dwProcessId != process_id_) {
        ContinueDebugEvent(last_event_.dwProcessId, last_event_.dwThreadId, DBG_CONTINUE);
        event_pending_ = false;
        return;
    }
    switch (last_event_.dwDebugEventCode) {
    case EXCEPTION_DEBUG_EVENT:
        on_exception();
        break;
    case CREATE_THREAD_DEBUG_EVENT:
        on_create_thread();
        break;
    case CREATE_PROCESS_DEBUG_EVENT:
        on_create_process();
        break;
    case EXIT_THREAD_DEBUG_EVENT:
        on_exit_thread();
        break;
    case EXIT_PROCESS_DEBUG_EVENT:
        on_exit_process();
        break;
    case LOAD_DLL_DEBUG_EVENT:
        on_load_library();
        break;
    case OUTPUT_DEBUG_STRING_EVENT:
        on_debug_string();
        break;
    case UNLOAD_DLL_DEBUG_EVENT:
        on_unload_library();
        break;
    default:
        continue_event();
        break;
    }
}

// The process and thread handles of this event belong to the system, which closes them when the
// debugging of the process ends; the engine keeps its own from CreateProcessA.
void dbg_target::on_create_process() {
    const CREATE_PROCESS_DEBUG_INFO& info = last_event_.u.CreateProcessInfo;
    executable_file_.reset(info.hFile);
    note_image(reinterpret_cast<std::uint64_t>(info.lpBaseOfImage), true);
    lines_ = dbg_line_table::from_file(info.hFile, reinterpret_cast<std::uint64_t>(info.lpBaseOfImage));
    note_lines_image(reinterpret_cast<std::uint64_t>(info.lpBaseOfImage), lines_);
    dbg_library::get().last_boolean = lines_.has_entries() ? 1 : 0;
    if (lines_.has_entries()) {
        continue_event();
        return;
    }
    reset_event(dbg_ev_active);
    status_ = dbg_started;
    acknowledge_start();
}

// The status stays 3 from here on; the notification goes out once everything is in place.
void dbg_target::on_exit_process() {
    exit_code_ = last_event_.u.ExitProcess.dwExitCode;
    continue_event(dbg_exited);
    reset_event(dbg_ev_active); // nothing is left to pump
    post(dbg_notify_exited);
    if (!acknowledged_) {
        start_failure_ = dbg_start_ended;
        SetEvent(init_error_.get());
        ending_ = true;
    }
}

void dbg_target::on_load_library() {
    const LOAD_DLL_DEBUG_INFO& info = last_event_.u.LoadDll;
    auto base = reinterpret_cast<std::uint64_t>(info.lpBaseOfDll);
    note_image(base, true);
    dbg_line_table table = dbg_line_table::from_file(info.hFile, base);
    note_lines_image(base, table);
    lines_.merge(std::move(table));
    if (info.hFile != nullptr)
        CloseHandle(info.hFile);
    continue_event();
}

void dbg_target::on_unload_library() {
    auto base = reinterpret_cast<std::uint64_t>(last_event_.u.UnloadDll.lpBaseOfDll);
    note_image(base, false);
    line_images_.erase(std::remove_if(line_images_.begin(), line_images_.end(),
                                      [base](const auto& image) { return image.first == base; }),
                       line_images_.end());
    continue_event();
}

void dbg_target::note_image(std::uint64_t base, bool loaded) {
    std::lock_guard<std::mutex> lock(images_mutex_);
    auto at = std::lower_bound(images_.begin(), images_.end(), base,
                               [](const dbg_image_load& load, std::uint64_t key) { return load.base < key; });
    bool known = at != images_.end() && at->base == base;
    if (loaded && !known)
        images_.insert(at, {base, ++image_loads_});
    else if (!loaded && known)
        images_.erase(at);
}

std::vector<dbg_image_load> dbg_target::images() const {
    std::lock_guard<std::mutex> lock(images_mutex_);
    return images_;
}

void dbg_target::on_create_thread() {
    HANDLE own = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), last_event_.u.CreateThread.hThread, GetCurrentProcess(), &own, 0,
                        FALSE, DUPLICATE_SAME_ACCESS))
        threads_.push_back(std::make_unique<dbg_thread>(own, last_event_.dwThreadId));
    continue_event();
}

// A breakpoint that the ending thread was carried over goes back in. A step whose thread ends has
// no next line to stop at: it ends with the thread, and the main thread's stack is the one shown.
void dbg_target::on_exit_thread() {
    DWORD thread = last_event_.dwThreadId;
    plant_carried(thread);
    bool step_ends = thread == stop_thread_id() && stepping();
    for (auto it = threads_.begin(); it != threads_.end(); ++it) {
        if ((*it)->id() == thread) {
            threads_.erase(it);
            break;
        }
    }
    if (!step_ends) {
        continue_event();
        return;
    }
    stop_thread_ = 0;
    run_mode_ = dbg_mode_go;
    temporary_.clear();
    stop_at(dbg_stopped);
    post(dbg_notify_stopped);
}

// The classification gives the new status: stopped, stopped at an exception, running on, or an
// exception handed back to the program.
void dbg_target::on_exception() {
    DWORD code = last_event_.u.Exception.ExceptionRecord.ExceptionCode;
    int status;
    if (code == EXCEPTION_SINGLE_STEP)
        status = on_single_step();
    else if (code == EXCEPTION_BREAKPOINT)
        status = on_breakpoint();
    else if (code == SW_EIFFEL_EXCEPTION)
        status = on_eiffel_exception();
    else
        status = on_system_exception(code);
    if (status == dbg_stopped) {
        stop_at(status);
        post(dbg_notify_stopped);
        return;
    }
    if (status == dbg_exception) {
        stop_at(status);
        continue_status_ = DBG_EXCEPTION_NOT_HANDLED;
        post(dbg_notify_exception);
        return;
    }
    status_ = status;
    continue_status_ = status == dbg_passed_on ? DBG_EXCEPTION_NOT_HANDLED : DBG_CONTINUE;
    continue_event();
}

dbg_stop_snapshot& dbg_target::snapshot() const {
    std::uint64_t changes = changes_;
    if (snapshot_ && snapshot_changes_ == changes)
        return *snapshot_;
    snapshot_ = std::make_unique<dbg_stop_snapshot>();
    snapshot_changes_ = changes;
    snapshot_->has_context = read_context(snapshot_->context, CONTEXT_FULL);
    return *snapshot_;
}

bool dbg_target::read_context(CONTEXT& context, DWORD flags) const {
    HANDLE thread = stop_thread_handle();
    context = CONTEXT{};
    context.ContextFlags = flags;
    return thread != nullptr && GetThreadContext(thread, &context);
}

// The trap flag carries a lifted breakpoint over its instruction and drives the steps.
void dbg_target::prepare_run() {
    HANDLE thread = stop_thread_handle();
    set_trap_flag(thread, carries(stop_thread_id()));
    stepped_from_ = 0;
    CONTEXT context;
    if (run_mode_ == dbg_mode_step_into) {
        set_trap_flag(thread, true);
        if (read_context(context, CONTEXT_CONTROL))
            stepped_from_ = context.Rip;
        return;
    }
    if (run_mode_ == dbg_mode_step_over && read_context(context, CONTEXT_FULL))
        prepare_step_over(context);
}

// Leaving the routine stops in the caller; a call or repeated string instruction is run over
// with a breakpoint behind it, bound to this stack depth unless the routine has not set up its
// frame yet or the program is outside its own code.
void dbg_target::prepare_step_over(const CONTEXT& context) {
    plant_return_breakpoint(context);
    std::uint8_t code[16];
    SIZE_T read = 0;
    ReadProcessMemory(process_.get(), reinterpret_cast<LPCVOID>(context.Rip), code, sizeof code, &read);
    unsigned length = dbg_call_length(code, read);
    if (length == 0) {
        set_trap_flag(stop_thread_handle(), true);
        stepped_from_ = context.Rip;
        return;
    }
    run_mode_ = dbg_mode_go;
    std::uint64_t behind = context.Rip + length;
    if (in_either_list(behind))
        return;
    bool unbound = routine_entry_of(context.Rip) == context.Rip || in_runtime_range(context.Rip) ||
                   !in_code(context.Rip);
    temporary_.add(behind, unbound ? 0 : context.Rsp, dbg_bp_step_over);
}

void dbg_target::plant_return_breakpoint(const CONTEXT& context) {
    std::uint64_t address = return_address(context);
    if (address != 0 && in_code(address) && !in_either_list(address))
        temporary_.add(address, context.Rsp, dbg_bp_return);
}

// The root routine returns to no routine of the program. Code that is no routine of the program
// (a C routine, the run time, a library) keeps no frame the engine knows: it returns, maybe
// through further such code, to the routine that called it, whose return address is the first
// on the stack that follows a call and lies in the program's code.
std::uint64_t dbg_target::return_address(const CONTEXT& context) const {
    std::uint64_t routine = routine_descriptor_at(context.Rip);
    if (routine == 0)
        return temporary_.holds_kind(dbg_bp_return) ? 0 : return_into_code(context.Rsp);
    if (routine == routine_descriptor_at(root_routine_))
        return 0;
    dbg_process_memory memory(process_.get());
    try {
        if (routine_entry_of(context.Rip) == context.Rip)
            return memory.read<std::uint64_t>(context.Rsp);
        return memory.read<std::uint64_t>(context.Rbp + SW_FRAME_RETURN);
    } catch (const dbg_proc_acc_error&) {
        return 0;
    }
}

std::uint64_t dbg_target::return_into_code(std::uint64_t stack_pointer) const {
    constexpr std::uint64_t kChunk = 4096, kLimit = 64 * 1024;
    constexpr std::size_t kLongestCall = 8;
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQueryEx(process_.get(), reinterpret_cast<LPCVOID>(stack_pointer), &region, sizeof region) !=
        sizeof region)
        return 0;
    std::uint64_t end = std::min(reinterpret_cast<std::uint64_t>(region.BaseAddress) + region.RegionSize,
                                 stack_pointer + kLimit);
    dbg_process_memory memory(process_.get());
    std::vector<std::uint64_t> words(kChunk / 8);
    for (std::uint64_t at = stack_pointer; at + 8 <= end; at += kChunk) {
        std::size_t count = static_cast<std::size_t>(std::min(kChunk, end - at) / 8);
        try {
            memory.read(at, words.data(), count * 8);
        } catch (const dbg_proc_acc_error&) {
            return 0;
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t before[kLongestCall];
            if (!in_code(words[i]))
                continue;
            try {
                memory.read(words[i] - kLongestCall, before, sizeof before);
            } catch (const dbg_proc_acc_error&) {
                continue;
            }
            if (dbg_ends_with_call(before, sizeof before))
                return words[i];
        }
    }
    return 0;
}

bool dbg_target::in_either_list(std::uint64_t address) const {
    return user_.find(address) != nullptr || temporary_.find(address) != nullptr;
}

bool dbg_target::in_routine_range(std::uint64_t address) const {
    return std::any_of(modules_.begin(), modules_.end(),
                       [address](const auto& module) { return module->in_routine_range(address); });
}

std::uint64_t dbg_target::routine_entry_of(std::uint64_t address) const {
    auto after = std::upper_bound(routines_.begin(), routines_.end(), address);
    return in_routine_range(address) && after != routines_.begin() ? *(after - 1) : 0;
}

std::uint64_t dbg_target::routine_descriptor_at(std::uint64_t address) const {
    std::uint64_t entry = routine_entry_of(address);
    if (entry == 0)
        return 0;
    try {
        return dbg_process_memory(process_.get())
            .read<std::uint64_t>(entry - SW_ROUTINE_DESCRIPTOR_BEFORE_ENTRY);
    } catch (const dbg_proc_acc_error&) {
        return 0;
    }
}

bool dbg_target::in_own_code(std::uint64_t address) const {
    return routine_entry_of(address) != 0 || in_runtime_range(address);
}

bool dbg_target::in_first_runtime_range(std::uint64_t address) const {
    return std::any_of(modules_.begin(), modules_.end(),
                       [address](const auto& module) { return module->in_first_runtime_range(address); });
}

bool dbg_target::in_runtime_range(std::uint64_t address) const {
    return std::any_of(modules_.begin(), modules_.end(), [address](const auto& module) {
        return module->in_first_runtime_range(address) || module->in_second_runtime_range(address);
    });
}

// The breakpoints a thread was carried over go back in; a step of the stop thread stops at the
// next line start, and the single steps of other threads only carry them over their breakpoints.
int dbg_target::on_single_step() {
    DWORD thread = last_event_.dwThreadId;
    plant_carried(thread);
    if (thread != stop_thread_id())
        return dbg_running;
    set_trap_flag(stop_thread_handle(), false);
    if (run_mode_ == dbg_mode_go)
        return dbg_running;
    CONTEXT context;
    if (!read_context(context, CONTEXT_CONTROL)) {
        prepare_run();
        return dbg_running;
    }
    if (lines_.exact(context.Rip) != nullptr) {
        temporary_.clear();
        return dbg_stopped;
    }
    if (in_image_with_lines(context.Rip) || !step_over_system_code(context))
        prepare_run();
    return dbg_running;
}

// The system's code (the loader, the way of a debug string to the debugger, a wait) has no line
// of the program: a step into it goes over it to the return of the call, instead of one
// instruction at a time through it, and goes on there as it was.
bool dbg_target::step_over_system_code(const CONTEXT& context) {
    std::uint64_t back = return_of_stepped_call(context);
    if (back == 0 || !in_image_with_lines(back))
        return false;
    if (!in_either_list(back))
        temporary_.add(back, context.Rsp, dbg_bp_step_over);
    run_mode_ = dbg_mode_go;
    return true;
}

// The return address of the call that the last single step carried out, 0 when it carried out
// none: only then does the word at the stack pointer say where the code returns.
std::uint64_t dbg_target::return_of_stepped_call(const CONTEXT& context) const {
    if (stepped_from_ == 0)
        return 0;
    std::uint8_t code[16];
    SIZE_T read = 0;
    ReadProcessMemory(process_.get(), reinterpret_cast<LPCVOID>(stepped_from_), code, sizeof code, &read);
    unsigned length = dbg_call_length(code, read);
    try {
        auto back = dbg_process_memory(process_.get()).read<std::uint64_t>(context.Rsp);
        return length != 0 && back == stepped_from_ + length ? back : 0;
    } catch (const dbg_proc_acc_error&) {
        return 0;
    }
}

bool dbg_target::in_image_with_lines(std::uint64_t address) const {
    return std::any_of(line_images_.begin(), line_images_.end(), [address](const auto& image) {
        return address >= image.first && address < image.second;
    });
}

// Where the image ends comes from its own headers in the program's memory.
void dbg_target::note_lines_image(std::uint64_t base, const dbg_line_table& table) {
    constexpr std::int32_t kLargestHeaderOffset = 4096;
    if (!table.has_entries())
        return;
    dbg_process_memory memory(process_.get());
    try {
        auto headers = memory.read<std::int32_t>(base + offsetof(IMAGE_DOS_HEADER, e_lfanew));
        if (headers < 0 || headers > kLargestHeaderOffset)
            return;
        auto size = memory.read<std::uint32_t>(base + static_cast<std::uint64_t>(headers) +
                                               offsetof(IMAGE_NT_HEADERS64, OptionalHeader.SizeOfImage));
        line_images_.emplace_back(base, base + size);
    } catch (const dbg_proc_acc_error&) {
        // an image whose headers cannot be read counts as the system's
    }
}

// Step out ends in the first routine of the program that the stop's stack shows below the routine
// of the stop, right behind its call, whatever code lies between (C code, a library calling back,
// the system calling a window procedure). The bound keeps an inner activation of that routine from
// stopping there, as in a recursion through C code. In the root routine it runs on as go does.
void dbg_target::plant_step_out_breakpoint() {
    CONTEXT context;
    if (!read_context(context, CONTEXT_CONTROL))
        return;
    std::uint64_t routine = routine_descriptor_at(context.Rip);
    if (routine != 0 && routine == routine_descriptor_at(root_routine_))
        return;
    dbg_frame caller = dbg_call_stack(*this).first_caller(
        [this](std::uint64_t code) { return routine_descriptor_at(code) != 0; });
    if (caller.code != 0 && !in_either_list(caller.code))
        temporary_.add(caller.code, context.Rsp, dbg_bp_return);
}

// A user breakpoint stops the program at a line start, in whichever thread hits it, and is
// lifted, to go back in after that thread's next instruction; a temporary breakpoint stops the
// thread of the stop at a line start or a return; a breakpoint instruction of the program itself
// lets it run on.
int dbg_target::on_breakpoint() {
    DWORD thread = last_event_.dwThreadId;
    HANDLE handle = handle_of(thread);
    std::uint64_t stack_pointer = stack_pointer_of(handle);
    if (dbg_breakpoint* user = user_.find_hit(last_event_, process_id_, stack_pointer)) {
        if (lines_.exact(user->address()) == nullptr)
            return carry_over(*user, thread);
        stop_thread_ = thread;
        if (user->remove(handle))
            carried_.push_back({user, thread});
        temporary_.clear();
        return dbg_stopped;
    }
    dbg_breakpoint* hit = temporary_.find_hit(last_event_, process_id_, stack_pointer);
    // A step's breakpoints belong to the thread of the stop; go to cursor and stop at start to any.
    if (hit != nullptr && (thread == stop_thread_id() || hit->kind() == dbg_bp_plain))
        return on_temporary_breakpoint(*hit, thread);
    auto at = reinterpret_cast<std::uint64_t>(last_event_.u.Exception.ExceptionRecord.ExceptionAddress);
    // A temporary breakpoint reached at another stack depth, as in a recursive call, or by another
    // thread than the stepped one.
    if (dbg_breakpoint* other = temporary_.find(at)) {
        if (thread == stop_thread_id())
            run_mode_ = dbg_mode_go;
        return carry_over(*other, thread);
    }
    rewind_if_taken_out(at, handle);
    return dbg_running;
}

int dbg_target::on_temporary_breakpoint(dbg_breakpoint& hit, DWORD thread) {
    bool stop = lines_.exact(hit.address()) != nullptr || hit.kind() == dbg_bp_return;
    bool step_on = !stop && hit.kind() == dbg_bp_step_over;
    stop_thread_ = thread;
    temporary_.clear();
    if (step_on) {
        run_mode_ = step_mode_;
        prepare_run();
    }
    return stop ? dbg_stopped : dbg_running;
}

// The thread goes over the breakpoint with one instruction and the program runs on.
int dbg_target::carry_over(dbg_breakpoint& breakpoint, DWORD thread) {
    HANDLE handle = handle_of(thread);
    if (breakpoint.remove(handle)) {
        carried_.push_back({&breakpoint, thread});
        set_trap_flag(handle, true);
    }
    return dbg_running;
}

// Two threads may run into one breakpoint at once: the second one's event comes after the first
// one's stop took the breakpoint out, and that thread goes back onto the instruction it covered.
void dbg_target::rewind_if_taken_out(std::uint64_t address, HANDLE thread) const {
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    std::uint8_t byte = 0;
    SIZE_T read = 0;
    if (thread == nullptr ||
        !ReadProcessMemory(process_.get(), reinterpret_cast<LPCVOID>(address), &byte, 1, &read) ||
        read != 1 || byte == dbg_breakpoint::kInstruction || !GetThreadContext(thread, &context) ||
        context.Rip != address + 1)
        return;
    context.Rip = address;
    SetThreadContext(thread, &context);
}

bool dbg_target::carries(DWORD thread) const {
    return std::any_of(carried_.begin(), carried_.end(),
                       [thread](const carried_breakpoint& carried) { return carried.thread == thread; });
}

void dbg_target::plant_carried(DWORD thread) {
    for (auto it = carried_.begin(); it != carried_.end();) {
        if (it->thread != thread) {
            ++it;
            continue;
        }
        it->breakpoint->plant();
        it = carried_.erase(it);
    }
}

void dbg_target::forget_carried(const dbg_breakpoint* breakpoint) {
    carried_.erase(std::remove_if(carried_.begin(), carried_.end(),
                                  [breakpoint](const carried_breakpoint& carried) {
                                      return carried.breakpoint == breakpoint;
                                  }),
                   carried_.end());
}

dbg_thread* dbg_target::thread_by_id(DWORD id) const {
    for (const auto& thread : threads_)
        if (thread->id() == id)
            return thread.get();
    return threads_.empty() ? nullptr : threads_.front().get();
}

HANDLE dbg_target::handle_of(DWORD thread) const {
    const dbg_thread* found = thread_by_id(thread);
    return found != nullptr ? found->handle() : nullptr;
}

DWORD dbg_target::stop_thread_id() const {
    const dbg_thread* thread = stop_thread();
    return thread != nullptr ? thread->id() : 0;
}

const dbg_thread* dbg_target::stop_thread() const {
    return stop_thread_ended_ ? nullptr : thread_by_id(stop_thread_);
}

bool dbg_target::stop_thread_lives() const {
    const dbg_thread* thread = stop_thread();
    if (thread == nullptr)
        return false;
    if (WaitForSingleObject(thread->handle(), 0) != WAIT_OBJECT_0)
        return true;
    stop_thread_ended_ = true;
    invalidate_snapshot();
    return false;
}

HANDLE dbg_target::stop_thread_handle() const {
    const dbg_thread* thread = stop_thread();
    return thread != nullptr ? thread->handle() : nullptr;
}

// The report of an exception stop goes into the thread that raised it, which becomes the thread
// of the stop; the stop clears the temporary breakpoints.
int dbg_target::stop_for_exception() {
    stop_thread_ = last_event_.dwThreadId;
    temporary_.clear();
    return dbg_exception;
}

int dbg_target::on_eiffel_exception() {
    const EXCEPTION_RECORD& record = last_event_.u.Exception.ExceptionRecord;
    dbg_thread* raiser = thread_by_id(last_event_.dwThreadId);
    if (raiser == nullptr)
        return dbg_passed_on;
    dbg_exception_report& report = raiser->report;
    dbg_process_memory memory(process_.get());
    std::uint8_t bytes[SW_EXC_SIZE];
    try {
        if (record.NumberParameters < 1 || record.ExceptionInformation[0] == 0)
            throw dbg_proc_acc_error{};
        memory.read(record.ExceptionInformation[0], bytes, sizeof bytes);
    } catch (const dbg_proc_acc_error&) {
        report = {kUnknown, kUnknown, kUnknown, 0, 0};
        return stop_for_exception();
    }
    auto word = [&bytes](int offset) {
        std::uint64_t value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    std::uint32_t handled;
    std::memcpy(&handled, bytes + SW_EXC_HANDLED, sizeof handled);
    raiser->exception_code_address = word(SW_EXC_CODE_ADDRESS);
    raiser->exception_frame_word = word(SW_EXC_FRAME_WORD);
    raiser->raised_by_call = true;
    dbg_exception_report filled;
    try {
        filled.code = memory.read<std::int32_t>(word(SW_EXC_CODE));
    } catch (const dbg_proc_acc_error&) {
        filled.code = 0;
    }
    if (!dbg_library::get().stop_table.stops(filled.code) && handled != 0) {
        run_mode_ = dbg_mode_go;
        return dbg_passed_on;
    }
    auto guarded = [](auto read) {
        try {
            return read();
        } catch (const dbg_proc_acc_error&) {
            return decltype(read())();
        }
    };
    filled.tag = guarded([&] {
        std::uint64_t tag = memory.read<std::uint64_t>(word(SW_EXC_TAG));
        return tag == 0 ? std::string() : memory.read_text(tag, kTagLength);
    });
    auto eiffel_text = [&](int offset) {
        return guarded([&] {
            std::uint64_t reference = memory.read<std::uint64_t>(word(offset));
            return reference == 0 ? std::string() : dbg_read_eiffel_string(memory, reference);
        });
    };
    filled.routine = eiffel_text(SW_EXC_ROUTINE_NAME);
    filled.text = eiffel_text(SW_EXC_MESSAGE);
    filled.object = guarded([&] { return memory.read<std::uint64_t>(word(SW_EXC_OBJECT)); });
    report = filled;
    return stop_for_exception();
}

int dbg_target::on_system_exception(DWORD code) {
    dbg_process_memory memory(process_.get());
    const dbg_module* main_module = modules_.empty() ? nullptr : modules_.back().get();
    if (code == EXCEPTION_ACCESS_VIOLATION && main_module != nullptr) {
        try {
            if (memory.read<std::uint32_t>(main_module->tables().word(kAccessViolationFlagWord)) != 0)
                return dbg_passed_on;
        } catch (const dbg_proc_acc_error&) {
            // an unreadable flag means the program does not handle them
        }
    }
    dbg_thread* faulted = thread_by_id(last_event_.dwThreadId);
    if (!dbg_library::get().stop_table.stops(kSystemExceptionCode) || faulted == nullptr)
        return dbg_passed_on;
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    dbg_exception_report report;
    report.text = dbg_texts::windows_exception(code);
    report.code = kSystemExceptionCode;
    if (GetThreadContext(faulted->handle(), &context)) {
        // Code outside the program's routines keeps no frame pointer of its own.
        faulted->exception_frame_word = in_own_code(context.Rip) ? context.Rbp : context.Rsp;
        faulted->exception_code_address = context.Rip;
        faulted->raised_by_call = false;
        if (in_code(context.Rip)) {
            report.routine = routine_name_at(memory, context.Rip);
            try {
                report.object = memory.read<std::uint64_t>(context.Rbp + SW_FRAME_CURRENT);
            } catch (const dbg_proc_acc_error&) {
                report.object = 0;
            }
        }
    }
    faulted->report = report;
    return stop_for_exception();
}

bool dbg_target::in_code(std::uint64_t address) const {
    return std::any_of(modules_.begin(), modules_.end(),
                       [address](const auto& module) { return module->in_code(address); });
}

// The routine holding a code address is the last one whose entry is at or below it; its
// descriptor's address lies in the 8 bytes before the entry.
std::string dbg_target::routine_name_at(const dbg_process_memory& memory, std::uint64_t address) const {
    auto after = std::upper_bound(routines_.begin(), routines_.end(), address);
    if (after == routines_.begin())
        return {};
    try {
        std::uint64_t descriptor =
            memory.read<std::uint64_t>(*(after - 1) - SW_ROUTINE_DESCRIPTOR_BEFORE_ENTRY);
        auto size = memory.read<std::uint32_t>(descriptor + SW_ROUTINE_SIZE);
        if (size <= SW_ROUTINE_VARIABLE)
            return {};
        return memory.read_text(descriptor + SW_ROUTINE_VARIABLE, size - SW_ROUTINE_VARIABLE - 1);
    } catch (const dbg_proc_acc_error&) {
        return {};
    }
}

std::uint64_t dbg_target::stack_pointer_of(HANDLE thread) const {
    alignas(16) CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    return thread != nullptr && GetThreadContext(thread, &context) ? context.Rsp : 0;
}

void dbg_target::stop_at(int status) {
    stop_thread_ended_ = false;
    invalidate_snapshot();
    continue_status_ = DBG_CONTINUE;
    reset_event(dbg_ev_active);
    status_ = status;
}

void dbg_target::on_debug_string() {
    const OUTPUT_DEBUG_STRING_INFO& info = last_event_.u.DebugString;
    std::string text;
    if (info.nDebugStringLength > 0 && info.nDebugStringLength < kMaxDebugString) {
        std::vector<char> buffer(info.nDebugStringLength + 1, 0);
        try {
            dbg_process_memory(process_.get())
                .read(reinterpret_cast<std::uint64_t>(info.lpDebugStringData), buffer.data(),
                      info.nDebugStringLength);
            text = buffer.data();
            _io_put_string(0, text.c_str(), 0);
        } catch (const dbg_proc_acc_error&) {
            text.clear(); // a text that cannot be read in full is skipped
        }
    }
    handle_announcement(text);
}

void dbg_target::handle_announcement(const std::string& text) {
    const char* number = std::strchr(text.c_str(), '0');
    std::uint64_t address = number ? std::strtoull(number, nullptr, 0) : 0;
    if (text.find("start") != std::string::npos) {
        register_tables(address, true);
        // A program without line table was acknowledged at its creation; its announcement then
        // registers the tables and the program runs on, since no front end waits for a second start.
        if (!acknowledged_) {
            reset_event(dbg_ev_active);
            status_ = dbg_started;
            acknowledge_start();
            return;
        }
    } else if (text.find("begin") != std::string::npos) {
        register_tables(address, false);
    } else if (text.find("rescue") != std::string::npos) {
        plant_rescue_breakpoint(address);
    }
    continue_event();
}

// A step over runs over a call in go mode, with its breakpoint behind the call telling that the
// step is still in progress.
bool dbg_target::stepping() const {
    return (run_mode_ & (dbg_mode_step_into | dbg_mode_step_over)) != 0 ||
           temporary_.holds_kind(dbg_bp_step_over);
}

// An exception caught by a rescue clause leaves the stepped routine past the breakpoints of the
// step, so the step ends at the rescue clause instead.
void dbg_target::plant_rescue_breakpoint(std::uint64_t address) {
    CONTEXT context;
    if (!stepping() || !in_code(address) || in_either_list(address) ||
        !read_context(context, CONTEXT_CONTROL))
        return;
    if (routine_descriptor_at(context.Rip) != routine_descriptor_at(root_routine_))
        temporary_.add(address, 0, dbg_bp_plain);
}

// Tables that cannot be read register no module: the program then counts as one that announced none.
void dbg_target::register_tables(std::uint64_t address, bool main) {
    std::unique_ptr<dbg_module> module;
    try {
        module = dbg_module::read(dbg_process_memory(process_.get()), address);
    } catch (const dbg_proc_acc_error&) {
        return;
    }
    const auto& added = module->routines();
    bool below = !modules_.empty() &&
                 module->tables().word(SW_RT_CODE_LOW) < modules_.front()->tables().word(SW_RT_CODE_LOW);
    routines_.insert(below ? routines_.begin() : routines_.end(), added.begin(), added.end());
    if (main) {
        root_routine_ = module->tables().word(SW_RT_ROOT_ROUTINE);
        tables_announced_ = true;
    }
    modules_.insert(modules_.begin(), std::move(module));
}

void dbg_target::continue_event(int status) {
    invalidate_snapshot();
    status_ = status;
    ContinueDebugEvent(last_event_.dwProcessId, last_event_.dwThreadId, continue_status_);
    continue_status_ = DBG_CONTINUE;
    event_pending_ = false;
}

void dbg_target::acknowledge_start() {
    acknowledged_ = true;
    SetEvent(init_ack_.get());
}

void dbg_target::suspend_all() {
    for (auto& thread : threads_)
        thread->suspend();
}

void dbg_target::resume_all() {
    for (auto& thread : threads_)
        thread->resume();
}

void dbg_target::post(int code) const {
    HWND window = client_window_;
    if (window != nullptr)
        PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(code), 0);
}
