// The wait cursor, kept by the application so that nested waits restore the right cursor.
#include "CWaitCursor.h"

#include "CWinApp.h"

namespace {
void Wait(int code) {
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(code);
}
} // namespace

CWaitCursor::CWaitCursor() {
    Wait(1);
}
CWaitCursor::~CWaitCursor() {
    Wait(-1);
}
void CWaitCursor::Restore() {
    Wait(0);
}
