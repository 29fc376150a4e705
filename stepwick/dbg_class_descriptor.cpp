// The engine's copy of a class descriptor.
#include "dbg_class_descriptor.h"

#include "DebuggeeLayout.h"

#include <algorithm>

// Decodes a private byte copy of a class descriptor, so the getters never go back to the program's
// memory. A fixed field that lies outside the copy reads as 0. The variable part stores no offsets
// of its own: types_offset and name_offset work out from the element counts where its arrays
// begin, and the attribute getters and name build on these two.
std::uint16_t dbg_class_descriptor::flags() const {
    return view().read<std::uint16_t>(SW_CLASS_FLAGS).value_or(0);
}

std::uint16_t dbg_class_descriptor::routine_count() const {
    return view().read<std::uint16_t>(SW_CLASS_ROUTINES).value_or(0);
}

std::uint16_t dbg_class_descriptor::attribute_count() const {
    return view().read<std::uint16_t>(SW_CLASS_ATTRIBUTES).value_or(0);
}

std::uint64_t dbg_class_descriptor::item_type() const {
    return view().read<std::uint64_t>(SW_CLASS_ITEM_TYPE).value_or(0);
}

std::uint64_t dbg_class_descriptor::routine_array() const {
    return view().read<std::uint64_t>(SW_CLASS_ROUTINE_ARRAY).value_or(0);
}

// The attribute type references follow the a, b and c elements of the variable part.
std::uint64_t dbg_class_descriptor::types_offset() const {
    auto count = [this](int offset) -> std::uint64_t {
        return view().read<std::uint16_t>(offset).value_or(0);
    };
    // With counts a = 2, b = 1 and c = 3 the type references begin 8 + 4 + 24 = 36 bytes after
    // SW_CLASS_VARIABLE.
    return SW_CLASS_VARIABLE + 4 * count(SW_CLASS_COUNT_A) + 4 * count(SW_CLASS_COUNT_B) +
           8 * count(SW_CLASS_COUNT_C);
}

std::uint64_t dbg_class_descriptor::name_offset() const {
    auto count = [this](int offset) -> std::uint64_t {
        return view().read<std::uint16_t>(offset).value_or(0);
    };
    // The 12 bytes of an attribute are not one record: all 8-byte type references come first, then
    // all 4-byte offsets. Only after these and the e and f elements do the names begin.
    return types_offset() + 12 * std::uint64_t(attribute_count()) + 4 * count(SW_CLASS_COUNT_E) +
           8 * count(SW_CLASS_COUNT_F);
}

std::optional<std::string> dbg_class_descriptor::text_at(std::uint64_t offset) const {
    if (offset >= bytes_.size())
        return std::nullopt;
    auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
    // The terminating zero must lie inside the copy; a text cut off by its end counts as none.
    auto end = std::find(begin, bytes_.end(), 0);
    if (end == bytes_.end())
        return std::nullopt;
    return std::string(begin, end);
}

std::optional<std::string> dbg_class_descriptor::name() const {
    return text_at(name_offset());
}

std::optional<std::uint64_t> dbg_class_descriptor::attribute_type(int n) const {
    if (n < 1 || n > attribute_count())
        return std::nullopt;
    return view().read<std::uint64_t>(types_offset() + 8 * std::uint64_t(n - 1));
}

std::optional<std::uint32_t> dbg_class_descriptor::attribute_offset(int n) const {
    if (n < 1 || n > attribute_count())
        return std::nullopt;
    return view().read<std::uint32_t>(types_offset() + 8 * std::uint64_t(attribute_count()) + 4 * (n - 1));
}

std::optional<std::string> dbg_class_descriptor::attribute_name(int n) const {
    if (n < 1 || n > attribute_count())
        return std::nullopt;
    std::uint64_t offset = name_offset();
    // The names have no index, so they are walked from the class name on: n = 2 skips the class
    // name and the first attribute's name.
    for (int i = 0; i < n; ++i) {
        auto text = text_at(offset);
        if (!text)
            return std::nullopt;
        offset += text->size() + 1;
    }
    return text_at(offset);
}
