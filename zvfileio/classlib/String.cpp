// String's texts are copied byte for byte and compared byte-wise, a null text as the empty one.
#include "String.h"

#include <cstring>

namespace {

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

String::String(const char* text) {
    if (text)
        take_copy(text, std::strlen(text));
}

String::String(const char* text, std::size_t length) {
    if (text)
        take_copy(text, length);
}

String::String(const String& other) {
    if (other.length() > 0)
        take_copy(other.buffer, other.length());
}

String& String::operator=(const String& other) {
    if (this != &other && other.buffer)
        *this = other.buffer;
    return *this;
}

String& String::operator=(const char* text) {
    if (!text || text == buffer)
        return *this;
    // The old buffer is freed only after the copy, because text may point inside it: with "abcdef"
    // held, assigning text() + 2 copies "cdef" from memory that is still alive.
    char* old = buffer;
    buffer = nullptr;
    take_copy(text, std::strlen(text));
    delete[] old;
    return *this;
}

String::~String() {
    delete[] buffer;
}

// Counts up to the first zero byte, not the length given at construction: String("ab\0cd", 5) has
// length 2, and a copy of it holds just "ab".
std::size_t String::length() const {
    return buffer ? std::strlen(buffer) : 0;
}

bool String::equal(const String& other) const {
    return std::strcmp(OrEmpty(buffer), OrEmpty(other.buffer)) == 0;
}

bool String::less(const String& other) const {
    return std::strcmp(OrEmpty(buffer), OrEmpty(other.buffer)) < 0;
}

// Overwrites buffer without freeing it, so a caller that holds one must set it aside first. Length
// 3 allocates 4 bytes, the last for the terminator.
void String::take_copy(const char* text, std::size_t length) {
    buffer = new char[length + 1];
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}
