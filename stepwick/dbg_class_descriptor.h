// The engine's copy of a class descriptor of the debugged program: the handle the inspection
// exports hand to the front end. Every field is read through bounds checks, since the bytes come
// from the program.
#pragma once

#include "dbg_byte_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class dbg_module;

class dbg_class_descriptor {
public:
    static constexpr std::uint16_t kExpanded = 0x40;
    static constexpr std::uint16_t kBasic = 0x50;

    dbg_class_descriptor(std::uint64_t address, std::vector<std::uint8_t> bytes, const dbg_module& module)
        : address_(address), bytes_(std::move(bytes)), module_(module) {}

    std::uint64_t address() const { return address_; }
    const dbg_module& module() const { return module_; }
    std::uint16_t flags() const;
    std::uint16_t routine_count() const;
    std::uint16_t attribute_count() const;
    std::uint64_t item_type() const;
    std::uint64_t routine_array() const;
    std::optional<std::string> name() const;
    // Attributes are numbered from 1.
    std::optional<std::uint64_t> attribute_type(int n) const;
    std::optional<std::uint32_t> attribute_offset(int n) const;
    std::optional<std::string> attribute_name(int n) const;

private:
    dbg_byte_view view() const { return dbg_byte_view(bytes_.data(), bytes_.size()); }
    std::uint64_t types_offset() const;
    std::uint64_t name_offset() const;
    std::optional<std::string> text_at(std::uint64_t offset) const;

    std::uint64_t address_;
    std::vector<std::uint8_t> bytes_;
    const dbg_module& module_;
};
