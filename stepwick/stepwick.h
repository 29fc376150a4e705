/* The exported functions of stepwick.dll, the debugger engine that a debugger front end loads to
   run, stop, step and inspect one program of the Halvern compiler. The front end calls them on its
   own thread and hears of the program's progress as WM_COMMAND notifications posted to its window.
   Plain C (C99 or later) and C++.

   What every export shares:
   - One thread calls at a time (the front end's); texts handed in and out are in the system's ANSI
     code page.
   - Many exports also leave their result in the library's last-value registers (last boolean,
     character, integer, real, double, pointer, string; read with get_last_*); a line below says
     which register an export sets. The registers are one set for the library, shared by all targets.
   - Texts handed out live in buffers of the library until the next call of the same family.
   - A NULL target, or one whose program has exited, is refused: each export returns the failure
     value its line names (the run commands set the last boolean to 0) and touches nothing, except
     where its line says otherwise. The inspection exports also fail while the program runs: they
     read only a stopped program (status 2, 5 or 6).
   - Frames are the records dbg_get_stack fills; a class is a handle from this library; a routine
     is the address of its descriptor in the program. What the engine reads in the program (its
     run-time tables, descriptors, objects and frames) is laid out as DebuggeeLayout.h says. */
#pragma once

#include <windows.h>

#include <stdint.h>

#ifdef __cplusplus
class dbg_target;
class dbg_class_descriptor;
#else
/* A debugged program, from init to terminate. */
typedef struct dbg_target dbg_target;
/* A class of the debugged program, as its run-time tables describe it. */
typedef struct dbg_class_descriptor dbg_class_descriptor;
#endif

/* One frame of a stopped program's call stack: its frame word and the code address in it. The
   frame word of a routine of the program is its frame pointer; code outside the program's routines
   (a C routine, a system library) has none of its own, and its frame word is its stack pointer. */
typedef struct dbg_frame {
    uint64_t word;
    uint64_t code;
} dbg_frame;

/* Frame words that are no frame pointer, each also a base of the value readers: a routine whose
   prologue has not run (4, or 1 as the frame count sees it), and stops in the run time's first and
   second run-time ranges. */
enum dbg_frame_word {
    dbg_word_unstarted_counted = 1,
    dbg_word_first_range = 2,
    dbg_word_second_range = 3,
    dbg_word_unstarted = 4
};

/* Target statuses, as get_debug_status reports them. */
enum dbg_status {
    dbg_running = 1,
    dbg_stopped = 2,
    dbg_exited = 3,
    dbg_start_failed = 4,
    dbg_exception = 5,
    dbg_started = 6,
    dbg_passed_on = 7
};

/* Notification codes: the first parameter of the WM_COMMAND posted to the client window (the
   second is 0). */
enum dbg_notification {
    dbg_notify_stopped = 29002,
    dbg_notify_exited = 29003,
    dbg_notify_start_failed = 29004,
    dbg_notify_exception = 29005
};

/* Value kinds of dbg_get_array_value, dbg_get_result_value and dbg_get_once_value, and the
   register each kind's value goes into. */
enum dbg_value_kind {
    dbg_kind_boolean = 0,   /* last boolean (low byte of the word) */
    dbg_kind_character = 1, /* last character (low byte of the word) */
    dbg_kind_integer = 2,   /* last integer (32 bits) */
    dbg_kind_pointer = 3,   /* last pointer (a reference, 64 bits) */
    dbg_kind_real = 4,      /* last real (8 bytes) */
    dbg_kind_double = 5,    /* last double (8 bytes) */
    dbg_kind_address = 6    /* last pointer: the address of an expanded value itself, nothing read */
};

/* The number of records dbg_get_stack and dbg_get_stack_after fill at most. */
#define DBG_STACK_FRAMES 100

/* The library defines each export under a name of its own and stepwick.def exports it under the
   front end's name (init and terminate would clash with the C run time's names); the library's
   own code sees the names it defines, so that a definition that drifts from its declaration here
   does not compile. */
#ifdef STEPWICK_BUILD
#define STEPWICK_ENTRY(exported, defined) defined
#else
#define STEPWICK_ENTRY(exported, defined) exported
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The target's life ---------------------------------------------------------------------- */

/* Starts the program (arguments and directory may be NULL; reserved is ignored) and waits until it
   announces itself; trace_mode nonzero shows only the lines of the Eiffel code; stop_at_start
   stops at the root routine's first line. NULL when it did not start, also for a NULL path (the
   last string says why); else last boolean 1 when the program has line information. */
dbg_target* STEPWICK_ENTRY(init, stepwick_init)(const char* path, const char* arguments,
                                                const char* directory, int reserved, char trace_mode,
                                                char stop_at_start);
/* Ends the program if it still runs and frees the target: 1; 0 for NULL, or when the engine's
   thread for it could not be ended (the target then stays). */
int STEPWICK_ENTRY(terminate, stepwick_terminate)(dbg_target* target);
/* Asks a running program to stop (29002 follows): 1; no effect before it announced its tables;
   0 for NULL or an exited program. */
int STEPWICK_ENTRY(break_, stepwick_break)(dbg_target* target);
/* Sets the window that receives the notifications, of the target when not NULL and of every
   target made afterwards (call it with NULL before init): always 1. */
int STEPWICK_ENTRY(dbg_set_wrapper, stepwick_set_wrapper)(dbg_target* target, HWND window);
/* The status (enum dbg_status); 4 for NULL, which is what init gives when the start failed. */
int STEPWICK_ENTRY(get_debug_status, stepwick_get_debug_status)(dbg_target* target);
/* The exit code of the program of the last terminated target, also left in the last integer. */
int STEPWICK_ENTRY(dbg_get_exit_code, stepwick_get_exit_code)(void);

/* ---- Run commands: each returns once the engine has the command; its end comes as a
   notification. The last boolean says 1 when the command went, 0 when the status refused it.
   A step stays a step across the debug strings, library loads and unloads and the threads that
   start or end while it runs; a step into the system's code (a call into a library without line
   information: the loader, a wait, a debug string's way out) goes over it in one go, as a step
   over goes over a call, so the routines of the program it calls back meanwhile do not stop it. A
   step, or a raise at a stop, that another program ended the thread of the stop before is refused
   (last boolean 0, the last string says why): go runs the program on. A step whose thread ends
   while it runs stops the program there (29002), with the main thread's stack shown. ------------ */

/* From a stop, an exception stop or the start. The breakpoints the program must meet from its start
   go in at the start (status 6), before the first program_go: a short program may be past them by
   the time breakpoints added after it go in. */
void STEPWICK_ENTRY(program_go, stepwick_program_go)(dbg_target* target);
/* Runs to the next line start, into called routines. From a stop or an exception stop. */
void STEPWICK_ENTRY(program_step_into, stepwick_program_step_into)(dbg_target* target);
/* Runs to the next line start of this routine, over calls, or to its caller. From a stop or an
   exception stop. */
void STEPWICK_ENTRY(program_step_over, stepwick_program_step_over)(dbg_target* target);
/* Runs to the caller of the routine of the stop: the first routine of the program that the stack
   shows below it, whatever code lies between (a C routine, a library or the system calling back),
   just behind its call. From a plain stop only; in the root routine, and where no routine of the
   program lies below (the first routine of a thread), it runs on as go does. */
void STEPWICK_ENTRY(program_step_out, stepwick_program_step_out)(dbg_target* target);
/* Runs to the code of the file and line (a line without code: the next one that has some). From a
   stop or an exception stop; last boolean 0 also when the line has no code. */
void STEPWICK_ENTRY(program_go_to_cursor, stepwick_program_go_to_cursor)(dbg_target* target, const char* file,
                                                                         int line);
/* Makes the program raise the exception code through its run time (29005 follows when the code
   stops the program), in the thread of the stop, or the main thread of a running program; a
   stopped program goes on into it by itself. Refused at an exception stop. */
void STEPWICK_ENTRY(dbg_raise_exception, stepwick_raise_exception)(dbg_target* target, int code);

/* ---- Breakpoints by source file and line; files match without regard to case, also as the
   part after the last backslash. A breakpoint stops the program in whichever thread hits it: that
   thread becomes the thread of the stop, whose stack the call-stack exports show. ------------- */

/* 1 when it went in (also while the program runs: the program is held still for as long as its
   code changes, a millisecond or so), with the file and line it landed on in the last string and
   last integer, last boolean 1; 0 when the line has no code or the breakpoint could not be
   planted. */
int STEPWICK_ENTRY(breakpoint_add, stepwick_breakpoint_add)(dbg_target* target, const char* file, int line);
/* 1 when a breakpoint stood there and was taken out, else 0; the last boolean says the same. */
int STEPWICK_ENTRY(breakpoint_remove, stepwick_breakpoint_remove)(dbg_target* target, const char* file,
                                                                  int line);
/* Takes out every breakpoint of the front end: 1. */
int STEPWICK_ENTRY(breakpoint_clear_all, stepwick_breakpoint_clear_all)(dbg_target* target);
/* 1 when the file (possibly in double quotes) has CodeView NB09 line information for "x.code". */
int STEPWICK_ENTRY(dbg_has_debug_info, stepwick_has_debug_info)(const char* path);
/* Nonzero shows only the lines of the Eiffel code, 0 every line of the table (also of C code, for
   stops, steps and every frame of the call stack): 1. */
int STEPWICK_ENTRY(dbg_set_trace_mode, stepwick_set_trace_mode)(dbg_target* target, char trace_mode);

/* ---- The report of the last exception stop: each answers 1, also for NULL, and leaves its value
   in a register (texts in the last string; the empty text or 0 when there is no report). ------ */

int STEPWICK_ENTRY(get_exception_text, stepwick_get_exception_text)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_routine, stepwick_get_exception_routine)(dbg_target* target);
int STEPWICK_ENTRY(get_exception_tag, stepwick_get_exception_tag)(dbg_target* target);
/* The object in the last pointer. */
int STEPWICK_ENTRY(get_exception_object, stepwick_get_exception_object)(dbg_target* target);
/* The code in the last integer (10000 for a system exception). */
int STEPWICK_ENTRY(get_exception_code, stepwick_get_exception_code)(dbg_target* target);

/* ---- The exceptions that stop a program, for all targets: codes 10000 to 10063 and 20000 (an
   exception raised by the user) stop at first; code 10000 also stands for system exceptions. --- */

/* No code stops any more. */
void STEPWICK_ENTRY(dbg_clear_stop_exceptions, stepwick_clear_stop_exceptions)(void);
/* The code stops the program when stop is nonzero. */
void STEPWICK_ENTRY(dbg_set_stop_exception, stepwick_set_stop_exception)(int code, char stop);
/* 65: the number of codes dbg_get_exception_item numbers. */
int STEPWICK_ENTRY(dbg_get_exceptions_count, stepwick_get_exceptions_count)(void);
/* The code numbered index: 10000 + index - 1 for 1 to 64, 20000 for 65, else 0. */
int STEPWICK_ENTRY(dbg_get_exception_item, stepwick_get_exception_item)(int index);
/* The name of the code, last boolean 1; NULL and last boolean 0 for any code beyond 10000 to
   10063 and 20000. */
const char* STEPWICK_ENTRY(dbg_get_exception_name, stepwick_get_exception_name)(int code);

/* ---- The last-value registers. Reals and doubles are set as two 32-bit words, the low one
   first; set_last_string keeps a copy (NULL keeps none, and get_last_string then gives NULL). -- */

unsigned char STEPWICK_ENTRY(get_last_boolean, stepwick_get_last_boolean)(void);
int STEPWICK_ENTRY(get_last_integer, stepwick_get_last_integer)(void);
unsigned char STEPWICK_ENTRY(get_last_character, stepwick_get_last_character)(void);
double STEPWICK_ENTRY(get_last_real, stepwick_get_last_real)(void);
double STEPWICK_ENTRY(get_last_double, stepwick_get_last_double)(void);
uint64_t STEPWICK_ENTRY(get_last_pointer, stepwick_get_last_pointer)(void);
const char* STEPWICK_ENTRY(get_last_string, stepwick_get_last_string)(void);
void STEPWICK_ENTRY(set_last_boolean, stepwick_set_last_boolean)(unsigned char value);
void STEPWICK_ENTRY(set_last_character, stepwick_set_last_character)(unsigned char value);
void STEPWICK_ENTRY(set_last_integer, stepwick_set_last_integer)(int value);
void STEPWICK_ENTRY(set_last_pointer, stepwick_set_last_pointer)(uint64_t value);
void STEPWICK_ENTRY(set_last_real, stepwick_set_last_real)(uint32_t low, uint32_t high);
void STEPWICK_ENTRY(set_last_double, stepwick_set_last_double)(uint32_t low, uint32_t high);
void STEPWICK_ENTRY(set_last_string, stepwick_set_last_string)(const char* text);

/* ---- The call stack of the thread of the stop. A stop reads the stack once: the frames and
   their names and lines cost little after the first of these calls. It holds every routine of the
   program on the thread's stack, also below C routines, system libraries and waits; frames below
   the last routine of the program and its caller are left out. A thread of the stop that another
   program ended while the program was stopped has no stack any more: no frames. --------------- */

/* The number of frames, at most 100; 0 on failure. */
int STEPWICK_ENTRY(dbg_get_stack_frames_count, stepwick_get_stack_frames_count)(dbg_target* target);
/* Fills frames (an array of DBG_STACK_FRAMES records) from the top; returns the next frame word
   after the last record filled, 0 when the stack ended there or on failure; 1, filling nothing,
   while the program runs. */
uint64_t STEPWICK_ENTRY(dbg_get_stack, stepwick_get_stack)(dbg_target* target, dbg_frame* frames);
/* Reads on past the 100th frame: fills frames (DBG_STACK_FRAMES records) with those after the
   record last, a frame of this stop (the last one a call filled); returns as dbg_get_stack does,
   with the number of records filled in the last integer (0 for a frame not on the stack). */
uint64_t STEPWICK_ENTRY(dbg_get_stack_after, stepwick_get_stack_after)(dbg_target* target,
                                                                       const dbg_frame* last,
                                                                       dbg_frame* frames);
/* The source file of the frame's line (a caller's is the line of its call), NULL when the frame
   has none: in trace mode 0 every frame on a line of the table has one, C code too; in trace mode
   1 only the frames of the Eiffel code. */
const char* STEPWICK_ENTRY(file_by_bp, stepwick_file_by_bp)(dbg_target* target, const dbg_frame* frame);
/* The line of the frame, as file_by_bp; -1 when it has none. */
int STEPWICK_ENTRY(line_by_bp, stepwick_line_by_bp)(dbg_target* target, const dbg_frame* frame);
/* The name of the frame's routine, NULL when the code is no routine of the program. */
const char* STEPWICK_ENTRY(routine_name, stepwick_routine_name)(dbg_target* target, const dbg_frame* frame);
/* The frame's Current, 0 when it has none. */
uint64_t STEPWICK_ENTRY(get_object, stepwick_get_object)(dbg_target* target, const dbg_frame* frame);
/* 1 when the frame's routine has a rescue clause, else 0. */
int STEPWICK_ENTRY(has_rescue_clause, stepwick_has_rescue_clause)(dbg_target* target, const dbg_frame* frame);
/* The frame's routine (its descriptor address), 0 when none. */
uint64_t STEPWICK_ENTRY(dbg_get_routine_id, stepwick_get_routine_id)(dbg_target* target,
                                                                     const dbg_frame* frame);
/* The class of the frame's Current (the routine's own class when Current is expanded), NULL when
   none. */
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_current_magic,
                                           stepwick_get_current_magic)(dbg_target* target,
                                                                       const dbg_frame* frame);
/* Nonzero when the frame's Current is an expanded object, else 0. */
int STEPWICK_ENTRY(dbg_is_expanded_current, stepwick_is_expanded_current)(dbg_target* target,
                                                                          const dbg_frame* frame);

/* ---- Classes of the program's objects. -------------------------------------------------------- */

/* The class of the object, NULL when it is none of the program's objects. */
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_class_magic, stepwick_get_class_magic)(dbg_target* target,
                                                                                          uint64_t object);
/* The class's name, NULL for a NULL class; target is ignored and the call works while the program
   runs. */
const char* STEPWICK_ENTRY(dbg_get_class_name,
                           stepwick_get_class_name)(dbg_target* target,
                                                    const dbg_class_descriptor* descriptor);
/* The number of attributes, 0 for a NULL class; target is ignored, as for dbg_get_class_name. */
int STEPWICK_ENTRY(dbg_get_attr_count, stepwick_get_attr_count)(dbg_target* target,
                                                                const dbg_class_descriptor* descriptor);
/* The name of attribute n (from 1; n below 1 gives the first), NULL past the last; target is
   ignored. */
const char* STEPWICK_ENTRY(dbg_get_attr_name, stepwick_get_attr_name)(dbg_target* target,
                                                                      const dbg_class_descriptor* descriptor,
                                                                      int n);
/* The byte offset of attribute n in an object, 0 past the last; target is ignored. */
int STEPWICK_ENTRY(dbg_get_attr_offset, stepwick_get_attr_offset)(dbg_target* target,
                                                                  const dbg_class_descriptor* descriptor,
                                                                  int n);
/* The class of attribute n's type, NULL past the last. */
const dbg_class_descriptor*
    STEPWICK_ENTRY(dbg_get_attr_type, stepwick_get_attr_type)(dbg_target* target,
                                                              const dbg_class_descriptor* descriptor, int n);
/* Nonzero when the object is a STRING, else 0. */
int STEPWICK_ENTRY(dbg_is_string, stepwick_is_string)(dbg_target* target, uint64_t object);
/* Nonzero when the object is array-like, else 0. */
int STEPWICK_ENTRY(dbg_is_array, stepwick_is_array)(dbg_target* target, uint64_t object);
/* Nonzero when the class is expanded, else 0; target is ignored. */
int STEPWICK_ENTRY(dbg_is_expanded, stepwick_is_expanded)(dbg_target* target,
                                                          const dbg_class_descriptor* descriptor);
/* 1 when the class is the basic type of that name (BOOLEAN, CHARACTER, INTEGER, REAL, DOUBLE,
   POINTER), else 0; target is ignored. */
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

/* ---- Routines of a class, each given by its descriptor address. ------------------------------- */

/* The number of the class's routines, 0 on failure. */
int STEPWICK_ENTRY(dbg_get_routines_count,
                   stepwick_get_routines_count)(dbg_target* target, const dbg_class_descriptor* descriptor);
/* The class's first routine, and starts the iteration (one for the library) that
   dbg_get_next_routine goes on with; 0 when the class has none. */
uint64_t STEPWICK_ENTRY(dbg_get_frst_routine,
                        stepwick_get_frst_routine)(dbg_target* target,
                                                   const dbg_class_descriptor* descriptor);
/* The next routine of the iteration, 0 after the last. */
uint64_t STEPWICK_ENTRY(dbg_get_next_routine,
                        stepwick_get_next_routine)(dbg_target* target,
                                                   const dbg_class_descriptor* descriptor);
/* The routine's name, NULL on failure. */
const char* STEPWICK_ENTRY(dbg_get_routine_name, stepwick_get_routine_name)(dbg_target* target,
                                                                            uint64_t routine);
/* 1 when the routine is a function, else 0. */
int STEPWICK_ENTRY(dbg_is_function, stepwick_is_function)(dbg_target* target, uint64_t routine);
/* The class of the function's result, NULL for a procedure. */
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_function_type,
                                           stepwick_get_function_type)(dbg_target* target, uint64_t routine);
/* The number of arguments, 0 on failure. */
int STEPWICK_ENTRY(dbg_get_args_count, stepwick_get_args_count)(dbg_target* target, uint64_t routine);
/* The number of arguments and locals together, 0 on failure. */
int STEPWICK_ENTRY(dbg_get_arg_loc_count, stepwick_get_arg_loc_count)(dbg_target* target, uint64_t routine);
/* The name of argument or local n (from 1, arguments first), NULL past the last. */
const char* STEPWICK_ENTRY(dbg_get_arg_name, stepwick_get_arg_name)(dbg_target* target, uint64_t routine,
                                                                    int n);
/* The frame offset of argument or local n (arguments positive, locals negative), 0 past the last. */
int STEPWICK_ENTRY(dbg_get_arg_offset, stepwick_get_arg_offset)(dbg_target* target, uint64_t routine, int n);
/* The class of argument or local n's type, NULL past the last. */
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_arg_type, stepwick_get_arg_type)(dbg_target* target,
                                                                                    uint64_t routine, int n);

/* ---- Once routines. The writers answer 1 when the routine has once data, with the last boolean
   telling whether the value went in; a value written marks the routine as called. ----------------- */

/* 1 when the routine is a once routine, else 0. */
int STEPWICK_ENTRY(dbg_is_once, stepwick_is_once)(dbg_target* target, uint64_t routine);
/* 1 when the once routine has been called (its value is valid), else 0. */
int STEPWICK_ENTRY(dbg_is_once_called, stepwick_is_once_called)(dbg_target* target, uint64_t routine);
/* Puts the once value into the register of the kind (enum dbg_value_kind; the address kind gives
   the expanded value's address); 1 for the boolean kind, else the last boolean; 0 on failure. */
unsigned char STEPWICK_ENTRY(dbg_get_once_value, stepwick_get_once_value)(dbg_target* target,
                                                                          uint64_t routine, int kind);
/* The text of the once value's STRING, last boolean 1; NULL and last boolean 0 on failure. */
const char* STEPWICK_ENTRY(dbg_get_once_string, stepwick_get_once_string)(dbg_target* target,
                                                                          uint64_t routine);
int STEPWICK_ENTRY(dbg_put_once_boolean, stepwick_put_once_boolean)(dbg_target* target, uint64_t routine,
                                                                    unsigned char value);
int STEPWICK_ENTRY(dbg_put_once_char, stepwick_put_once_char)(dbg_target* target, uint64_t routine,
                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_once_int, stepwick_put_once_int)(dbg_target* target, uint64_t routine,
                                                            int32_t value);
int STEPWICK_ENTRY(dbg_put_once_pointer, stepwick_put_once_pointer)(dbg_target* target, uint64_t routine,
                                                                    uint64_t value);
int STEPWICK_ENTRY(dbg_put_once_real, stepwick_put_once_real)(dbg_target* target, uint64_t routine,
                                                              uint32_t low, uint32_t high);
int STEPWICK_ENTRY(dbg_put_once_double, stepwick_put_once_double)(dbg_target* target, uint64_t routine,
                                                                  uint32_t low, uint32_t high);

/* ---- Values at base + offset, where a base of 1 to 4 (enum dbg_frame_word) stands for that frame
   of the stop and any other base is an address (a frame word, an object). With result nonzero the
   value is a Result, which a routine whose prologue has not run (bases 1 and 4) has not yet. The
   readers leave last boolean 1, or 0 when nothing could be read; the writers answer 1 when the
   value went in, with the last boolean the same. ------------------------------------------------ */

/* The 32-bit word read there; the byte is its low byte. 0 on failure. */
uint32_t STEPWICK_ENTRY(get_byte_param, stepwick_get_byte_param)(dbg_target* target, uint64_t base,
                                                                 int offset, char result);
uint32_t STEPWICK_ENTRY(get_dword_param, stepwick_get_dword_param)(dbg_target* target, uint64_t base,
                                                                   int offset, char result);
uint64_t STEPWICK_ENTRY(get_ptr_param, stepwick_get_ptr_param)(dbg_target* target, uint64_t base, int offset,
                                                               char result);
double STEPWICK_ENTRY(get_double_param, stepwick_get_double_param)(dbg_target* target, uint64_t base,
                                                                   int offset, char result);
/* The text of the STRING referenced there, NULL on failure; the last boolean is set only to say 0
   for a Result that does not exist yet. */
const char* STEPWICK_ENTRY(get_string_param, stepwick_get_string_param)(dbg_target* target, uint64_t base,
                                                                        int offset, char result);
/* With expanded nonzero the address of the value itself (nothing read), else as get_ptr_param. */
uint64_t STEPWICK_ENTRY(get_object_param, stepwick_get_object_param)(dbg_target* target, uint64_t base,
                                                                     int offset, char expanded, char result);
/* Writes the low byte of value. */
int STEPWICK_ENTRY(set_byte_param, stepwick_set_byte_param)(dbg_target* target, uint64_t base, int offset,
                                                            int value);
int STEPWICK_ENTRY(set_dword_param, stepwick_set_dword_param)(dbg_target* target, uint64_t base, int offset,
                                                              uint32_t value);
int STEPWICK_ENTRY(set_ptr_param, stepwick_set_ptr_param)(dbg_target* target, uint64_t base, int offset,
                                                          uint64_t value);
int STEPWICK_ENTRY(set_double_param, stepwick_set_double_param)(dbg_target* target, uint64_t base, int offset,
                                                                uint32_t low, uint32_t high);

/* ---- A function's Result in a frame (in its once data for a once routine). The writers answer 1
   when the frame has a routine, with the last boolean telling whether the value went in. ------ */

/* Puts the Result into the register of the kind (enum dbg_value_kind; the address kind gives the
   reference read there); 1 for the boolean kind, else the last boolean; 0 on failure. */
unsigned char STEPWICK_ENTRY(dbg_get_result_value,
                             stepwick_get_result_value)(dbg_target* target, const dbg_frame* frame, int kind);
/* The text of the Result's STRING, last boolean 1; NULL and last boolean 0 on failure. */
const char* STEPWICK_ENTRY(dbg_get_result_str_value, stepwick_get_result_str_value)(dbg_target* target,
                                                                                    const dbg_frame* frame);
int STEPWICK_ENTRY(dbg_put_result_bool_value, stepwick_put_result_bool_value)(dbg_target* target,
                                                                              const dbg_frame* frame,
                                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_result_char_value, stepwick_put_result_char_value)(dbg_target* target,
                                                                              const dbg_frame* frame,
                                                                              unsigned char value);
int STEPWICK_ENTRY(dbg_put_result_int_value,
                   stepwick_put_result_int_value)(dbg_target* target, const dbg_frame* frame, int32_t value);
int STEPWICK_ENTRY(dbg_put_result_ptr_value,
                   stepwick_put_result_ptr_value)(dbg_target* target, const dbg_frame* frame, uint64_t value);
int STEPWICK_ENTRY(dbg_put_result_real_value, stepwick_put_result_real_value)(dbg_target* target,
                                                                              const dbg_frame* frame,
                                                                              uint32_t low, uint32_t high);
int STEPWICK_ENTRY(dbg_put_result_double_value,
                   stepwick_put_result_double_value)(dbg_target* target, const dbg_frame* frame, uint32_t low,
                                                     uint32_t high);

/* ---- Arrays of the program; an index counts from the array's lower index and is not compared
   with its count. The writers answer 1 when the array could be read, with the last boolean telling
   whether the value went in. ---------------------------------------------------------------------- */

/* 1, with the number of items in the last integer; 0 on failure. */
int STEPWICK_ENTRY(dbg_get_array_count, stepwick_get_array_count)(dbg_target* target, uint64_t array);
/* 1, with the lower index in the last integer; 0 on failure. */
int STEPWICK_ENTRY(dbg_get_array_lower, stepwick_get_array_lower)(dbg_target* target, uint64_t array);
/* Puts the item into the register of the kind (enum dbg_value_kind; the address kind gives the
   item's own address); 1 for the boolean kind, else the last boolean; 0 for an unknown kind or on
   failure. */
unsigned char STEPWICK_ENTRY(dbg_get_array_value, stepwick_get_array_value)(dbg_target* target,
                                                                            uint64_t array, int kind,
                                                                            int index);
/* The text of the STRING item, last boolean 1; NULL and last boolean 0 on failure. */
const char* STEPWICK_ENTRY(dbg_get_string_array_value,
                           stepwick_get_string_array_value)(dbg_target* target, uint64_t array, int index);
/* The class of the items, NULL on failure. */
const dbg_class_descriptor* STEPWICK_ENTRY(dbg_get_array_item_type,
                                           stepwick_get_array_item_type)(dbg_target* target, uint64_t array);
int STEPWICK_ENTRY(dbg_put_array_bool_value, stepwick_put_array_bool_value)(dbg_target* target,
                                                                            uint64_t array, int index,
                                                                            unsigned char value);
int STEPWICK_ENTRY(dbg_put_array_char_value, stepwick_put_array_char_value)(dbg_target* target,
                                                                            uint64_t array, int index,
                                                                            unsigned char value);
/* Writes 4 bytes. */
int STEPWICK_ENTRY(dbg_put_array_int_value, stepwick_put_array_int_value)(dbg_target* target, uint64_t array,
                                                                          int index, int32_t value);
/* Writes a whole reference. */
int STEPWICK_ENTRY(dbg_put_array_ptr_value, stepwick_put_array_ptr_value)(dbg_target* target, uint64_t array,
                                                                          int index, uint64_t value);
int STEPWICK_ENTRY(dbg_put_array_real_value, stepwick_put_array_real_value)(dbg_target* target,
                                                                            uint64_t array, int index,
                                                                            uint32_t low, uint32_t high);
int STEPWICK_ENTRY(dbg_put_array_double_value, stepwick_put_array_double_value)(dbg_target* target,
                                                                                uint64_t array, int index,
                                                                                uint32_t low, uint32_t high);
/* Strings of the program cannot be written: takes nothing and always answers 0. */
int STEPWICK_ENTRY(dbg_put_array_str_value, stepwick_put_array_str_value)(void);

#ifdef __cplusplus
}
#endif
