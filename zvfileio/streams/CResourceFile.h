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

    // The next count bytes, in place; fewer left raises as Read does.
    const char* take(std::size_t count) {
        if (count > left())
            past_the_end();
        const char* at = current;
        current += count;
        return at;
    }
    std::size_t left() const { return size - static_cast<std::size_t>(current - start); }

private:
    [[noreturn]] static void past_the_end();
    const char* current;
    const char* start;
    std::size_t size;
};
