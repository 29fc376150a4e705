// A read-only stream over memory that stays valid for the stream's life: a resource loaded from
// the calling program, or bytes read before parsing. A stream over a file read a piece at a time
// derives from it and shows the next piece when a read goes past the bytes in memory.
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
        if (count > left() && !show_more(count))
            past_the_end();
        const char* at = current;
        current += count;
        return at;
    }
    std::size_t left() const { return size - static_cast<std::size_t>(current - start); }
    // The bytes that stand from the position on, once as many as count stand there where the data
    // holds them.
    std::size_t at_least(std::size_t count) {
        if (count > left())
            show_more(count);
        return left();
    }

protected:
    // Brings more of the data into memory until count bytes stand from the position on; false
    // when it has no more (memory given whole never has).
    virtual bool show_more(std::size_t count);
    // The stream goes on over other memory, from its first byte.
    void go_on_over(const char* data, std::size_t size);
    [[noreturn]] static void past_the_end();

private:
    const char* current;
    const char* start;
    std::size_t size;
};
