// ByteStream: reads fail as the store's memory streams fail, past the end with code 3.
#include "ByteStream.h"

#include "zvfileio/exceptions/file_exception.h"

#include <cstring>

void ByteStream::Read(void* buffer, std::size_t count) {
    // Comparing with what remains avoids an overflow in position + count; the position never
    // passes the size.
    if (count > bytes.size() - position)
        throw new file_exception(file_exception::PastTheEnd, 0);
    std::memcpy(buffer, bytes.data() + position, count);
    position += count;
}

void ByteStream::Write(const void* buffer, std::size_t count) {
    const char* from = static_cast<const char*>(buffer);
    // Bytes already there are overwritten, and the stream grows only by the part beyond its end.
    if (position + count > bytes.size())
        bytes.resize(position + count);
    std::memcpy(bytes.data() + position, from, count);
    position += count;
}

void ByteStream::Seek(std::size_t to) {
    // The end itself is refused too: with 4 bytes, 3 is the last position accepted.
    if (to >= bytes.size())
        throw new file_exception(file_exception::PastTheEnd, 0);
    position = to;
}
