// The value sets of "enum.ini".
#include "ZvEnum.h"

#include <windows.h>

#include <climits>

namespace {

constexpr DWORD kFirstBufferSize = 1024;
// A file bigger than this is no list of names for a combo box; what lies beyond is cut off.
constexpr DWORD kLargestBufferSize = 16 * 1024 * 1024;

// The profile functions fill a buffer of strings ending in two zeros and say they cut it by
// returning its size less two: read again with more room until it fits.
template <typename Read> std::vector<std::string> ReadStrings(Read read) {
    std::vector<char> buffer;
    DWORD size = kFirstBufferSize;
    DWORD length = 0;
    for (;; size *= 2) {
        buffer.assign(size, '\0');
        length = read(buffer.data(), size);
        if (length < size - 2 || size >= kLargestBufferSize)
            break;
    }
    std::vector<std::string> strings;
    for (DWORD start = 0; start < length && buffer[start];) {
        std::string text(&buffer[start]);
        start += static_cast<DWORD>(text.size()) + 1;
        strings.push_back(std::move(text));
    }
    return strings;
}

int ReadLeadingNumber(const char* text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace

ZvEnum::ZvEnum(const char* name, const char* fileName) : m_name(name ? name : "") {
    if (!fileName)
        return;
    const auto lines = ReadStrings([&](char* buffer, DWORD size) {
        return ::GetPrivateProfileSectionA(m_name.c_str(), buffer, size, fileName);
    });
    for (const std::string& line : lines)
        m_items.push_back(ParseLine(line));
}

ZvEnum::~ZvEnum() = default;

_EnumItem ZvEnum::ParseLine(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return {line, -1};
    return {line.substr(0, equals), ReadLeadingNumber(line.c_str() + equals + 1)};
}

ZvEnumList LoadEnumerations(const char* fileName) {
    ZvEnumList sets;
    const auto names = ReadStrings(
        [&](char* buffer, DWORD size) { return ::GetPrivateProfileSectionNamesA(buffer, size, fileName); });
    for (const std::string& name : names)
        sets.push_back(std::make_unique<ZvEnum>(name.c_str(), fileName));
    return sets;
}
