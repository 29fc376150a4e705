// Texts of stepwick's own string table, always loaded through the module "stepwick.dll": event
// names and the texts of Eiffel and Windows exception codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class dbg_texts {
public:
    // String id of the user's own raise and its exception code.
    static constexpr unsigned kUserRaiseText = 9999;
    static constexpr int kUserRaiseCode = 20000;

    // The text of a string id, at most max_length characters; empty when there is none.
    static std::string load(unsigned id, std::size_t max_length = 259);
    // Description of a Windows exception code (at most 127 characters); empty outside
    // 0x80000001..0xC00000FD and for codes without a text.
    static std::string windows_exception(std::uint32_t code);
    // Name of an Eiffel exception code the front end may stop on: 10000..10063 and the user's raise.
    static std::optional<std::string> eiffel_exception(int code);
};
