// UTF-8 in a Java machine's form and in the standard one, to and from UTF-16 characters.
#include "MachineText.h"

namespace zvhost {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(unsigned long value) {
    return value >= 0xD800 && value <= 0xDFFF;
}

// The length of the sequence that the byte begins, 0 for a byte that begins none. The machine's
// form has no sequences of four bytes: its characters beyond U+FFFF are two surrogates.
std::size_t SequenceLength(unsigned char lead, Utf8Form form) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC0 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    return form == Utf8Form::Standard && lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
}

// The character of a whole sequence, or -1 when a byte is no continuation, the sequence is longer
// than its character needs (but for the machine's NUL, C0 80) or the character is not of the form.
long CodePoint(const unsigned char* sequence, std::size_t length, Utf8Form form) {
    static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static const long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    long value = sequence[0] & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(sequence[i]))
            return -1;
        value = (value << 6) | (sequence[i] & 0x3F);
    }
    bool machineNul = form == Utf8Form::Machine && length == 2 && value == 0;
    if ((value < kSmallest[length] && !machineNul) || value > 0x10FFFF)
        return -1;
    return form == Utf8Form::Standard && IsSurrogate(value) ? -1 : value;
}

void AppendSequence(std::string& bytes, unsigned long value, Utf8Form form) {
    if (value < 0x80 && !(value == 0 && form == Utf8Form::Machine)) {
        bytes += static_cast<char>(value);
    } else if (value < 0x800) {
        bytes += static_cast<char>(0xC0 | (value >> 6));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0 | (value >> 12));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (value >> 18));
        bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    }
}

} // namespace

bool DecodeUtf8(const std::string& bytes, Utf8Form form, std::u16string& characters) {
    characters.clear();
    bool valid = true;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = SequenceLength(data[at], form);
        long value = length && at + length <= bytes.size() ? CodePoint(data + at, length, form) : -1;
        if (value < 0) {
            characters += kReplacement;
            valid = false;
            ++at;
            continue;
        }
        if (value > 0xFFFF) {
            characters += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            characters += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        } else {
            characters += static_cast<char16_t>(value);
        }
        at += length;
    }
    return valid;
}

std::string EncodeUtf8(const std::u16string& characters, Utf8Form form) {
    std::string bytes;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        unsigned long value = characters[i];
        bool pair = form == Utf8Form::Standard && value < 0xDC00 && IsSurrogate(value) &&
                    i + 1 < characters.size() && characters[i + 1] >= 0xDC00 &&
                    IsSurrogate(characters[i + 1]);
        if (pair)
            value = 0x10000 + ((value - 0xD800) << 10) + (characters[++i] - 0xDC00);
        AppendSequence(bytes, value, form);
    }
    return bytes;
}

} // namespace zvhost
