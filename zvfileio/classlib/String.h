// String: a heap text that may be null. Copying a String whose text is empty gives null.
#pragma once

#include <cstddef>

class String {
public:
    String() = default;
    String(const char* text);
    String(const char* text, std::size_t length);
    String(const String& other);
    String& operator=(const String& other);
    String& operator=(const char* text);
    virtual ~String();

    std::size_t length() const;
    const char* text() const { return buffer; }
    bool equal(const String& other) const;
    bool less(const String& other) const;
    bool operator==(const String& other) const { return equal(other); }
    bool operator<(const String& other) const { return less(other); }

private:
    void take_copy(const char* text, std::size_t length);

    char* buffer = nullptr;
};
