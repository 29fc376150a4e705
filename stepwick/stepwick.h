// The exported functions of stepwick.dll, the debugger engine that a debugger front end loads to
// run, stop, step and inspect one program of the Halvern compiler. The front end calls them on its
// own thread and hears of the program's progress as WM_COMMAND notifications posted to its window.
// Texts handed out live in buffers of the library until the next call that fills the same buffer.
#pragma once

#include <windows.h>

#include <cstdint>

// A debugged program, from init to terminate.
class dbg_target;
// A class of the debugged program, as its run-time tables describe it.
class dbg_class_descriptor;

// One frame of a stopped program's call stack: its frame word and the code address in it.
struct dbg_frame {
    std::uint64_t word;
    std::uint64_t code;
};

// Target statuses, as get_debug_status reports them.
enum dbg_status : int {
    dbg_running = 1,
    dbg_stopped = 2,
    dbg_exited = 3,
    dbg_start_failed = 4,
    dbg_exception = 5,
    dbg_started = 6,
    dbg_passed_on = 7
};

// Notification codes: the first parameter of the WM_COMMAND posted to the client window (the
// second is 0).
enum dbg_notification : int {
    dbg_notify_stopped = 29002,
    dbg_notify_exited = 29003,
    dbg_notify_start_failed = 29004,
    dbg_notify_exception = 29005
};

// The library defines each export under a name of its own and stepwick.def exports it under the
// front end's name (init and terminate would clash with the C run time's names); the library's
// own code sees the names it defines, so that a definition that drifts from its declaration here
// does not compile.
#ifdef STEPWICK_BUILD
#define STEPWICK_ENTRY(exported, defined) defined
#else
#define STEPWICK_ENTRY(exported, defined) exported
#endif

extern "C" {

// The target's life and its run commands. A run command returns at once; its end comes as a
// notification. init gives NULL when the start failed: the last string then says why, and
// dbg_get_exit_code gives the exit code of a program that ran; the status of NULL is 4.
dbg_target* STEPWICK_ENTRY(init, stepwick_init)(const char* path, const char* arguments,
                                                const char* directory, int reserved, char trace_mode,
                                                char stop_at_start);
int STEPWICK_ENTRY(terminate, stepwick_terminate)(dbg_target* target);
int STEPWICK_ENTRY(break_, stepwick_break)(dbg_target* target);
int STEPWICK_ENTRY(dbg_set_wrapper, stepwick_set_wrapper)(dbg_target* target, HWND window);
int STEPWICK_ENTRY(get_debug_status, stepwick_get_debug_status)(dbg_target* target);
int STEPWICK_ENTRY(dbg_get_exit_code, stepwick_get_exit_code)();
void STEPWICK_ENTRY(program_go, stepwick_program_go)(dbg_target* target);
void STEPWICK_ENTRY(program_step_into, stepwick_program_step_into)(dbg_target* target);
void STEPWICK_ENTRY(program_step_over, stepwick_program_step_over)(dbg_target* target);
void STEPWICK_ENTRY(program_step_out, stepwick_program_step_out)(dbg_target* target);
void STEPWICK_ENTRY(program_go_to_cursor, stepwick_program_go_to_cursor)(dbg_target* target, const char* file,
                                                                         int line);
void STEPWICK_ENTRY(dbg_raise_exception, stepwick_raise_exception)(dbg_target* target, int code);

// Breakpoints by source file and line, and the program's line information.
int STEPWICK_ENTRY(breakpoint_add, stepwick_breakpoint_add)(dbg_target* target, const char* file, int line);
int STEPWICK_ENTRY(breakpoint_remove, stepwick_breakpoint_remove)(dbg_target* target, const char* file,
                                                                  int line);
int STEPWICK_ENTRY(breakpoint_clear_all, stepwick_breakpoint_clear_all)(dbg_target* target);
int STEPWICK_ENTRY(dbg_has_debug_info, stepwick_has_debug_info)(const char* path);
int STEPWICK_ENTRY(dbg_set_trace_mode, stepwick_set_trace_mode)(dbg_target* target, char trace_mode);

// The last exception stop's report (each text goes into the last-string register) and the
// exceptions that stop the program.
int STEPWICK_ENTRY(get_exception_text, stepwick_get_exception_text)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_routine, stepwick_get_exception_routine)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_tag, stepwick_get_exception_tag)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_object, stepwick_get_exception_object)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_code, stepwick_get_exception_code)(dbg_target* target);
void STEPWICK_ENTRY(dbg_clear_stop_exceptions, stepwick_clear_stop_exceptions)();
void STEPWICK_ENTRY(dbg_set_stop_exception, stepwick_set_stop_exception)(int code, char stop);
int STEPWICK_ENTRY(dbg_get_exceptions_count, stepwick_get_exceptions_count)();
int STEPWICK_ENTRY(dbg_get_exception_item, stepwick_get_exception_item)(int index);
const char* STEPWICK_ENTRY(dbg_get_exception_name, stepwick_get_exception_name)(int code);

// The last-value registers, one set for the library, through which many exports also return their
// results (a value reader leaves its value in the register of its kind). Reals and doubles are
// set as two 32-bit words, the low one first.
unsigned char STEPWICK_ENTRY(get_last_boolean, stepwick_get_last_boolean)();
int STEPWICK_ENTRY(get_last_integer, stepwick_get_last_integer)();
unsigned char STEPWICK_ENTRY(get_last_character, stepwick_get_last_character)();
double STEPWICK_ENTRY(get_last_real, stepwick_get_last_real)();
double STEPWICK_ENTRY(get_last_double, stepwick_get_last_double)();
std::uint64_t STEPWICK_ENTRY(get_last_pointer, stepwick_get_last_pointer)();
const char* STEPWICK_ENTRY(get_last_string, stepwick_get_last_string)();
void STEPWICK_ENTRY(set_last_boolean, stepwick_set_last_boolean)(unsigned char value);
void STEPWICK_ENTRY(set_last_character, stepwick_set_last_character)(unsigned char value);
void STEPWICK_ENTRY(set_last_integer, stepwick_set_last_integer)(int value);
void STEPWICK_ENTRY(set_last_pointer, stepwick_set_last_pointer)(std::uint64_t value);
void STEPWICK_ENTRY(set_last_real, stepwick_set_last_real)(std::uint32_t low, std::uint32_t high);
void STEPWICK_ENTRY(set_last_double, stepwick_set_last_double)(std::uint32_t low, std::uint32_t high);
void STEPWICK_ENTRY(set_last_string, stepwick_set_last_string)(const char* text);

// The call stack of a stopped program: dbg_get_stack fills an array of 100 frames.
int STEPWICK_ENTRY(dbg_get_stack_frames_count, stepwick_get_stack_frames_count)(dbg_target* target);
std::uint64_t STEPWICK_ENTRY(dbg_get_stack, stepwick_get_stack)(dbg_target* target, dbg_frame* frames);
const char* STEPWICK_ENTRY(file_by_bp, stepwick_file_by_bp)(dbg_target* target, const dbg_frame* frame);
int STEPWICK_ENTRY(line_by_bp, stepwick_line_by_bp)(dbg_target* target, const dbg_frame* frame);
const char* STEPWICK_ENTRY(routine_name, stepwick_routine_name)(dbg_target* target, const dbg_frame* frame);
std::uint64_t STEPWICK_ENTRY(get_object, stepwick_get_object)(dbg_target* target, const dbg_frame* frame);
int STEPWICK_ENTRY(has_rescue_clause, stepwick_has_rescue_clause)(dbg_target* target, const dbg_frame* frame);
std::uint64_t STEPWICK_ENTRY(dbg_get_routine_id, stepwick_get_routine_id)(dbg_target* target,
                                                                          const dbg_frame* frame);
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_current_magic,
                                           stepwick_get_current_magic)(dbg_target* target,
                                                                       const dbg_frame* frame);
int STEPWICK_ENTRY(dbg_is_expanded_current, stepwick_is_expanded_current)(dbg_target* target,
                                                                          const dbg_frame* frame);

// Classes of the program's objects: names, attributes and their kinds.
const dbg_class_descriptor*
    STEPWICK_ENTRY(dbg_get_class_magic, stepwick_get_class_magic)(dbg_target* target, std::uint64_t object);
const char* STEPWICK_ENTRY(dbg_get_class_name,
                           stepwick_get_class_name)(dbg_target* target,
                                                    const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_get_attr_count, stepwick_get_attr_count)(dbg_target* target,
                                                                const dbg_class_descriptor* descriptor);
const char* STEPWICK_ENTRY(dbg_get_attr_name, stepwick_get_attr_name)(dbg_target* target,
                                                                      const dbg_class_descriptor* descriptor,
                                                                      int n);
int STEPWICK_ENTRY(dbg_get_attr_offset, stepwick_get_attr_offset)(dbg_target* target,
                                                                  const dbg_class_descriptor* descriptor,
                                                                  int n);
const dbg_class_descriptor*
    STEPWICK_ENTRY(dbg_get_attr_type, stepwick_get_attr_type)(dbg_target* target,
                                                              const dbg_class_descriptor* descriptor, int n);
int STEPWICK_ENTRY(dbg_is_string, stepwick_is_string)(dbg_target* target, std::uint64_t object);
int STEPWICK_ENTRY(dbg_is_array, stepwick_is_array)(dbg_target* target, std::uint64_t object);
int STEPWICK_ENTRY(dbg_is_expanded, stepwick_is_expanded)(dbg_target* target,
                                                          const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_boolean, stepwick_is_boolean)(dbg_target* target,
                                                        const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_character, stepwick_is_character)(dbg_target* target,
                                                            const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_integer, stepwick_is_integer)(dbg_target* target,
                                                        const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_real, stepwick_is_real)(dbg_target* target, const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_double, stepwick_is_double)(dbg_target* target,
                                                      const dbg_class_descriptor* descriptor);
int STEPWICK_ENTRY(dbg_is_pointer, stepwick_is_pointer)(dbg_target* target,
                                                        const dbg_class_descriptor* descriptor);

// Routines of a class: names, arguments and locals, result types and once values.
int STEPWICK_ENTRY(dbg_get_routines_count,
                   stepwick_get_routines_count)(dbg_target* target, const dbg_class_descriptor* descriptor);
std::uint64_t STEPWICK_ENTRY(dbg_get_frst_routine,
                             stepwick_get_frst_routine)(dbg_target* target,
                                                        const dbg_class_descriptor* descriptor);
std::uint64_t STEPWICK_ENTRY(dbg_get_next_routine,
                             stepwick_get_next_routine)(dbg_target* target,
                                                        const dbg_class_descriptor* descriptor);
const char* STEPWICK_ENTRY(dbg_get_routine_name, stepwick_get_routine_name)(dbg_target* target,
                                                                            std::uint64_t routine);
int STEPWICK_ENTRY(dbg_is_function, stepwick_is_function)(dbg_target* target, std::uint64_t routine);
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_function_type,
                                           stepwick_get_function_type)(dbg_target* target,
                                                                       std::uint64_t routine);
int STEPWICK_ENTRY(dbg_get_args_count, stepwick_get_args_count)(dbg_target* target, std::uint64_t routine);
int STEPWICK_ENTRY(dbg_get_arg_loc_count, stepwick_get_arg_loc_count)(dbg_target* target,
                                                                      std::uint64_t routine);
const char* STEPWICK_ENTRY(dbg_get_arg_name, stepwick_get_arg_name)(dbg_target* target, std::uint64_t routine,
                                                                    int n);
int STEPWICK_ENTRY(dbg_get_arg_offset, stepwick_get_arg_offset)(dbg_target* target, std::uint64_t routine,
                                                                int n);
const dbg_class_descriptor*
    STEPWICK_ENTRY(dbg_get_arg_type, stepwick_get_arg_type)(dbg_target* target, std::uint64_t routine, int n);
int STEPWICK_ENTRY(dbg_is_once, stepwick_is_once)(dbg_target* target, std::uint64_t routine);
int STEPWICK_ENTRY(dbg_is_once_called, stepwick_is_once_called)(dbg_target* target, std::uint64_t routine);
unsigned char STEPWICK_ENTRY(dbg_get_once_value, stepwick_get_once_value)(dbg_target* target,
                                                                          std::uint64_t routine, int kind);
const char* STEPWICK_ENTRY(dbg_get_once_string, stepwick_get_once_string)(dbg_target* target,
                                                                          std::uint64_t routine);
int STEPWICK_ENTRY(dbg_put_once_boolean, stepwick_put_once_boolean)(dbg_target* target, std::uint64_t routine,
                                                                    unsigned char value);
int STEPWICK_ENTRY(dbg_put_once_char, stepwick_put_once_char)(dbg_target* target, std::uint64_t routine,
                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_once_int, stepwick_put_once_int)(dbg_target* target, std::uint64_t routine,
                                                            std::int32_t value);
int STEPWICK_ENTRY(dbg_put_once_pointer, stepwick_put_once_pointer)(dbg_target* target, std::uint64_t routine,
                                                                    std::uint64_t value);
int STEPWICK_ENTRY(dbg_put_once_real, stepwick_put_once_real)(dbg_target* target, std::uint64_t routine,
                                                              std::uint32_t low, std::uint32_t high);
int STEPWICK_ENTRY(dbg_put_once_double, stepwick_put_once_double)(dbg_target* target, std::uint64_t routine,
                                                                  std::uint32_t low, std::uint32_t high);

// Values at base + offset, where a base of 1 to 4 names one of the stopped frame's bases and any
// other base is an address; with the result flag set the bases 1 and 4 fail (no Result yet).
std::uint32_t STEPWICK_ENTRY(get_byte_param, stepwick_get_byte_param)(dbg_target* target, std::uint64_t base,
                                                                      int offset, char result);
std::uint32_t STEPWICK_ENTRY(get_dword_param, stepwick_get_dword_param)(dbg_target* target,
                                                                        std::uint64_t base, int offset,
                                                                        char result);
std::uint64_t STEPWICK_ENTRY(get_ptr_param, stepwick_get_ptr_param)(dbg_target* target, std::uint64_t base,
                                                                    int offset, char result);
double STEPWICK_ENTRY(get_double_param, stepwick_get_double_param)(dbg_target* target, std::uint64_t base,
                                                                   int offset, char result);
const char* STEPWICK_ENTRY(get_string_param, stepwick_get_string_param)(dbg_target* target,
                                                                        std::uint64_t base, int offset,
                                                                        char result);
std::uint64_t STEPWICK_ENTRY(get_object_param, stepwick_get_object_param)(dbg_target* target,
                                                                          std::uint64_t base, int offset,
                                                                          char expanded, char result);
int STEPWICK_ENTRY(set_byte_param, stepwick_set_byte_param)(dbg_target* target, std::uint64_t base,
                                                            int offset, int value);
int STEPWICK_ENTRY(set_dword_param, stepwick_set_dword_param)(dbg_target* target, std::uint64_t base,
                                                              int offset, std::uint32_t value);
int STEPWICK_ENTRY(set_ptr_param, stepwick_set_ptr_param)(dbg_target* target, std::uint64_t base, int offset,
                                                          std::uint64_t value);
int STEPWICK_ENTRY(set_double_param, stepwick_set_double_param)(dbg_target* target, std::uint64_t base,
                                                                int offset, std::uint32_t low,
                                                                std::uint32_t high);

// A function's result in a frame.
unsigned char STEPWICK_ENTRY(dbg_get_result_value,
                             stepwick_get_result_value)(dbg_target* target, const dbg_frame* frame, int kind);
const char* STEPWICK_ENTRY(dbg_get_result_str_value, stepwick_get_result_str_value)(dbg_target* target,
                                                                                    const dbg_frame* frame);
int STEPWICK_ENTRY(dbg_put_result_bool_value, stepwick_put_result_bool_value)(dbg_target* target,
                                                                              const dbg_frame* frame,
                                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_result_char_value, stepwick_put_result_char_value)(dbg_target* target,
                                                                              const dbg_frame* frame,
                                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_result_int_value, stepwick_put_result_int_value)(dbg_target* target,
                                                                            const dbg_frame* frame,
                                                                            std::int32_t value);
int STEPWICK_ENTRY(dbg_put_result_ptr_value, stepwick_put_result_ptr_value)(dbg_target* target,
                                                                            const dbg_frame* frame,
                                                                            std::uint64_t value);
int STEPWICK_ENTRY(dbg_put_result_real_value,
                   stepwick_put_result_real_value)(dbg_target* target, const dbg_frame* frame,
                                                   std::uint32_t low, std::uint32_t high);
int STEPWICK_ENTRY(dbg_put_result_double_value,
                   stepwick_put_result_double_value)(dbg_target* target, const dbg_frame* frame,
                                                     std::uint32_t low, std::uint32_t high);

// Arrays of the program.
int STEPWICK_ENTRY(dbg_get_array_count, stepwick_get_array_count)(dbg_target* target, std::uint64_t array);
int STEPWICK_ENTRY(dbg_get_array_lower, stepwick_get_array_lower)(dbg_target* target, std::uint64_t array);
unsigned char STEPWICK_ENTRY(dbg_get_array_value, stepwick_get_array_value)(dbg_target* target,
                                                                            std::uint64_t array, int kind,
                                                                            int index);
const char* STEPWICK_ENTRY(dbg_get_string_array_value, stepwick_get_string_array_value)(dbg_target* target,
                                                                                        std::uint64_t array,
                                                                                        int index);
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_array_item_type,
                                           stepwick_get_array_item_type)(dbg_target* target,
                                                                         std::uint64_t array);
int STEPWICK_ENTRY(dbg_put_array_bool_value, stepwick_put_array_bool_value)(dbg_target* target,
                                                                            std::uint64_t array, int index,
                                                                            unsigned char value);
int STEPWICK_ENTRY(dbg_put_array_char_value, stepwick_put_array_char_value)(dbg_target* target,
                                                                            std::uint64_t array, int index,
                                                                            unsigned char value);
int STEPWICK_ENTRY(dbg_put_array_int_value, stepwick_put_array_int_value)(dbg_target* target,
                                                                          std::uint64_t array, int index,
                                                                          std::int32_t value);
int STEPWICK_ENTRY(dbg_put_array_ptr_value, stepwick_put_array_ptr_value)(dbg_target* target,
                                                                          std::uint64_t array, int index,
                                                                          std::uint64_t value);
int STEPWICK_ENTRY(dbg_put_array_real_value,
                   stepwick_put_array_real_value)(dbg_target* target, std::uint64_t array, int index,
                                                  std::uint32_t low, std::uint32_t high);
int STEPWICK_ENTRY(dbg_put_array_double_value,
                   stepwick_put_array_double_value)(dbg_target* target, std::uint64_t array, int index,
                                                    std::uint32_t low, std::uint32_t high);
int STEPWICK_ENTRY(dbg_put_array_str_value, stepwick_put_array_str_value)();
}
