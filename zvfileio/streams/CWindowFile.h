// A read-only stream over a file read a piece at a time through a window: the binary reader parses
// it from memory as it does a file read whole. Positions count from the first byte the window
// holds.
#pragma once

#include "CResourceFile.h"

class file_window;

class CWindowFile : public CResourceFile {
public:
    // Reads on from the first byte the window holds.
    explicit CWindowFile(file_window& window);

    int IsEOF() override;

protected:
    bool show_more(std::size_t count) override;

private:
    file_window& window;
};
