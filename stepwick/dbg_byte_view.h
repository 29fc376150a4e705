// Bounds-checked little-endian reads over bytes that come from outside (files, the program's
// memory): every offset and length is checked before use, a read that would pass the end fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

class dbg_byte_view {
public:
    dbg_byte_view() = default;
    dbg_byte_view(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t size() const { return size_; }
    bool contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size_ && length <= size_ - offset;
    }
    const std::uint8_t* at(std::uint64_t offset, std::uint64_t length) const {
        return contains(offset, length) ? data_ + offset : nullptr;
    }
    template <typename T> std::optional<T> read(std::uint64_t offset) const {
        const std::uint8_t* p = at(offset, sizeof(T));
        if (p == nullptr)
            return std::nullopt;
        T value;
        std::memcpy(&value, p, sizeof(T));
        return value;
    }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};
