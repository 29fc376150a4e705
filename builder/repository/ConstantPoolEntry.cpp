#include "ConstantPoolEntry.h"

#include <cstdio>
#include <cstring>

namespace {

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

ConstantPoolEntry::ConstantPoolEntry(const char* text) : tag_(1), text_(new MyString(text)) {}

ConstantPoolEntry::~ConstantPoolEntry() {
    delete text_;
}

void ConstantPoolEntry::Assign(const ConstantPoolEntry& other) {
    if (&other == this)
        return;
    delete text_;
    text_ = nullptr;
    tag_ = other.tag_;
    bits_ = tag_ == 5 || tag_ == 6 ? other.bits_ : other.bits_ & 0xFFFFFFFFu;
    if (tag_ == 1)
        text_ = new MyString(other.text_ ? *other.text_ : MyString());
}

MyString ConstantPoolEntry::GetText() const {
    char text[64] = "";
    switch (tag_) {
    case 1:
        return text_ ? *text_ : MyString();
    case 3:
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
