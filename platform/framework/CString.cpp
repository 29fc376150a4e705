// The framework's text string.
#include "CString.h"

#include "AfxGlobals.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
// The terminator is excluded explicitly because strchr would find it at the end of every set. A
// null set contains nothing.
bool Contains(LPCSTR set, char ch) {
    return ch != '\0' && set && std::strchr(set, ch) != nullptr;
}
} // namespace

char CString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : '\0';
}

// An index outside the text is ignored; writing at the length does not append.
void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

CString& CString::operator=(LPCSTR text) {
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(LPCSTR text) {
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}
CString operator+(const CString& a, LPCSTR b) {
    return CString(a.m_text + (b ? b : ""));
}
CString operator+(LPCSTR a, const CString& b) {
    return CString((a ? a : "") + b.m_text);
}
CString operator+(const CString& a, char b) {
    return CString(a.m_text + b);
}

// Stops at the first NUL, as strcmp does, and takes null as empty text. Comparing two CString
// objects with == looks at their full lengths instead.
int CString::Compare(LPCSTR other) const {
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CString::CompareNoCase(LPCSTR other) const {
    return _stricmp(m_text.c_str(), other ? other : "");
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

// A negative first becomes 0 without shortening count, so Mid(-2, 3) of "abcdef" gives "abc". A
// count past the end is cut by substr.
CString CString::Mid(int first, int count) const {
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength())
        return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

// The count is limited to the length first so that the start cannot go negative: Right(2) of
// "hello" is Mid(3, 2), "lo".
CString CString::Right(int count) const {
    count = std::min(std::max(count, 0), GetLength());
    return Mid(GetLength() - count, count);
}

// Returns the longest prefix made only of characters in the set; a null set gives an empty result.
CString CString::SpanIncluding(LPCSTR charSet) const {
    size_t n = 0;
    while (n < m_text.size() && Contains(charSet, m_text[n]))
        ++n;
    return CString(m_text.substr(0, n));
}

// Returns the prefix before the first character in the set; with a null set that is the whole
// text.
CString CString::SpanExcluding(LPCSTR charSet) const {
    size_t n = 0;
    while (n < m_text.size() && !Contains(charSet, m_text[n]))
        ++n;
    return CString(m_text.substr(0, n));
}

void CString::MakeUpper() {
    if (!m_text.empty())
        CharUpperBuffA(&m_text[0], static_cast<DWORD>(m_text.size()));
}

void CString::MakeLower() {
    if (!m_text.empty())
        CharLowerBuffA(&m_text[0], static_cast<DWORD>(m_text.size()));
}

void CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
}

int CString::Replace(char oldChar, char newChar) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

// Returns the number of replacements. An empty search text is refused, as it would match at every
// position.
int CString::Replace(LPCSTR oldText, LPCSTR newText) {
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText), to(newText ? newText : "");
    int count = 0;
    // The search resumes after the inserted text, so replacements are not scanned again: "a" to
    // "aa" in "aba" gives "aabaa" and 2, rather than looping forever.
    for (size_t at = m_text.find(from); at != std::string::npos; at = m_text.find(from, at + to.size())) {
        m_text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Remove(char ch) {
    const size_t before = m_text.size();
    // std::remove only moves the kept characters forward; erase then cuts the tail, and the change
    // in size is the count.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch) {
    return Insert(index, CString(ch));
}

// The index is clamped, so a negative one inserts at the front and a large one appends. Returns
// the new length.
int CString::Insert(int index, LPCSTR text) {
    index = std::min(std::max(index, 0), GetLength());
    m_text.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

// A count past the end deletes up to the end; an index out of range changes nothing. Returns the
// resulting length either way.
int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::TrimLeft() {
    TrimLeft(" \t\r\n\v\f");
}
void CString::TrimRight() {
    TrimRight(" \t\r\n\v\f");
}

// Counts the leading matches first and erases them in one go, so the rest of the text moves only
// once.
void CString::TrimLeft(LPCSTR targets) {
    size_t n = 0;
    while (n < m_text.size() && Contains(targets, m_text[n]))
        ++n;
    m_text.erase(0, n);
}

void CString::TrimRight(LPCSTR targets) {
    while (!m_text.empty() && Contains(targets, m_text.back()))
        m_text.pop_back();
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength())
        return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Unlike the single-character search, start may equal the length, where an empty sub is still
// found.
int CString::Find(LPCSTR sub, int start) const {
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCSTR charSet) const {
    const size_t at = m_text.find_first_of(charSet ? charSet : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void CString::Format(LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// Formats in two passes, the first only measuring. The measuring pass uses up its argument list,
// hence the copy. A formatting error leaves the text empty.
void CString::FormatV(LPCSTR format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        m_text.clear();
        return;
    }
    // vsnprintf also writes a terminator, so the buffer gets one extra byte, which the later
    // resize drops. Because the result is built apart and swapped in last, an argument may point
    // into this string's own text.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    m_text.swap(text);
}

BOOL CString::LoadString(UINT id) {
    // A string-table entry holds at most 65535 characters; most are short, so try a small buffer first.
    for (int size = 256; size <= 65536; size *= 16) {
        std::string buffer(static_cast<size_t>(size), '\0');
        const int length = ::LoadStringA(AfxGetResourceHandle(), id, &buffer[0], size);
        if (length <= 0) {
            m_text.clear();
            return FALSE;
        }
        // The loop tries 256, 4096 and 65536. LoadStringA cuts silently to size - 1 characters, so
        // 255 from the first buffer may be a truncated text and leads to another try; the largest
        // size is accepted as it is.
        if (length < size - 1 || size == 65536) {
            buffer.resize(static_cast<size_t>(length));
            m_text.swap(buffer);
            return TRUE;
        }
    }
    return FALSE;
}

// Only grows the text, padding it with NULs. The pointer lasts until an operation changes the
// string, and the length stays padded until ReleaseBuffer is called.
LPSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

LPSTR CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means measuring up to the first NUL. A given length is capped at the
    // current size, so releasing can shorten the text but not extend it.
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
// Goes through Compare, so null equals an empty string and text after an embedded NUL is not
// considered.
bool operator==(const CString& a, LPCSTR b) {
    return a.Compare(b) == 0;
}
bool operator==(LPCSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, LPCSTR b) {
    return !(a == b);
}
bool operator!=(LPCSTR a, const CString& b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
bool operator>(const CString& a, const CString& b) {
    return a.str() > b.str();
}
