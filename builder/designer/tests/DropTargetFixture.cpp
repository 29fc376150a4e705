/*
 * Gives drag-and-drop tests real windows to drag over and a record of the calls they receive. Each
 * target creates its pop-up in the constructor, destroys it with itself, and answers acceptance
 * from a public flag that a test can change between drags. The log belongs to the caller and is
 * held by reference, so it must outlive the targets; sharing one log shows the order of calls
 * across several targets.
 */
#include "DropTargetFixture.h"

#include <cstdio>

namespace designertest {

HWND CreatePopup(const RECT& screen) {
    return ::CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "", WS_POPUP | WS_VISIBLE, screen.left, screen.top,
                             screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr,
                             ::GetModuleHandleA(nullptr), nullptr);
}

LoggingTarget::LoggingTarget(const char* name, const RECT& screen, EventLog& log, bool priority, bool accepts,
                             bool highlight)
    : CDropTarget(priority, highlight), acceptsPayload(accepts), m_name(name), m_window(CreatePopup(screen)),
      m_log(log) {}

LoggingTarget::~LoggingTarget() {
    ::DestroyWindow(m_window);
}

bool LoggingTarget::CanAccept(CDragData*) {
    ++asked;
    return acceptsPayload;
}

void LoggingTarget::DragEnter(int x, int y, CDragData*) {
    Log("enter", x, y);
}

void LoggingTarget::DragOver(int x, int y, CDragData*) {
    // Read during the call, so a test can check afterwards an edge that was present only in
    // mid-drag.
    edgeWhileOver = (::GetWindowLongPtrA(m_window, GWL_EXSTYLE) & WS_EX_STATICEDGE) != 0;
    Log("over", x, y);
}

void LoggingTarget::DragLeave(int x, int y, CDragData*) {
    Log("leave", x, y);
}

int LoggingTarget::Drop(int x, int y, CDragData*) {
    Log("drop", x, y);
    return 1;
}

void LoggingTarget::Log(const char* what, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "%s %s %d,%d", m_name.c_str(), what, x, y);
    m_log.push_back(line);
}

} // namespace designertest
