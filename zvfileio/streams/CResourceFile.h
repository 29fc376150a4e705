// A read-only stream over memory that stays valid for the stream's life: a resource loaded from
// the calling program, or bytes read before parsing.
#pragma once

#include "CAbstrFile.h"

class CResourceFile : public CAbstrFile {
public:
    CResourceFile(const void* data, std::size_t size);

    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override; // does nothing
    void Seek(std::size_t position) override;
    int IsEOF() override;

private:
    const char* current;
    const char* start;
    std::size_t size;
};
