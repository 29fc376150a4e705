// A disk that fills while the store writes a file: the store's module takes its writes through a
// stand-in for the system's WriteFile while the object lives, which lets a number of bytes through
// and then fails every write, as a full disk does. Windows refuses such a write; Wine, on a file
// system that is full, writes what fits and reports the write as done.
#pragma once

#include <windows.h>

#include <cstddef>

class StoreWriteFailure {
public:
    enum class Kind { Refused, ShortWrite };

    StoreWriteFailure(std::size_t bytesThatFit, Kind kind);
    // Space is back: the store writes through the system again.
    ~StoreWriteFailure();
    StoreWriteFailure(const StoreWriteFailure&) = delete;
    StoreWriteFailure& operator=(const StoreWriteFailure&) = delete;

    // False when the store's import of WriteFile was not found.
    bool Installed() const { return slot_ != nullptr; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};
