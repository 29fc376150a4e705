// The builder's error of a check or an edit that cannot go on: a message for the developer, thrown
// by pointer and caught by the command that started the work, which shows the message.
#pragma once

class CZVException {
public:
    static constexpr int MessageSize = 1024;

    CZVException(int code, const char* text);
    CZVException(int code, const char* format, const char* a);
    CZVException(int code, const char* format, const char* a, const char* b);
    CZVException(int code, const char* format, const char* a, const char* b, const char* c);
    ~CZVException();
    CZVException(const CZVException&) = delete;
    CZVException& operator=(const CZVException&) = delete;

    int GetCode() const { return m_nCode; }
    const char* GetMessage() const { return m_pszMessage; }

private:
    int m_nCode;
    int m_nReserved;
    char* m_pszMessage; // MessageSize bytes, always terminated
};

[[noreturn]] void ThrowZVException(const char* text);
[[noreturn]] void ThrowZVException(const char* format, const char* a);
[[noreturn]] void ThrowZVException(const char* format, const char* a, const char* b);
[[noreturn]] void ThrowZVException(const char* format, const char* a, const char* b, const char* c);
