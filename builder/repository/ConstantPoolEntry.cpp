/*
 * Keeps a tagged constant as raw bits or text and prints it on request. Bits are cut to the width
 * of their tag on construction and assignment, so GetText can reinterpret them without checking
 * again.
 */
#include "ConstantPoolEntry.h"

#include <cstdio>
#include <cstring>

namespace {

// Copies the leading bytes, which on little-endian Windows are the low ones: 0x3F800000 read as a
// float gives 1.0, printed "1".
template <typename T> T BitsAs(uint64_t bits) {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

ConstantPoolEntry::ConstantPoolEntry(unsigned char tag, uint64_t bits) {
    tag_ = tag;
    bits_ = tag == 5 || tag == 6 ? bits : bits & 0xFFFFFFFFu;
}

ConstantPoolEntry::ConstantPoolEntry(const char* text) : tag_(1), text_(text) {}

void ConstantPoolEntry::Assign(const ConstantPoolEntry& other) {
    if (&other == this)
        return;
    tag_ = other.tag_;
    bits_ = tag_ == 5 || tag_ == 6 ? other.bits_ : other.bits_ & 0xFFFFFFFFu;
    text_ = tag_ == 1 ? other.text_.c_str() : "";
}

MyString ConstantPoolEntry::GetText() const {
    char text[64] = "";
    switch (tag_) {
    case 1:
        return text_;
    case 3:
        // The low 32 bits are read as signed, so 0xFFFFFFFF prints "-1".
        std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(bits_));
        break;
    case 4:
        std::snprintf(text, sizeof text, "%g", static_cast<double>(BitsAs<float>(bits_)));
        break;
    case 5:
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(bits_));
        break;
    case 6:
        std::snprintf(text, sizeof text, "%g", BitsAs<double>(bits_));
        break;
    default:
        break;
    }
    return MyString(text);
}
