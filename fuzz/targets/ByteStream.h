// A growable byte stream in plain memory, into which the targets write what they read, and from
// which they read it again.
#pragma once

#include "zvfileio/streams/CAbstrFile.h"

#include <vector>

class ByteStream : public CAbstrFile {
public:
    ByteStream() = default;
    explicit ByteStream(std::vector<char> bytes) : bytes(std::move(bytes)) {}

    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    void Seek(std::size_t position) override;
    int IsEOF() override { return position >= bytes.size(); }

    const std::vector<char>& Bytes() const { return bytes; }

private:
    std::vector<char> bytes;
    std::size_t position = 0;
};
