// The call-length decoder that step over relies on to run over calls, with the x64 prefixes.
#include "dbg_call_length.h"

#include <gtest/gtest.h>

#include <vector>

// The expected length covers the whole instruction, prefixes included; 0 stands for code that is
// neither a call nor a repeated string instruction, or that breaks off too early to tell.
TEST(CallLength, CallsAndRepeatedStringInstructionsHaveTheirLengthsOthersNone) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> code;
        // For 48 FF 15 and four displacement bytes it is 1 + 1 + 1 + 4 = 7; for FF 54 24 08 it is
        // opcode, ModR/M, SIB and disp8, so 4.
        unsigned length;
    } cases[] = {
        {"call rel32", {0xE8, 1, 2, 3, 4}, 5},
        {"far call", {0x9A, 1, 2, 3, 4, 5, 6}, 7},
        {"rep movsb", {0xF3, 0xA4}, 2},
        {"rep stosq (REX.W after the repeat prefix)", {0xF3, 0x48, 0xAB}, 3},
        {"REX.W rep stos", {0x48, 0xF3, 0xAB}, 3},
        {"call rax", {0xFF, 0xD0}, 2},
        {"call r11 (REX.B)", {0x41, 0xFF, 0xD3}, 3},
        {"call [rax]", {0xFF, 0x10}, 2},
        {"call [rip+disp32]", {0xFF, 0x15, 1, 2, 3, 4}, 6},
        {"REX.W call [rip+disp32]", {0x48, 0xFF, 0x15, 1, 2, 3, 4}, 7},
        {"call [rbp+disp8]", {0xFF, 0x55, 8}, 3},
        {"call [rax+disp32]", {0xFF, 0x90, 1, 2, 3, 4}, 6},
        {"call [rsp+disp8] (SIB)", {0xFF, 0x54, 0x24, 8}, 4},
        {"call [disp32+rax*8] (SIB, no base)", {0xFF, 0x14, 0xC5, 1, 2, 3, 4}, 7},
        {"far call [rax] (reg 3)", {0x66, 0xFF, 0x18}, 3},
        {"jmp [rax] (reg 4)", {0xFF, 0x20}, 0},
        {"inc dword [rax] (reg 0)", {0xFF, 0x00}, 0},
        {"mov rax, rcx", {0x48, 0x89, 0xC8}, 0},
        {"rep with no string instruction", {0xF3, 0x90}, 0},
        {"prefixes only", {0x66, 0x67, 0x48}, 0},
        {"ModR/M missing", {0xFF}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dbg_call_length(c.code.data(), c.code.size()), c.length);
    }
}

// The code before a frame's address tells whether it is the return address of a call.
TEST(CallLength, OnlyACallEndingRightBeforeTheAddressMakesItAReturnAddress) {
    // The false rows are near misses: the store ends in the same displacement bytes as a call, the
    // earlier call ends three bytes too soon, and jmp rax differs from a call only in the reg
    // field.
    struct Case {
        const char* name;
        // The last byte lies directly before the address; 0x90 (nop) pads the shorter
        // instructions.
        std::vector<std::uint8_t> before;
        // False for rep stosq too, although dbg_call_length gives it a length, because it pushes
        // no return address.
        bool call;
    } cases[] = {
        {"call rel32", {0x55, 0x48, 0x89, 0xE5, 0xE8, 1, 2, 3, 4}, true},
        {"call r11 (REX.B)", {0x90, 0x90, 0x90, 0x90, 0x90, 0x41, 0xFF, 0xD3}, true},
        {"REX.W call [rip+disp32]", {0x90, 0x48, 0xFF, 0x15, 1, 2, 3, 4}, true},
        {"a store through rip+disp32", {0x90, 0x90, 0x89, 0x05, 1, 2, 3, 4}, false},
        {"a call further back", {0xE8, 1, 2, 3, 4, 0x48, 0x89, 0xC8}, false},
        {"rep stosq", {0x90, 0x90, 0x90, 0x90, 0x90, 0xF3, 0x48, 0xAB}, false},
        {"jmp rax", {0x90, 0x90, 0x90, 0x90, 0x90, 0x90, 0xFF, 0xE0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dbg_ends_with_call(c.before.data(), c.before.size()), c.call);
    }
}
