// Length of the call or repeated string instruction at the instruction pointer, so that step over
// can run over it with a breakpoint behind it; 0 for any other instruction.
#pragma once

#include <cstddef>
#include <cstdint>

// Operand-size, address-size and REX prefixes count one byte each, also a REX prefix between a
// repeat prefix and its string instruction. bytes holds size bytes of code.
unsigned dbg_call_length(const std::uint8_t* bytes, std::size_t size);

// Whether the size bytes end with a call instruction, so that the address behind them is a true
// return address.
bool dbg_ends_with_call(const std::uint8_t* bytes, std::size_t size);
