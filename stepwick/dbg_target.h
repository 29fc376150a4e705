// One debugged program and the debugger thread that owns it through the Windows debugging
// interface. The front end's thread calls the exports; they hand the run commands to the thread
// through events (the breakpoints they change themselves) and the thread reports progress as
// WM_COMMAND notifications to the client window.
#pragma once

#include "dbg_breakpoint.h"
#include "dbg_handle.h"
#include "dbg_line_table.h"
#include "dbg_module.h"
#include "dbg_stop_snapshot.h"
#include "dbg_thread.h"
#include "dbg_unwinder.h"
#include "stepwick.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Command events by index; the string id of an event's name is 1015 + its index.
enum dbg_event : int {
    dbg_ev_close,
    dbg_ev_suspend,
    dbg_ev_resume,
    dbg_ev_step_into,
    dbg_ev_step_over,
    dbg_ev_step_out,
    dbg_ev_go,
    dbg_ev_go_to_cursor,
    dbg_ev_add_breakpoint,
    dbg_ev_remove_breakpoint,
    dbg_ev_clear_breakpoints,
    dbg_ev_set_mode,
    dbg_ev_raise,
    dbg_ev_active,
    dbg_ev_ok,
    dbg_event_count
};

// Why init gave no target; the front end reads it as a text in the last string.
enum dbg_start_failure : int {
    dbg_start_ok,
    dbg_start_not_created,
    dbg_start_command_line_too_long,
    dbg_start_ended,    // the program exited before it announced itself
    dbg_start_silent,   // it went quiet before announcing itself: the engine ended it
    dbg_start_too_late, // it kept busy without announcing itself: the engine ended it
    dbg_start_no_program,
    dbg_start_no_engine, // the engine could not make the events or the thread of a target
};

// Run modes of a target.
enum dbg_run_mode : int { dbg_mode_step_into = 1, dbg_mode_step_over = 2, dbg_mode_go = 8 };

class dbg_target {
public:
    // Starts the program under the debugger and waits until it has reached its starting point;
    // nullptr when it cannot be started, or ends or goes quiet before that (the last string then
    // says which, and the exit code of a program that ran is the library's last one).
    static dbg_target* init(const char* path, const char* arguments, const char* directory, bool trace_mode,
                            bool stop_at_start);
    // Ends the program and the debugger thread and frees the target; false when the thread
    // could not be ended (the target is then left alone, since the thread still uses it).
    static bool terminate(dbg_target* target);

    int status() const { return status_; }
    // A program that has exited takes no further command.
    bool ended() const { return status_ == dbg_exited || status_ == dbg_start_failed; }
    void set_client_window(HWND window) { client_window_ = window; }
    // Asks the thread to suspend a running program that has announced its tables; false after
    // the program's exit.
    bool request_break();
    // Lets a program at its start, or at a stop, run on; false when the status does not allow it.
    bool go();
    // The steps run from a stop (an exception stop first becomes a plain one); step out only from
    // a plain stop. False when the status does not allow the command, or when the thread of the
    // stop has ended since (the last string then says so).
    bool step(dbg_event command);
    // Runs to the code of a file and line; false when it has none or the status does not allow it.
    bool go_to(const char* file, int line);
    void set_trace_mode(bool trace) { lines_.set_filter(trace); }
    // Makes the program raise an exception with the code through its run time's raise routine: the
    // thread of the stop, or the main thread of a running program; a stopped program goes on into
    // it. False at an exception stop, after the exit and, as for a step, when the thread of the stop
    // has ended.
    bool raise(std::int32_t code);
    // Resolve the file and line and change the user breakpoints on the calling thread, between two
    // events of the program, so that a running program serves them at once. Adding fails when the
    // line has no code or a breakpoint could not be planted; removing when no user breakpoint
    // stands there; all three after the program's exit.
    bool add_breakpoints(const char* file, int line);
    bool remove_breakpoints(const char* file, int line);
    bool clear_breakpoints();
    const dbg_line_table& lines() const { return lines_; }
    const std::vector<std::uint64_t>& pending() const { return pending_; }
    // The thread of the last stop: the one a breakpoint, a step or an exception stopped, the main
    // thread after a break. Its stack is the one shown, and steps and raises act on it; the main
    // thread once it has gone, nullptr when no thread is left or when another program ended the
    // thread while the program was stopped (stop_thread_lives found it ended).
    const dbg_thread* stop_thread() const;
    // Asks the system whether the thread of the stop still lives; once it has ended the stop has
    // no thread and no stack. The stack exports and the commands that act on the thread ask.
    bool stop_thread_lives() const;
    HANDLE stop_thread_handle() const;
    // Lookups over the announced modules, for the thread and the inspection.
    std::uint64_t routine_entry_of(std::uint64_t address) const;
    std::uint64_t routine_descriptor_at(std::uint64_t address) const;
    bool in_runtime_range(std::uint64_t address) const;
    bool in_first_runtime_range(std::uint64_t address) const;
    bool in_code(std::uint64_t address) const;
    bool in_routine_range(std::uint64_t address) const;
    // Code of the program's routines and of its run time, whose frames keep a frame pointer.
    bool in_own_code(std::uint64_t address) const;
    // The stop thread's context as the debugger thread reads it while it handles an event.
    bool read_context(CONTEXT& context, DWORD flags) const;
    // What the inspection of the present stop has read of the program; made anew after the
    // program has run or been written to.
    dbg_stop_snapshot& snapshot() const;
    void invalidate_snapshot() const { ++changes_; }
    const std::vector<std::unique_ptr<dbg_module>>& modules() const { return modules_; }
    // Where the program's executable and libraries are loaded, ascending, as its load and unload
    // events told.
    std::vector<dbg_image_load> images() const;
    // The unwinder of the inspection, which keeps what it read of the images from stop to stop.
    dbg_unwinder& unwinder() const { return unwinder_; }
    // A breakpoint being destroyed is no longer carried over by any thread.
    void forget_carried(const dbg_breakpoint* breakpoint);

    HANDLE process() const { return process_.get(); }

    dbg_target(const dbg_target&) = delete;
    dbg_target& operator=(const dbg_target&) = delete;
    ~dbg_target();

private:
    dbg_target(const char* path, const char* arguments, const char* directory);

    // Front end's side.
    bool create_events();
    bool start_thread();
    bool wait_for_start();
    bool join_thread();
    void report_start_failure(bool joined) const;
    void signal_and_wait(dbg_event command);

    // Debugger thread.
    static DWORD WINAPI thread_main(void* target);
    DWORD run();
    bool create_process();
    void command_loop();
    void serve(int index);
    void close_program();
    void suspend_program();
    // Continues the program; a continue the thread starts by itself is acknowledged to no one.
    void run_tail(bool acknowledge = true);
    void redirect_to_raise();
    void pump_event();
    bool watch_start();
    void give_up_start(dbg_start_failure reason);
    std::uint64_t processor_time() const;
    void dispatch_event();
    void on_create_process();
    void on_exit_process();
    void on_load_library();
    void on_unload_library();
    // Code of an image that carries line information: the program's own, not the system's.
    bool in_image_with_lines(std::uint64_t address) const;
    void on_debug_string();
    void on_exception();
    int on_breakpoint();
    int on_temporary_breakpoint(dbg_breakpoint& hit, DWORD thread);
    int carry_over(dbg_breakpoint& breakpoint, DWORD thread);
    void rewind_if_taken_out(std::uint64_t address, HANDLE thread) const;
    dbg_thread* thread_by_id(DWORD id) const;
    HANDLE handle_of(DWORD thread) const;
    DWORD stop_thread_id() const;
    std::uint64_t stack_pointer_of(HANDLE thread) const;
    bool carries(DWORD thread) const;
    void plant_carried(DWORD thread);
    void plant_stop_at_start();
    void stop_at(int status);
    int on_eiffel_exception();
    int on_system_exception(DWORD code);
    int stop_for_exception();
    int on_single_step();
    void prepare_run();
    void prepare_step_over(const CONTEXT& context);
    void plant_return_breakpoint(const CONTEXT& context);
    std::uint64_t return_address(const CONTEXT& context) const;
    std::uint64_t return_into_code(std::uint64_t stack_pointer) const;
    bool in_either_list(std::uint64_t address) const;
    void lift_breakpoint_at_instruction();
    void set_trap_flag(HANDLE thread, bool set);
    bool change_breakpoints(dbg_event command, const char* file, int line);
    bool add_user_breakpoints();
    void plant_step_out_breakpoint();
    bool step_over_system_code(const CONTEXT& context);
    std::uint64_t return_of_stepped_call(const CONTEXT& context) const;
    void note_lines_image(std::uint64_t base, const dbg_line_table& table);
    std::string routine_name_at(const dbg_process_memory& memory, std::uint64_t address) const;
    void on_create_thread();
    void note_image(std::uint64_t base, bool loaded);
    void on_exit_thread();
    void refuse_for_ended_thread() const;
    void handle_announcement(const std::string& text);
    void register_tables(std::uint64_t address, bool main);
    bool stepping() const;
    void plant_rescue_breakpoint(std::uint64_t address);
    // Continues the last debug event; the status becomes the given one (running by default).
    void continue_event(int status = dbg_running);
    void acknowledge_start();
    void suspend_all();
    void resume_all();
    void post(int code) const;
    void set_event(dbg_event event) const { SetEvent(events_[event].get()); }
    void reset_event(dbg_event event) const { ResetEvent(events_[event].get()); }

    DWORD process_id_ = 0;
    dbg_handle process_;
    dbg_handle executable_file_;
    std::vector<std::unique_ptr<dbg_thread>> threads_;
    std::uint32_t exit_code_ = 0;
    dbg_breakpoint_list user_{*this};
    dbg_breakpoint_list temporary_{*this}; // stepping, go to cursor, stop at start; cleared at every stop
    // Breakpoints lifted after a hit, each planted again after one instruction of the thread
    // that hit it.
    struct carried_breakpoint {
        dbg_breakpoint* breakpoint;
        DWORD thread;
    };
    std::vector<carried_breakpoint> carried_;
    std::atomic<DWORD> stop_thread_{0}; // 0 for the main thread
    mutable std::atomic<bool> stop_thread_ended_{false}; // until the next stop
    // Held while the debugger thread handles an event or a command, and while the front end's
    // thread changes the breakpoints, which it does itself so as not to wait for the next event.
    std::mutex work_;
    std::atomic<std::int32_t> raise_code_{0};
    mutable std::atomic<std::uint64_t> changes_{0};
    mutable std::uint64_t snapshot_changes_ = 0;
    mutable std::unique_ptr<dbg_stop_snapshot> snapshot_;
    std::vector<std::uint64_t> pending_; // the last resolution of a file and line
    std::atomic<HWND> client_window_;
    dbg_handle events_[dbg_event_count];
    dbg_handle init_ack_;
    dbg_handle init_error_;
    dbg_handle thread_;
    DEBUG_EVENT last_event_{};
    bool event_pending_ = false;
    std::vector<std::unique_ptr<dbg_module>> modules_; // newest first; the last is the main module
    std::vector<std::uint64_t> routines_;              // entry addresses of all modules, ascending
    mutable std::mutex images_mutex_;                  // the thread notes images, the inspection reads them
    std::vector<dbg_image_load> images_;               // ascending by address
    std::uint64_t image_loads_ = 0;
    mutable dbg_unwinder unwinder_;
    std::atomic<bool> tables_announced_{false};
    std::uint64_t root_routine_ = 0;
    dbg_line_table lines_;
    DWORD continue_status_ = DBG_CONTINUE;
    std::atomic<int> status_{0};
    int run_mode_ = dbg_mode_go;
    int step_mode_ = dbg_mode_step_over; // of the step in progress, which runs over code in go mode
    std::uint64_t stepped_from_ = 0;     // where the single step in progress began, 0 for none
    // Where the images with line information lie, [begin, end): the rest is the system's code.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> line_images_;
    bool acknowledged_ = false;
    std::atomic<int> start_failure_{dbg_start_ok};
    DWORD create_error_ = 0;
    ULONGLONG started_at_ = 0;
    ULONGLONG last_sign_of_life_ = 0; // the last debug event or processor time of a program not yet announced
    std::uint64_t processor_time_ = 0;
    bool ending_ = false;
    std::string path_;
    std::string arguments_; // empty for none
    std::string directory_; // empty for none
    std::uint64_t key_;
};
