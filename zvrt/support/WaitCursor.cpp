// The scoped wait cursor.
#include "WaitCursor.h"

// Shows the wait cursor while a WaitCursor lives, and its destructor puts back the cursor that the
// constructor replaced.
HCURSOR zvrt_wait_cursor() {
    static HCURSOR cursor = LoadCursorA(nullptr, IDC_WAIT);
    return cursor;
}

WaitCursor::WaitCursor() {
    HCURSOR current = GetCursor();
    if (current == zvrt_wait_cursor())
        return;
    // A flag of its own, since the previous cursor may be null and must be put back even then.
    remembered_ = true;
    previous_ = current;
    SetCursor(zvrt_wait_cursor());
}

WaitCursor::~WaitCursor() {
    if (remembered_)
        SetCursor(previous_);
}
