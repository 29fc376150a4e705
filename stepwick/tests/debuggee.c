/* A program in the manner of those the engine debugs, in miniature: its routines live in the code
   section "x.code" with the address of their routine descriptor in the 8 bytes before each entry,
   its run-time tables are laid out in a static arena, it announces them through debug strings and
   raises its Eiffel exceptions with the Eiffel exception code. The routines at the end of the file
   carry Eiffel file names through #line, so the line table names them as the compiler would.

   Usage: swdebuggee [mode [argument]], mode one of
     run (the default)  announce, compute, exit 0
     exit N             announce, compute, exit with N
     silent             exit 9 before any announcement
     hang               wait for ever before any announcement
     spin               announce, then compute for ever
     begin              announce the main tables and a further module's tables, then as run
     recursion N        factorial of N
     divide             an integer division by zero (the program exits 4 when it gets it back)
     eiffel             an Eiffel exception without rescue clause (the program exits 3)
     rescue             an Eiffel exception caught by a rescue clause, then exit 0
     texts              debug strings of 511 bytes ("A"s) and of 512 bytes ("B"s), then exit 0
     runtime N          a STRING function, then a routine on an expanded Current that calls into the
                        run time, which lies in its first run-time range (N = 2) or its second (N = 3)
     native             a C routine outside the Eiffel code, called from make, then exit 0
     worker             a worker thread calls tick in a loop (ticker) while the main thread sleeps in
                        watch for 10 seconds, then exit 0
     calls              call_native calls a C routine that keeps no frame pointer, then exit 0;
                        with the argument "thread" a worker thread does so in a loop (native_loop)
                        while the main thread sleeps in watch for 10 seconds; with "fault" the C
                        routine divides by zero (the program exits 4 when it gets it back)
     waits              two worker threads and the main thread wait on an event that no one sets,
                        for 10 seconds, then exit 0
     callback           through_c calls C code built -O2 without frame pointers, which calls back
                        called_back, then exit 0
     countdown          countdown calls itself through that C code, 3 times, then exit 0
     window             send_message sends a message to its window, whose window procedure is
                        window_procedure, then exit 0
     sort               sort_items sorts 4 numbers with qsort and compare_items, then exit 0
     ending             a worker thread runs short_work, which returns, and the thread ends, while
                        the main thread sleeps in watch for 10 seconds, then exit 0
     events             events writes a debug string, loads a library, runs a thread that writes a
                        debug string and ends, frees the library, then exit 0
   Every worker thread started is named by its id in a debug string "worker=[ID]".
   Before anything else it sends "cmdline=[...]" and "cwd=[...]" as debug strings. */
#include "DebuggeeLayout.h"

#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define ROUTINE __attribute__((section("x.code"), patchable_function_entry(8, 8), noinline, used))
#define RUNTIME __attribute__((section("x.rt"), noinline, used))

ROUTINE void make(void* Current, const char* mode, const char* argument);
ROUTINE long long factorial(void* Current, long long n);
ROUTINE void spin(void* Current);
ROUTINE long long divide(void* Current, long long a, long long b);
ROUTINE void fail(void* Current);
ROUTINE void attempt(void* Current);
ROUTINE void attempt_rescue(void* Current);
ROUTINE long long long_named(void* Current);
ROUTINE void expanded_work(void* Current);
ROUTINE void* greeting(void* Current);
ROUTINE void watch(void* Current, void (*worker)(void*));
ROUTINE void ticker(void* Current);
ROUTINE long long tick(void* Current, long long count);
ROUTINE long long call_native(void* Current);
ROUTINE void native_loop(void* Current);
ROUTINE void waiter(void* Current);
ROUTINE void wait_worker(void* Current);
ROUTINE void more_modes(void* Current, const char* mode);
ROUTINE void through_c(void* Current);
ROUTINE long long called_back(void* Current, long long n);
ROUTINE long long countdown(void* Current, long long n);
ROUTINE void send_message(void* Current);
ROUTINE LRESULT window_procedure(HWND window, UINT message, WPARAM w, LPARAM l);
ROUTINE void sort_items(void* Current);
ROUTINE int compare_items(const void* a, const void* b);
ROUTINE void events(void* Current);
ROUTINE void short_work(void* Current);
RUNTIME void rt_serve(void* Current, void* pushed, void* kept);
/* C code built as a C compiler builds a release (native_calls.c). */
long long native_through(long long (*routine)(void* Current, long long n), void* Current, long long n);
__attribute__((noinline, used)) long long native_twice(long long x);
/* C code built as a C compiler builds it by default: without a frame pointer. */
__attribute__((noinline, used, optimize("omit-frame-pointer"))) long long native_bare(long long x);

enum {
    TYPE_ROOT = 1,
    TYPE_STRING = 2,
    TYPE_INTEGER = 3,
    TYPE_POINTER = 4,
    TYPE_ARRAY = 5,
    TYPE_STRING_ARRAY = 6,
    TYPE_COUNT = 6
};
enum { EXIT_EIFFEL_FAILURE = 3, EXIT_DIVIDE = 4, EXIT_NOT_RESCUED = 8, EXIT_SILENT = 9 };
enum { EXPANDED_CURRENT = 0x20 };
enum { EIFFEL_CHECK_VIOLATION = 10006 };

static _Alignas(16) unsigned char arena[1 << 16];
static size_t arena_used;
static int program_exit_code;
static volatile long long native_divisor = 1; /* 0 makes the C routine divide by zero */

/* Variables of the run time whose addresses the tables give. */
static int32_t av_handled;
static int32_t raise_code;
static uint64_t raise_return;
static void* root_object;
static unsigned char* class_descriptors[TYPE_COUNT + 1];
static unsigned char* long_named_once; /* the once data of long_named */
static uint64_t saved_rbx;
static void* volatile rt_served;

static void* arena_alloc(size_t size) {
    size = (size + 15) & ~(size_t)15;
    if (arena_used + size > sizeof arena)
        ExitProcess(99);
    void* block = arena + arena_used;
    arena_used += size;
    return block;
}

static void put64(void* base, size_t offset, uint64_t value) {
    memcpy((char*)base + offset, &value, 8);
}
static void put32(void* base, size_t offset, uint32_t value) {
    memcpy((char*)base + offset, &value, 4);
}
static void put16(void* base, size_t offset, uint16_t value) {
    memcpy((char*)base + offset, &value, 2);
}
static uint64_t address_of(const void* p) {
    return (uint64_t)(uintptr_t)p;
}

static void announce(const char* keyword, const void* address) {
    char text[64];
    snprintf(text, sizeof text, "%s 0x%llx", keyword, (unsigned long long)address_of(address));
    OutputDebugStringA(text);
}

static void echo(const char* name, const char* value) {
    char text[400];
    snprintf(text, sizeof text, "%s=[%s]", name, value);
    OutputDebugStringA(text);
}

/* The lengths of debug strings count their terminating zero. */
static void send_long_texts(void) {
    char text[512];
    memset(text, 'A', 510);
    text[510] = 0;
    OutputDebugStringA(text);
    memset(text, 'B', 511);
    text[511] = 0;
    OutputDebugStringA(text);
}

static void section_bounds(const char* name, uint64_t* start, uint64_t* end) {
    unsigned char* base = (unsigned char*)GetModuleHandleA(NULL);
    IMAGE_NT_HEADERS64* headers = (IMAGE_NT_HEADERS64*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
    IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    *start = *end = 0;
    for (unsigned i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section) {
        if (strncmp((const char*)section->Name, name, IMAGE_SIZEOF_SHORT_NAME) == 0) {
            *start = address_of(base + section->VirtualAddress);
            *end = *start + section->Misc.VirtualSize;
        }
    }
}

/* ---- objects ------------------------------------------------------------------------------ */

static void* make_object(uint32_t header, size_t attributes_size) {
    unsigned char* block = arena_alloc(8 + attributes_size);
    put32(block, 8 + SW_OBJECT_HEADER, header);
    return block + 8;
}

/* A STRING whose characters are given with their count, so they may hold zero characters. */
static void* make_string(const char* characters, uint32_t count) {
    unsigned char* area = arena_alloc(SW_AREA_ITEMS + count);
    memcpy(area + SW_AREA_ITEMS, characters, count);
    void* object = make_object(SW_HEADER_STRING | TYPE_STRING, 16);
    put64(object, SW_STRING_AREA, address_of(area));
    put32(object, SW_STRING_COUNT, count);
    return object;
}

/* An ARRAY of items of the given size, numbered from lower. */
static void* make_array(uint16_t type, const void* items, uint32_t item_size, uint32_t count, int32_t lower) {
    unsigned char* area = arena_alloc(SW_AREA_ITEMS + item_size * count);
    memcpy(area + SW_AREA_ITEMS, items, item_size * count);
    void* object = make_object(SW_HEADER_ARRAY | type, 24);
    put64(object, SW_ARRAY_AREA, address_of(area));
    put32(object, SW_ARRAY_COUNT, count);
    put32(object, SW_ARRAY_LOWER, (uint32_t)lower);
    put32(object, SW_ARRAY_ITEM_SIZE, item_size);
    return object;
}

/* ---- descriptors -------------------------------------------------------------------------- */

struct attribute {
    const char* name;
    uint64_t type;
    uint32_t offset;
};

static unsigned char* make_class(uint16_t type_id, uint16_t flags, const char* name, uint64_t item_type,
                                 const struct attribute* attributes, uint16_t attribute_count,
                                 void** routines, uint16_t routine_count) {
    size_t size = SW_CLASS_VARIABLE + attribute_count * 12u + strlen(name) + 1;
    for (unsigned i = 0; i < attribute_count; ++i)
        size += strlen(attributes[i].name) + 1;
    unsigned char* descriptor = arena_alloc(size);
    uint64_t* code_addresses = arena_alloc(8u * routine_count + 8);
    for (unsigned i = 0; i < routine_count; ++i)
        code_addresses[i] = address_of(routines[i]);
    put32(descriptor, SW_CLASS_SIZE, (uint32_t)size);
    put16(descriptor, SW_CLASS_ROUTINES, routine_count);
    put16(descriptor, SW_CLASS_ATTRIBUTES, attribute_count);
    put16(descriptor, SW_CLASS_FLAGS, flags);
    put16(descriptor, SW_CLASS_TYPE_ID, type_id);
    put64(descriptor, SW_CLASS_ITEM_TYPE, item_type);
    put64(descriptor, SW_CLASS_ROUTINE_ARRAY, address_of(code_addresses));
    size_t at = SW_CLASS_VARIABLE;
    for (unsigned i = 0; i < attribute_count; ++i, at += 8)
        put64(descriptor, at, attributes[i].type);
    for (unsigned i = 0; i < attribute_count; ++i, at += 4)
        put32(descriptor, at, attributes[i].offset);
    strcpy((char*)descriptor + at, name);
    at += strlen(name) + 1;
    for (unsigned i = 0; i < attribute_count; ++i) {
        strcpy((char*)descriptor + at, attributes[i].name);
        at += strlen(attributes[i].name) + 1;
    }
    return descriptor;
}

struct entry {
    const char* name;
    int16_t offset;
    uint64_t type;
};

struct routine {
    void* code;
    const char* name;
    const struct entry* entries;
    int16_t entry_count;
    uint64_t result_type;
    void* rescue;
    int once;
    uint16_t flags;
    int class_type; /* 0: the root class */
};

static void* make_routine_descriptor(const struct routine* routine, unsigned char* class_descriptor) {
    size_t names = 0;
    for (int i = 0; i < routine->entry_count; ++i)
        names += strlen(routine->entries[i].name) + 1;
    size_t name_size = strlen(routine->name) + 1;
    size_t table = SW_ROUTINE_VARIABLE + name_size;
    size_t size = table + 16 + routine->entry_count * 10u + names;
    unsigned char* descriptor = arena_alloc(size);
    put32(descriptor, SW_ROUTINE_SIZE, (uint32_t)size);
    put64(descriptor, SW_ROUTINE_CLASS, address_of(class_descriptor));
    put64(descriptor, SW_ROUTINE_RESCUE, address_of(routine->rescue));
    put16(descriptor, SW_ROUTINE_FLAGS, routine->flags);
    put16(descriptor, SW_ROUTINE_ENTRIES, (uint16_t)routine->entry_count);
    put64(descriptor, SW_ROUTINE_RESULT_TYPE,
          routine->result_type ? address_of(class_descriptors[routine->result_type]) : 0);
    unsigned char* once = routine->once ? arena_alloc(16) : NULL;
    if (routine->code == (void*)long_named)
        long_named_once = once;
    put64(descriptor, SW_ROUTINE_ONCE_DATA, address_of(once));
    put16(descriptor, SW_ROUTINE_ENTRY_TABLE, (uint16_t)table);
    strcpy((char*)descriptor + SW_ROUTINE_VARIABLE, routine->name);
    size_t at = table + 16; /* count m = 0 */
    for (int i = 0; i < routine->entry_count; ++i, at += 2)
        put16(descriptor, at, (uint16_t)routine->entries[i].offset);
    for (int i = 0; i < routine->entry_count; ++i, at += 8)
        put64(descriptor, at, routine->entries[i].type);
    for (int i = 0; i < routine->entry_count; ++i) {
        strcpy((char*)descriptor + at, routine->entries[i].name);
        at += strlen(routine->entries[i].name) + 1;
    }
    return descriptor;
}

static void* routine_descriptor(void* entry) {
    return *(void**)((unsigned char*)entry - SW_ROUTINE_DESCRIPTOR_BEFORE_ENTRY);
}

/* The 8 bytes before every entry, left free by the compiler, receive the descriptor's address. */
static void place_descriptor(void* entry, void* descriptor) {
    unsigned char* slot = (unsigned char*)entry - SW_ROUTINE_DESCRIPTOR_BEFORE_ENTRY;
    DWORD old;
    if (!VirtualProtect(slot, 8, PAGE_EXECUTE_READWRITE, &old))
        ExitProcess(98);
    put64(slot, 0, address_of(descriptor));
    VirtualProtect(slot, 8, old, &old);
    FlushInstructionCache(GetCurrentProcess(), slot, 8);
}

static const struct entry make_entries[] = {
    {"mode", 24, TYPE_POINTER}, {"argument", 32, TYPE_POINTER}, {"@hidden", 40, TYPE_INTEGER}};
static const struct entry factorial_entries[] = {{"n", 24, TYPE_INTEGER}};
static const struct entry divide_entries[] = {{"a", 24, TYPE_INTEGER}, {"b", 32, TYPE_INTEGER}};
static const struct entry tick_entries[] = {{"count", 24, TYPE_INTEGER}};

static const struct routine routines[] = {
    {(void*)make, "make", make_entries, 3, 0, NULL, 0, 0, 0},
    {(void*)factorial, "factorial", factorial_entries, 1, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)spin, "spin", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)divide, "divide", divide_entries, 2, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)fail, "fail", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)attempt, "attempt", NULL, 0, 0, (void*)attempt_rescue, 0, 0, 0},
    {(void*)attempt_rescue, "attempt_rescue", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)long_named, "long_named", NULL, 0, TYPE_INTEGER, NULL, 1, 0, 0},
    {(void*)expanded_work, "expanded_work", NULL, 0, 0, NULL, 0, EXPANDED_CURRENT, TYPE_INTEGER},
    {(void*)greeting, "greeting", NULL, 0, TYPE_STRING, NULL, 0, 0, 0},
    {(void*)watch, "watch", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)ticker, "ticker", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)tick, "tick", tick_entries, 1, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)call_native, "call_native", NULL, 0, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)native_loop, "native_loop", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)waiter, "waiter", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)wait_worker, "wait_worker", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)more_modes, "more_modes", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)through_c, "through_c", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)called_back, "called_back", tick_entries, 1, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)countdown, "countdown", tick_entries, 1, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)send_message, "send_message", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)window_procedure, "window_procedure", NULL, 0, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)sort_items, "sort_items", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)compare_items, "compare_items", NULL, 0, TYPE_INTEGER, NULL, 0, 0, 0},
    {(void*)events, "events", NULL, 0, 0, NULL, 0, 0, 0},
    {(void*)short_work, "short_work", NULL, 0, 0, NULL, 0, 0, 0},
};
enum { ROUTINE_COUNT = sizeof routines / sizeof routines[0] };

static int by_address(const void* a, const void* b) {
    uint64_t x = *(const uint64_t*)a, y = *(const uint64_t*)b;
    return x < y ? -1 : x > y;
}

/* Type references are type ids or, for some, the address of the type's descriptor. */
static void build_classes(void) {
    static const struct attribute string_attributes[] = {{"area", TYPE_POINTER, 0},
                                                         {"count", TYPE_INTEGER, 8}};
    class_descriptors[TYPE_STRING] = make_class(TYPE_STRING, 0, "STRING", 0, string_attributes, 2, NULL, 0);
    class_descriptors[TYPE_INTEGER] = make_class(TYPE_INTEGER, 0x50, "INTEGER", 0, NULL, 0, NULL, 0);
    class_descriptors[TYPE_POINTER] = make_class(TYPE_POINTER, 0x50, "POINTER", 0, NULL, 0, NULL, 0);
    class_descriptors[TYPE_ARRAY] =
        make_class(TYPE_ARRAY, 0, "ARRAY [INTEGER]", TYPE_INTEGER, NULL, 0, NULL, 0);
    class_descriptors[TYPE_STRING_ARRAY] = make_class(
        TYPE_STRING_ARRAY, 0, "ARRAY [STRING]", address_of(class_descriptors[TYPE_STRING]), NULL, 0, NULL, 0);
    const struct attribute root_attributes[] = {{"name", TYPE_STRING, 0},
                                                {"count", TYPE_INTEGER, 8},
                                                {"items", address_of(class_descriptors[TYPE_ARRAY]), 16},
                                                {"names", TYPE_STRING_ARRAY, 24}};
    void* codes[ROUTINE_COUNT];
    for (int i = 0; i < ROUTINE_COUNT; ++i)
        codes[i] = routines[i].code;
    class_descriptors[TYPE_ROOT] =
        make_class(TYPE_ROOT, 0, "ROOT_CLASS", 0, root_attributes, 4, codes, ROUTINE_COUNT);
}

static void* build_layout_block(void) {
    unsigned char* block = arena_alloc(SW_LAYOUT_SIZE);
    put64(block, SW_LAYOUT_WORD_TABLE, address_of(arena_alloc(8 * TYPE_COUNT)));
    put64(block, SW_LAYOUT_REGION_STRIDE, address_of(arena));
    put64(block, SW_LAYOUT_REGION_STRIDE + SW_LAYOUT_REGION_END, address_of(arena + sizeof arena));
    return block;
}

static void* build_routine_table(void) {
    unsigned char* table = arena_alloc(SW_RTAB_ENTRIES + 8 * ROUTINE_COUNT);
    uint64_t entries[ROUTINE_COUNT];
    for (int i = 0; i < ROUTINE_COUNT; ++i) {
        entries[i] = address_of(routines[i].code);
        int type = routines[i].class_type ? routines[i].class_type : TYPE_ROOT;
        place_descriptor(routines[i].code, make_routine_descriptor(&routines[i], class_descriptors[type]));
    }
    qsort(entries, ROUTINE_COUNT, sizeof entries[0], by_address);
    put32(table, SW_RTAB_COUNT, ROUTINE_COUNT);
    memcpy(table + SW_RTAB_ENTRIES, entries, sizeof entries);
    return table;
}

void rt_raise(void); /* the run time's raise routine, below */

/* The run time's own code lies in its first run-time range, or in its second when asked. */
static void* build_tables(int second_range) {
    uint64_t code_start, code_end, runtime_start, runtime_end;
    section_bounds("x.code", &code_start, &code_end);
    section_bounds("x.rt", &runtime_start, &runtime_end);
    build_classes();
    uint64_t* class_array = arena_alloc(8 * (TYPE_COUNT + 1));
    for (int i = 0; i <= TYPE_COUNT; ++i)
        class_array[i] = address_of(class_descriptors[i]);
    unsigned char* tables = arena_alloc(SW_RT_SIZE);
    put64(tables, SW_RT_ROOT_ROUTINE, address_of((void*)make));
    put16(tables, SW_RT_CLASS_COUNT, TYPE_COUNT);
    put64(tables, SW_RT_CLASS_ARRAY, address_of(class_array));
    put64(tables, SW_RT_CODE_LOW, code_start - 1);
    put64(tables, SW_RT_RANGE1_START, runtime_start);
    put64(tables, SW_RT_RANGE1_END, second_range ? runtime_start : runtime_end);
    put64(tables, SW_RT_RANGE2_END, runtime_end);
    put64(tables, SW_RT_ROUTINE_LOW, code_start - 1);
    put64(tables, SW_RT_CODE_HIGH, code_end);
    put64(tables, SW_RT_ROUTINE_TABLE, address_of(build_routine_table()));
    put64(tables, SW_RT_AV_FLAG, address_of(&av_handled));
    put64(tables, SW_RT_RAISE_ROUTINE, address_of((void*)rt_raise));
    put64(tables, SW_RT_RAISE_CODE, address_of(&raise_code));
    put64(tables, SW_RT_RAISE_RETURN, address_of(&raise_return));
    put64(tables, SW_RT_LAYOUT_BLOCK, address_of(build_layout_block()));
    return tables;
}

/* A further module without classes or routines of its own. */
static void* build_module_tables(const unsigned char* main_tables) {
    unsigned char* tables = arena_alloc(SW_RT_SIZE);
    memcpy(tables, main_tables, SW_RT_SIZE);
    put64(tables, SW_RT_ROOT_ROUTINE, 0);
    put16(tables, SW_RT_CLASS_COUNT, 0);
    put64(tables, SW_RT_CLASS_ARRAY, address_of(arena_alloc(8)));
    put64(tables, SW_RT_ROUTINE_TABLE, address_of(arena_alloc(SW_RTAB_ENTRIES)));
    return tables;
}

/* ---- Eiffel exceptions -------------------------------------------------------------------- */

static void* exception_routine_name;
static void* exception_message;
static int32_t raised_code;
static void* exception_object;
static const char* exception_tag;
static void* pending_rescue;

RUNTIME void rt_eiffel_raise(int32_t code, const char* routine_name, const char* tag, void* current,
                             void* rescue) {
    unsigned char* record = arena_alloc(SW_EXC_SIZE);
    exception_routine_name = make_string(routine_name, (uint32_t)strlen(routine_name));
    exception_message = make_string("raised", 6);
    raised_code = code;
    exception_object = current;
    exception_tag = tag;
    pending_rescue = rescue;
    put64(record, SW_EXC_ROUTINE_NAME, address_of(&exception_routine_name));
    put64(record, SW_EXC_MESSAGE, address_of(&exception_message));
    put64(record, SW_EXC_CODE, address_of(&raised_code));
    put64(record, SW_EXC_OBJECT, address_of(&exception_object));
    put64(record, SW_EXC_TAG, address_of(&exception_tag));
    put64(record, SW_EXC_CODE_ADDRESS, address_of(__builtin_return_address(0)));
    put64(record, SW_EXC_FRAME_WORD, *(uint64_t*)__builtin_frame_address(0));
    put32(record, SW_EXC_HANDLED, rescue != NULL);
    ULONG_PTR parameter = (ULONG_PTR)record;
    RaiseException(SW_EIFFEL_EXCEPTION, 0, 1, &parameter);
}

RUNTIME void rt_raise_body(void) {
    rt_eiffel_raise(raise_code, "raise", "user", root_object, NULL);
}

/* Entered by the engine in place of the current instruction, with the code in raise_code: it makes
   the frame a call would have made, returning to where the program was. */
__asm__(".section x.rt,\"x\"\n"
        ".globl rt_raise\n"
        "rt_raise:\n"
        "\tpushq raise_return(%rip)\n"
        "\tjmp rt_raise_body\n"
        ".text\n");

/* As the run time does, a rescue clause runs in place of the routine that raised: the routine's
   frame is left and the clause entered as if its caller had called it. */
static void enter_rescue(CONTEXT* context, const unsigned char* record) {
    uint64_t frame;
    memcpy(&frame, record + SW_EXC_FRAME_WORD, 8);
    context->Rsp = frame + SW_FRAME_RETURN;
    context->Rbp = *(uint64_t*)frame;
    context->Rcx = address_of(exception_object);
    context->Rip = address_of(pending_rescue);
}

static LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
    DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (code == SW_EIFFEL_EXCEPTION) {
        if (pending_rescue == NULL)
            ExitProcess(EXIT_EIFFEL_FAILURE);
        announce("rescue", pending_rescue);
        enter_rescue(exception->ContextRecord,
                     (const unsigned char*)exception->ExceptionRecord->ExceptionInformation[0]);
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    if (code == EXCEPTION_INT_DIVIDE_BY_ZERO)
        ExitProcess(EXIT_DIVIDE);
    return EXCEPTION_CONTINUE_SEARCH;
}

static void (*worker_routine)(void* Current);
static HANDLE never_set; /* the event the waits wait on */

static DWORD WINAPI worker_main(void* Current) {
    worker_routine(Current);
    return 0;
}

/* Every worker of a run runs the same routine; its id goes out before it runs, so that a test
   that stops in the worker has read it and can end the worker. */
static void start_worker(void* Current, void (*routine)(void*)) {
    worker_routine = routine;
    DWORD id;
    HANDLE worker = CreateThread(NULL, 0, worker_main, Current, CREATE_SUSPENDED, &id);
    if (worker == NULL)
        ExitProcess(97);
    char number[16];
    snprintf(number, sizeof number, "%lu", (unsigned long)id);
    echo("worker", number);
    ResumeThread(worker);
    CloseHandle(worker);
}

static DWORD WINAPI say_and_end(void* unused) {
    (void)unused;
    OutputDebugStringA("a text of a thread");
    return 0;
}

/* A thread that writes a debug string and ends, waited for. */
static void run_thread(void) {
    HANDLE thread = CreateThread(NULL, 0, say_and_end, NULL, 0, NULL);
    if (thread == NULL)
        ExitProcess(97);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

static HWND message_window(WNDPROC procedure) {
    WNDCLASSA window_class = {0};
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = GetModuleHandleA(NULL);
    window_class.lpszClassName = "SwDebuggeeWindow";
    RegisterClassA(&window_class);
    HWND window = CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                  window_class.hInstance, NULL);
    if (window == NULL)
        ExitProcess(96);
    return window;
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "run";
    const char* argument = argc > 2 ? argv[2] : "0";
    if (strcmp(mode, "calls") == 0 && strcmp(argument, "fault") == 0)
        native_divisor = 0;
    char directory[MAX_PATH];
    echo("cmdline", GetCommandLineA());
    echo("cwd", GetCurrentDirectoryA(sizeof directory, directory) ? directory : "");
    if (strcmp(mode, "silent") == 0)
        return EXIT_SILENT;
    while (strcmp(mode, "hang") == 0)
        Sleep(100);
    AddVectoredExceptionHandler(1, on_exception);
    unsigned char* tables = build_tables(strcmp(mode, "runtime") == 0 && strcmp(argument, "3") == 0);
    static const char name[] = "root\0with\x80";
    static const int32_t items[] = {10, -20, 30};
    uint64_t names[] = {address_of(make_string("one", 3)), address_of(make_string("two", 3))};
    root_object = make_object(TYPE_ROOT, 32);
    put64(root_object, 0, address_of(make_string(name, sizeof name - 1)));
    put32(root_object, 8, 42);
    put64(root_object, 16, address_of(make_array(TYPE_ARRAY, items, 4, 3, 5)));
    put64(root_object, 24, address_of(make_array(TYPE_STRING_ARRAY, names, 8, 2, 1)));
    announce("start", tables);
    if (strcmp(mode, "begin") == 0)
        announce("begin", build_module_tables(tables));
    if (strcmp(mode, "texts") == 0)
        send_long_texts();
    make(root_object, mode, argument);
    return program_exit_code;
}

/* ---- the routines, under their Eiffel file names ------------------------------------------ */

#line 10 "root_class.e"
ROUTINE void make(void* Current, const char* mode, const char* argument) {
    if (strcmp(mode, "recursion") == 0)
        factorial(Current, atoi(argument));

    if (strcmp(mode, "spin") == 0)
        spin(Current);
    if (strcmp(mode, "divide") == 0)
        divide(Current, 1, 0);
    if (strcmp(mode, "eiffel") == 0)
        fail(Current);
    if (strcmp(mode, "rescue") == 0)
        attempt(Current);
    if (strcmp(mode, "exit") == 0)
        program_exit_code = atoi(argument);
    long_named(Current);
    if (strcmp(mode, "runtime") == 0 && greeting(Current) != NULL)
        expanded_work(Current);
    if (strcmp(mode, "native") == 0)
        native_twice(21);
    if (strcmp(mode, "worker") == 0)
        watch(Current, ticker);
    if (strcmp(mode, "calls") == 0)
        strcmp(argument, "thread") == 0 ? watch(Current, native_loop) : (void)call_native(Current);
    if (strcmp(mode, "waits") == 0)
        waiter(Current);
    more_modes(Current, mode);
}

#line 40 "root_class.e"
ROUTINE long long factorial(void* Current, long long n) {
    long long Result = 1;

    if (n > 1)
        Result = n * factorial(Current, n - 1);
    return Result;
}

#line 60 "root_class.e"
ROUTINE void spin(void* Current) {
    for (;;) {
        Sleep(1);
        factorial(Current, 3);
    }
}

#line 10 "second_class.e"
ROUTINE long long divide(void* Current, long long a, long long b) {
    long long Result = a / b;
    return Result;
}

#line 20 "second_class.e"
ROUTINE void fail(void* Current) {
    rt_eiffel_raise(EIFFEL_CHECK_VIOLATION, "fail", "not_reached", Current, NULL);
}

#line 30 "second_class.e"
ROUTINE void attempt(void* Current) {
    rt_eiffel_raise(EIFFEL_CHECK_VIOLATION, "attempt", "caught", Current, (void*)attempt_rescue);
    program_exit_code = EXIT_NOT_RESCUED;
}

#line 40 "second_class.e"
ROUTINE void attempt_rescue(void* Current) {
    factorial(Current, 2);
}

#line 1 "long_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.e"
ROUTINE long long long_named(void* Current) {
    long long Result = 7;
    put64(long_named_once, SW_ONCE_RESULT, (uint64_t)Result);
    long_named_once[SW_ONCE_CALLED] = 1;
    return Result;
}

#line 50 "second_class.e"
ROUTINE void expanded_work(void* Current) {
    void* pushed = routine_descriptor(expanded_work);
    void* kept = routine_descriptor(long_named);
    rt_serve(Current, pushed, kept);
}

#line 60 "second_class.e"
ROUTINE void* greeting(void* Current) {
    void* Result = *(void**)Current;
    return Result;
}

#line 10 "worker.e"
ROUTINE void watch(void* Current, void (*worker)(void*)) {
    start_worker(Current, worker);
    for (int round = 0; round < 400; ++round)
        Sleep(25);
}

#line 20 "worker.e"
ROUTINE void ticker(void* Current) {
    long long ticks = 0;
    for (;;) {
        ticks = tick(Current, ticks);
        Sleep(1);
    }
}

#line 30 "worker.e"
ROUTINE long long tick(void* Current, long long count) {
    long long Result = count + 1;
    return Result;
}

#line 40 "worker.e"
ROUTINE void short_work(void* Current) {
    tick(Current, 1);
}

#line 10 "calls.e"
ROUTINE long long call_native(void* Current) {
    long long Result = native_bare(20);
    return Result;
}

#line 30 "calls.e"
ROUTINE void native_loop(void* Current) {
    for (;;) {
        call_native(Current);
        Sleep(1);
    }
}

#line 10 "waits.e"
ROUTINE void waiter(void* Current) {
    never_set = CreateEventA(NULL, TRUE, FALSE, NULL);
    start_worker(Current, wait_worker);
    start_worker(Current, wait_worker);
    WaitForSingleObject(never_set, 10000);
}

#line 20 "waits.e"
ROUTINE void wait_worker(void* Current) {
    WaitForSingleObject(never_set, 10000);
}

#line 10 "modes.e"
ROUTINE void more_modes(void* Current, const char* mode) {
    if (strcmp(mode, "callback") == 0)
        through_c(Current);
    if (strcmp(mode, "countdown") == 0)
        countdown(Current, 3);
    if (strcmp(mode, "window") == 0)
        send_message(Current);
    if (strcmp(mode, "sort") == 0)
        sort_items(Current);
    if (strcmp(mode, "events") == 0)
        events(Current);
    if (strcmp(mode, "ending") == 0)
        watch(Current, short_work);
}

/* Routines that C code or the system calls; each call stands alone on its line. */
#line 10 "callbacks.e"
ROUTINE void through_c(void* Current) {
    native_through(called_back, Current, 5);
    program_exit_code = 0;
}

#line 20 "callbacks.e"
ROUTINE long long called_back(void* Current, long long n) {
    long long Result = n * 2;
    return Result;
}

#line 30 "callbacks.e"
ROUTINE long long countdown(void* Current, long long n) {
    long long Result = n;
    if (n > 0)
        native_through(countdown, Current, n - 1);
    return Result;
}

#line 40 "callbacks.e"
ROUTINE void send_message(void* Current) {
    HWND window = message_window(window_procedure);
    SendMessageA(window, WM_USER, 0, 0);
    DestroyWindow(window);
}

#line 50 "callbacks.e"
ROUTINE LRESULT window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_USER)
        return 1;
    return DefWindowProcA(window, message, w, l);
}

#line 60 "callbacks.e"
ROUTINE void sort_items(void* Current) {
    long long values[4] = {3, 1, 4, 2};
    qsort(values, 4, sizeof values[0], compare_items);
    program_exit_code = (int)values[0] - 1;
}

#line 70 "callbacks.e"
ROUTINE int compare_items(const void* a, const void* b) {
    long long x = *(const long long*)a, y = *(const long long*)b;
    return x < y ? -1 : x > y;
}

#line 10 "events.e"
ROUTINE void events(void* Current) {
    OutputDebugStringA("a text of the program");
    LoadLibraryA("msimg32.dll");
    run_thread();
    FreeLibrary(GetModuleHandleA("msimg32.dll"));
    program_exit_code = 0;
}

/* Routines of the program's C code, outside the Eiffel code. */
#line 1 "native.c"
long long native_twice(long long x) {
    long long doubled = x * 2;
    return doubled;
}

#line 10 "native.c"
long long native_bare(long long x) {
    long long values[4] = {x, x + 1, x + 2, x + 3};
    long long sum = native_twice(values[0]) + values[3] / native_divisor;
    return sum;
}

/* The run time serving a routine: while it saves rbx the routine's descriptor lies on the stack,
   then in the block rbx points at. rbx goes back before the return; the call to address_of keeps
   the home area of calls below the locals, where the stack slot is written. */
#line 1 "runtime.c"
RUNTIME void rt_serve(void* Current, void* pushed, void* kept) {
    uint64_t block[4] = {0, 0, 0, address_of(kept)};
    __asm__ volatile("mov %0, 16(%%rsp)" : : "a"(pushed) : "memory");
    __asm__ volatile("push %rbx\n\tpop %rbx");
    __asm__ volatile("mov %%rbx, %0\n\tmov %1, %%rbx" : "=m"(saved_rbx) : "a"(block) : "memory");
    rt_served = Current;
    __asm__ volatile("mov %0, %%rbx" : : "m"(saved_rbx));
}
