// The byte stream through which the store reads and writes everything binary. The builder derives
// its own memory stream from this very declaration and hands it to zvf_write_prop and
// zvf_read_prop, so the virtual operations keep their order and the scratch buffer stays the
// object's second word.
#pragma once

#include <cstddef>

class CAbstrFile {
public:
    CAbstrFile();
    virtual ~CAbstrFile();
    CAbstrFile(const CAbstrFile&) = delete;
    CAbstrFile& operator=(const CAbstrFile&) = delete;

    // Reads exactly count bytes or raises file_exception.
    virtual void Read(void* buffer, std::size_t count) = 0;
    // Writes count bytes or raises file_exception.
    virtual void Write(const void* buffer, std::size_t count) = 0;
    // Moves to an absolute byte position.
    virtual void Seek(std::size_t position) = 0;
    // Non-zero once the position has reached the end of the data.
    virtual int IsEOF() = 0;

    // Numbers are little-endian, as the machine lays them out.
    int ReadInt();
    void WriteInt(int value);
    char ReadByte();
    void WriteByte(int value);
    int ReadBool(); // the byte, sign-extended
    void WriteBool(int value);
    double ReadDouble();
    void WriteDouble(double value);
    // A 32-bit length, then that many bytes; a negative length stands for null. The text lives in
    // the stream's scratch buffer until the next ReadString. Long texts grow the buffer as their
    // bytes arrive, so a length that the data cannot hold fails before much is allocated.
    const char* ReadString();
    void WriteString(const char* text);

protected:
    char* buffer;

private:
    template <class T> T ReadValue();
    void ReserveScratch(std::size_t size);
    std::size_t buffer_size;
};
