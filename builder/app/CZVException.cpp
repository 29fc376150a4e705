// The builder's exception: texts longer than the message buffer are cut, never overrun it.
#include "CZVException.h"

#include <cstdio>
#include <cstring>

namespace {

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

CZVException::CZVException(int code, const char* text)
    : m_nCode(code), m_nReserved(0), m_pszMessage(new char[MessageSize]) {
    std::snprintf(m_pszMessage, MessageSize, "%s", OrEmpty(text));
}

CZVException::CZVException(int code, const char* format, const char* a)
    : CZVException(code, format, a, nullptr, nullptr) {}

CZVException::CZVException(int code, const char* format, const char* a, const char* b)
    : CZVException(code, format, a, b, nullptr) {}

CZVException::CZVException(int code, const char* format, const char* a, const char* b, const char* c)
    : m_nCode(code), m_nReserved(0), m_pszMessage(new char[MessageSize]) {
    // The formats are the builder's own; the arguments (names from files) are only data.
    std::snprintf(m_pszMessage, MessageSize, format, OrEmpty(a), OrEmpty(b), OrEmpty(c));
}

CZVException::~CZVException() {
    delete[] m_pszMessage;
}

void ThrowZVException(const char* text) {
    throw new CZVException(0, text);
}

void ThrowZVException(const char* format, const char* a) {
    throw new CZVException(0, format, a);
}

void ThrowZVException(const char* format, const char* a, const char* b) {
    throw new CZVException(0, format, a, b);
}

void ThrowZVException(const char* format, const char* a, const char* b, const char* c) {
    throw new CZVException(0, format, a, b, c);
}
