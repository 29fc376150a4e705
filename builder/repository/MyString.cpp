// The repository string: a heap buffer reused by assignment while it is large enough.
#include "MyString.h"

#include <cctype>
#include <cstring>
#include <functional>

// The capacity stays 0 although one byte is held, so the first Assign of an outside text replaces
// the buffer.
MyString::MyString() : buffer_(new char[1]()), capacity_(0) {}

MyString::MyString(const char* text) : buffer_(nullptr), capacity_(0) {
    Assign(text);
}

MyString::MyString(const MyString& other) : buffer_(nullptr), capacity_(0) {
    Assign(other.c_str());
}

MyString::~MyString() {
    delete[] buffer_;
}

MyString& MyString::operator=(const MyString& other) {
    Assign(other.c_str());
    return *this;
}

MyString& MyString::operator=(const char* text) {
    Assign(text);
    return *this;
}

MyString& MyString::operator+=(const char* text) {
    const char* tail = text ? text : "";
    const size_t head = std::strlen(c_str());
    const size_t length = head + std::strlen(tail);
    // Joined in a separate buffer because text may lie in this string's own. For "ab" and "cd",
    // head is 2 and length 4, and the second copy takes 3 bytes to bring the terminator.
    char* joined = new char[length + 1];
    std::memcpy(joined, c_str(), head);
    std::memcpy(joined + head, tail, length - head + 1);
    Assign(joined);
    delete[] joined;
    return *this;
}

MyString& MyString::operator+=(MyString other) {
    return *this += other.c_str();
}

void MyString::Assign(const char* text) {
    if (!text) {
        delete[] buffer_;
        buffer_ = nullptr;
        capacity_ = 0;
        return;
    }
    // The text may lie in the buffer that a reallocation would free.
    if (HoldsText(text))
        return;
    const size_t needed = std::strlen(text) + 1;
    // Capacity counts the terminator, so "java" needs 5; a shorter text later reuses the buffer.
    if (static_cast<size_t>(capacity_) < needed) {
        delete[] buffer_;
        buffer_ = new char[needed];
        capacity_ = static_cast<int>(needed);
    }
    std::memcpy(buffer_, text, needed);
}

bool MyString::HoldsText(const char* text) const {
    if (!buffer_)
        return false;
    // Plain <= is unspecified for pointers into different arrays; std::less_equal gives them one
    // consistent order.
    const std::less_equal<const char*> notAfter;
    return notAfter(buffer_, text) && notAfter(text, buffer_ + std::strlen(buffer_));
}

int MyString::GetLength() const {
    return static_cast<int>(std::strlen(c_str()));
}

bool MyString::operator==(const MyString& other) const {
    return std::strcmp(c_str(), other.c_str()) == 0;
}

bool MyString::StartsWith(const char* text) const {
    const char* prefix = text ? text : "";
    const size_t length = std::strlen(prefix);
    return std::strlen(c_str()) >= length && std::strncmp(c_str(), prefix, length) == 0;
}

void MyString::Replace(char from, char to) {
    // Covers both the null buffer and the empty one of the default constructor.
    if (capacity_ == 0)
        return;
    for (char* p = buffer_; *p; ++p)
        if (*p == from)
            *p = to;
}

MyString MyString::ToUpper() const {
    MyString upper(c_str());
    // std::toupper is undefined for negative values other than EOF, which a plain char above 127
    // may become, hence the cast.
    for (char* p = upper.buffer_; *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return upper;
}

void MyString::TrimThrough(char ch, bool all) {
    // The terminator is no character of the text.
    if (!buffer_ || ch == '\0')
        return;
    // With all set, "java.lang.Object" becomes "Object"; without it, "lang.Object".
    const char* found = all ? std::strrchr(buffer_, ch) : std::strchr(buffer_, ch);
    if (found)
        std::memmove(buffer_, found + 1, std::strlen(found + 1) + 1);
}

// Here all picks the first occurrence, the reverse of TrimThrough: "java.lang.Object" becomes
// "java", or "java.lang" without it.
void MyString::CutAt(char ch, bool all) {
    if (!buffer_)
        return;
    char* found = all ? std::strchr(buffer_, ch) : std::strrchr(buffer_, ch);
    if (found)
        *found = '\0';
}

void MyString::DropFirst() {
    const size_t length = std::strlen(c_str());
    // Moving length bytes takes the terminator along: for "abc" these are 'b', 'c' and the end
    // mark.
    if (length > 0)
        std::memmove(buffer_, buffer_ + 1, length);
}

void MyString::DropLast() {
    const size_t length = std::strlen(c_str());
    if (length > 0)
        buffer_[length - 1] = '\0';
}
