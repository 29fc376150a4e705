// Texts of stepwick's own string table.
#include "dbg_texts.h"

#include <windows.h>

#include <vector>

namespace {
constexpr std::uint32_t kFirstWindowsCode = 0x80000001u;
constexpr std::uint32_t kLastWindowsCode = 0xC00000FDu;
constexpr unsigned kWindowsTextBase = 20480;
constexpr std::size_t kWindowsTextLength = 127;
constexpr int kFirstStopCode = 10000;
constexpr int kLastStopCode = 10063;
constexpr std::size_t kExceptionNameLength = 1023;
} // namespace

std::string dbg_texts::load(unsigned id, std::size_t max_length) {
    HMODULE module = GetModuleHandleA("stepwick.dll");
    if (module == nullptr)
        return {};
    // LoadStringA counts the terminating zero in the buffer size, so one extra char lets a text of
    // exactly max_length characters through; a longer one is cut there.
    std::vector<char> buffer(max_length + 1);
    int length = LoadStringA(module, id, buffer.data(), static_cast<int>(buffer.size()));
    return length > 0 ? std::string(buffer.data(), length) : std::string();
}

std::string dbg_texts::windows_exception(std::uint32_t code) {
    if (code < kFirstWindowsCode || code > kLastWindowsCode)
        return {};
    // The low half of the code picks the text: 0xC0000005 gives string 20480 + 5 = 20485.
    return load(kWindowsTextBase + (code & 0xFFFF), kWindowsTextLength);
}

std::optional<std::string> dbg_texts::eiffel_exception(int code) {
    // A stop code is its own string id. A code in the range without a text still gives an engaged,
    // empty string; nullopt means the code is not an Eiffel one.
    if (code >= kFirstStopCode && code <= kLastStopCode)
        return load(static_cast<unsigned>(code), kExceptionNameLength);
    if (code == kUserRaiseCode)
        return load(kUserRaiseText, kExceptionNameLength);
    return std::nullopt;
}
