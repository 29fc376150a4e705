// A typed constant value, tagged as in the class-file format: 1 text, 3 integer, 4 float,
// 5 long, 6 double; any other tag keeps 32 bits and reads as the empty text.
#pragma once

#include "MyString.h"

#include <cstdint>

class ConstantPoolEntry {
public:
    ConstantPoolEntry() = default; // the integer 0
    ConstantPoolEntry(unsigned char tag, uint64_t bits);
    explicit ConstantPoolEntry(const char* text);
    ConstantPoolEntry(const ConstantPoolEntry& other) { Assign(other); }
    ConstantPoolEntry& operator=(const ConstantPoolEntry& other) {
        Assign(other);
        return *this;
    }
    virtual ~ConstantPoolEntry() = default;
    // Tag 1 copies the text, tags 5 and 6 all 64 bits, the others the low 32 bits.
    virtual void Assign(const ConstantPoolEntry& other);

    unsigned char GetTag() const { return tag_; }
    MyString GetText() const;

private:
    unsigned char tag_ = 3;
    uint64_t bits_ = 0;
    MyString text_; // tag 1 only
};
