/* The x64 layout of every record the engine reads from or writes into the debugged program: the
   contract between stepwick and the run time of the programs it debugs. Plain C, so the debuggee
   fixtures lay out their run-time tables from the same numbers the engine reads them with.

   Rule of the x64 layout: addresses, references, frame words and code addresses take 8 bytes;
   counts, codes, ids, flags and line numbers keep their widths. All offsets are in bytes.

   | record                  | field                                         | offset   | width |
   |-------------------------|-----------------------------------------------|----------|-------|
   | frame (frame pointer)   | saved frame pointer                           | fp + 0   | 8     |
   |                         | return address                                | fp + 8   | 8     |
   |                         | Current                                       | fp + 16  | 8     |
   |                         | Result of a function (every result size)      | fp - 8   | 8     |
   |                         | base of a frame whose prologue has not run    | sp - 8   |       |
   | routine entry           | address of the routine descriptor             | entry - 8| 8     |
   | run-time tables (312)   | root routine address                          | 0        | 8     |
   |                         | number of class types C                       | 16       | 2     |
   |                         | address of C + 1 class descriptor addresses   | 24       | 8     |
   |                         | code range, lower bound (exclusive)           | 32       | 8     |
   |                         | first run-time range start (inclusive)        | 40       | 8     |
   |                         | first range end / second range start          | 48       | 8     |
   |                         | second run-time range end (exclusive)         | 56       | 8     |
   |                         | routine range, lower bound (exclusive)        | 72       | 8     |
   |                         | code and routine range upper bound (excl.)    | 88       | 8     |
   |                         | address of the routine address table          | 96       | 8     |
   |                         | address of the access-violation flag (32-bit) | 248      | 8     |
   |                         | address of the raise routine                  | 280      | 8     |
   |                         | address of the raise-code variable (32-bit)   | 288      | 8     |
   |                         | address of the return-address variable        | 296      | 8     |
   |                         | address of the memory layout block            | 304      | 8     |
   | routine address table   | count (32-bit in an 8-byte slot)              | 0        | 4     |
   |                         | entry addresses, ascending                    | 8 + 8i   | 8     |
   | memory layout block(792)| address of a table of C 8-byte words          | 0        | 8     |
   |                         | region k (1..10, 12): start, end (exclusive)  | 48k, +32 | 8, 8  |
   | class descriptor        | size of the descriptor                        | 0        | 4     |
   |                         | counts a, b, c, routines, attributes d, e, f  | 8..20    | 2 each|
   |                         | flags (0x40 expanded, 0x50 basic type)        | 22       | 2     |
   |                         | type id                                       | 24       | 2     |
   |                         | type reference of the item type               | 32       | 8     |
   |                         | address of the routines' code addresses (8 ea)| 40       | 8     |
   |                         | variable part: a*4, b*4, c*8, d type refs *8, | 64       |       |
   |                         | d attribute offsets *4, e*4, f*8, class name, |          |       |
   |                         | d attribute names (each zero-terminated)      |          |       |
   | type reference          | below 0x10000 a type id, else a descriptor    |          | 8     |
   | routine descriptor      | size of the descriptor                        | 0        | 4     |
   |                         | address of the class descriptor               | 8        | 8     |
   |                         | address of the rescue clause (0: none)        | 16       | 8     |
   |                         | flags (0x20 Current is expanded)              | 24       | 2     |
   |                         | counts g, n (entries), h, i (16-bit signed)   | 26..32   | 2 each|
   |                         | address of the result type's class descriptor | 40       | 8     |
   |                         | address of the once data (0: no once routine) | 48       | 8     |
   |                         | offset of the entry table from the descriptor | 56       | 2     |
   |                         | variable part: g*2 + h*6 + i*6, routine name  | 64       |       |
   | entry table             | count m                                       | 0        | 2     |
   |                         | n frame offsets (16-bit signed)               | 16 + 4m  | 2 each|
   |                         | then n type references                        |          | 8 each|
   |                         | then n names (zero-terminated, "@" hidden)    |          |       |
   | once data               | called flag; the result follows               | 0; 1     | 1; 8  |
   | object                  | header (bit 31 invalid, 29 STRING, 27 array,  | ref - 4  | 4     |
   |                         | bits 0..15 type id); first attribute          | ref + 0  |       |
   | STRING object           | reference of the character area; count        | 0; 8     | 8; 4  |
   | character area          | header (bit 31 clear); characters             | 0; 8     | 4     |
   | array-like object       | item area; count; lower index; item size      | 0;8;12;20| 8;4;4;4|
   | item area               | items (boolean, character 1; integer 4;       | 8        |       |
   |                         | pointer, real, double 8)                      |          |       |
   | frame record (front end)| frame word; code address                      | 0; 8     | 8; 8  |
   | exception record (72)   | addresses of the variables holding the routine| 0 .. 32  | 8 each|
   |                         | name, message, code (32-bit), object, tag     |          |       |
   |                         | code address; frame word                      | 40; 48   | 8; 8  |
   |                         | handled by a rescue clause (nonzero)          | 64       | 4     |
   | stop in the first run-  | routine descriptor at sp + 16 when the byte   |          | 8     |
   | time range (word 2)     | at the instruction pointer is 0x53, else at   |          |       |
   |                         | rbx + 24                                      |          |       |
*/
#pragma once

enum sw_frame_layout {
    SW_FRAME_SAVED_FP = 0,
    SW_FRAME_RETURN = 8,
    SW_FRAME_CURRENT = 16,
    SW_FRAME_RESULT = -8,
    SW_FRAME_UNSTARTED_BASE = -8,
    SW_ROUTINE_DESCRIPTOR_BEFORE_ENTRY = 8
};

enum sw_runtime_tables_layout {
    SW_RT_ROOT_ROUTINE = 0,
    SW_RT_CLASS_COUNT = 16,
    SW_RT_CLASS_ARRAY = 24,
    SW_RT_CODE_LOW = 32,
    SW_RT_RANGE1_START = 40,
    SW_RT_RANGE1_END = 48,
    SW_RT_RANGE2_END = 56,
    SW_RT_ROUTINE_LOW = 72,
    SW_RT_CODE_HIGH = 88,
    SW_RT_ROUTINE_TABLE = 96,
    SW_RT_AV_FLAG = 248,
    SW_RT_RAISE_ROUTINE = 280,
    SW_RT_RAISE_CODE = 288,
    SW_RT_RAISE_RETURN = 296,
    SW_RT_LAYOUT_BLOCK = 304,
    SW_RT_SIZE = 312
};

enum sw_routine_table_layout { SW_RTAB_COUNT = 0, SW_RTAB_ENTRIES = 8 };

enum sw_layout_block_layout {
    SW_LAYOUT_WORD_TABLE = 0,
    SW_LAYOUT_REGION_STRIDE = 48,
    SW_LAYOUT_REGION_END = 32,
    SW_LAYOUT_SIZE = 792
};

enum sw_class_descriptor_layout {
    SW_CLASS_SIZE = 0,
    SW_CLASS_COUNT_A = 8,
    SW_CLASS_COUNT_B = 10,
    SW_CLASS_COUNT_C = 12,
    SW_CLASS_ROUTINES = 14,
    SW_CLASS_ATTRIBUTES = 16,
    SW_CLASS_COUNT_E = 18,
    SW_CLASS_COUNT_F = 20,
    SW_CLASS_FLAGS = 22,
    SW_CLASS_TYPE_ID = 24,
    SW_CLASS_ITEM_TYPE = 32,
    SW_CLASS_ROUTINE_ARRAY = 40,
    SW_CLASS_VARIABLE = 64
};

enum sw_routine_descriptor_layout {
    SW_ROUTINE_SIZE = 0,
    SW_ROUTINE_CLASS = 8,
    SW_ROUTINE_RESCUE = 16,
    SW_ROUTINE_FLAGS = 24,
    SW_ROUTINE_COUNT_G = 26,
    SW_ROUTINE_ENTRIES = 28,
    SW_ROUTINE_COUNT_H = 30,
    SW_ROUTINE_COUNT_I = 32,
    SW_ROUTINE_RESULT_TYPE = 40,
    SW_ROUTINE_ONCE_DATA = 48,
    SW_ROUTINE_ENTRY_TABLE = 56,
    SW_ROUTINE_VARIABLE = 64
};

enum sw_object_layout {
    SW_OBJECT_HEADER = -4,
    SW_HEADER_INVALID = (int)0x80000000u,
    SW_HEADER_STRING = 0x20000000,
    SW_HEADER_ARRAY = 0x08000000,
    SW_HEADER_TYPE_MASK = 0xFFFF,
    SW_STRING_AREA = 0,
    SW_STRING_COUNT = 8,
    SW_ARRAY_AREA = 0,
    SW_ARRAY_COUNT = 8,
    SW_ARRAY_LOWER = 12,
    SW_ARRAY_ITEM_SIZE = 20,
    SW_AREA_ITEMS = 8,
    SW_ONCE_CALLED = 0,
    SW_ONCE_RESULT = 1
};

enum sw_exception_record_layout {
    SW_EXC_ROUTINE_NAME = 0,
    SW_EXC_MESSAGE = 8,
    SW_EXC_CODE = 16,
    SW_EXC_OBJECT = 24,
    SW_EXC_TAG = 32,
    SW_EXC_CODE_ADDRESS = 40,
    SW_EXC_FRAME_WORD = 48,
    SW_EXC_HANDLED = 64,
    SW_EXC_SIZE = 72
};

/* A stop inside the first run-time range: the run time keeps the descriptor of the routine it
   serves on the stack while it saves rbx, else in the block rbx points at. */
enum sw_runtime_frame_layout {
    SW_RTFRAME_PUSH_RBX = 0x53,
    SW_RTFRAME_STACK_DESCRIPTOR = 16,
    SW_RTFRAME_RBX_DESCRIPTOR = 24
};

enum sw_frame_record_layout { SW_FRAMEREC_WORD = 0, SW_FRAMEREC_CODE = 8, SW_FRAMEREC_SIZE = 16 };

/* Windows exception code of an Eiffel exception; its first parameter is the record's address. */
#define SW_EIFFEL_EXCEPTION 0x0C0BAAF0u
