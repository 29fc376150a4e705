// Drop targets over plain pop-up windows at given screen rectangles, which write what they are told
// into a shared log ("name enter x,y", "name over x,y", "name leave x,y", "name drop x,y").
#pragma once

#include "CDragData.h"
#include "CDropTarget.h"

#include <windows.h>

#include <string>
#include <vector>

namespace designertest {

using EventLog = std::vector<std::string>;

HWND CreatePopup(const RECT& screen);

class LoggingTarget : public CDropTarget {
public:
    LoggingTarget(const char* name, const RECT& screen, EventLog& log, bool priority = false,
                  bool accepts = true, bool highlight = false);
    ~LoggingTarget() override;

    HWND GetHwnd() const override { return m_window; }
    bool CanAccept(CDragData* payload) override;
    void DragEnter(int x, int y, CDragData* payload) override;
    void DragOver(int x, int y, CDragData* payload) override;
    void DragLeave(int x, int y, CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

    int asked = 0;
    bool acceptsPayload;
    // The window's static edge as seen at the last DragOver.
    bool edgeWhileOver = false;

private:
    void Log(const char* what, int x, int y);

    std::string m_name;
    HWND m_window;
    EventLog& m_log;
};

// A payload that counts its deletions.
class CountedDragData : public CDragData {
public:
    explicit CountedDragData(int& deletions) : CDragData(0), m_deletions(deletions) {}
    ~CountedDragData() override { ++m_deletions; }

private:
    int& m_deletions;
};

} // namespace designertest
