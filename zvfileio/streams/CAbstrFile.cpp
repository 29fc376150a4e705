// The typed operations of every stream, written once over Read and Write.
#include "CAbstrFile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kScratchSize = 4096;
// Long texts are read in steps of this size, so memory follows the bytes that really arrive.
constexpr std::size_t kReadStep = 64 * 1024;

} // namespace

// Read raises when bytes run short, so a partly filled value is never returned.
template <class T> T CAbstrFile::ReadValue() {
    T value;
    Read(&value, sizeof value);
    return value;
}

CAbstrFile::CAbstrFile() : buffer(new char[kScratchSize]), buffer_size(kScratchSize) {}

CAbstrFile::~CAbstrFile() {
    delete[] buffer;
}

int CAbstrFile::ReadInt() {
    return ReadValue<int>();
}

void CAbstrFile::WriteInt(int value) {
    Write(&value, sizeof value);
}

char CAbstrFile::ReadByte() {
    return ReadValue<char>();
}

void CAbstrFile::WriteByte(int value) {
    char byte = static_cast<char>(value);
    Write(&byte, 1);
}

int CAbstrFile::ReadBool() {
    // The cast makes byte 0xFF come back as -1 whether or not plain char is signed.
    return static_cast<signed char>(ReadByte());
}

void CAbstrFile::WriteBool(int value) {
    WriteByte(value);
}

double CAbstrFile::ReadDouble() {
    return ReadValue<double>();
}

void CAbstrFile::WriteDouble(double value) {
    Write(&value, sizeof value);
}

const char* CAbstrFile::ReadString() {
    int length = ReadInt();
    if (length < 0)
        return nullptr;
    std::size_t total = static_cast<std::size_t>(length);
    std::size_t done = 0;
    while (done < total) {
        std::size_t step = std::min(total - done, kReadStep);
        // The extra byte is for the terminator. A length of 100000 is read as 65536 and then 34464
        // bytes, reserving 65537 and then 100001.
        ReserveScratch(done + step + 1);
        Read(buffer + done, step);
        done += step;
    }
    // An empty text skips the loop; the buffer made by the constructor already has room for its
    // terminator.
    buffer[total] = '\0';
    return buffer;
}

void CAbstrFile::WriteString(const char* text) {
    // Null goes out as length -1 and an empty text as length 0, so ReadString can tell them apart.
    if (!text) {
        WriteInt(-1);
        return;
    }
    std::size_t length = std::strlen(text);
    WriteInt(static_cast<int>(length));
    if (length > 0)
        Write(text, length);
}

void CAbstrFile::ReserveScratch(std::size_t size) {
    if (size <= buffer_size)
        return;
    // At least doubling keeps the copies few while a long text arrives. The old contents move
    // along because earlier steps of the same text are in them; pointers into the old buffer end
    // here.
    std::size_t grown = std::max(size, buffer_size * 2);
    char* scratch = new char[grown];
    std::memcpy(scratch, buffer, buffer_size);
    delete[] buffer;
    buffer = scratch;
    buffer_size = grown;
}
