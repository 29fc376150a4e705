// The scoped wait cursor of long operations; nested ones change nothing.
#pragma once

#include <windows.h>

class WaitCursor {
public:
    WaitCursor();
    virtual ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool remembered_ = false;
    HCURSOR previous_ = nullptr;
};

// The system's wait cursor, loaded once.
HCURSOR zvrt_wait_cursor();
