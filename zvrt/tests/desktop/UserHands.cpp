// Clicks, keys and timed steps of the forms' desktop tests.
#include "UserHands.h"

#include "InputQueue.h"
#include "ThreadWindows.h"

#include <string>
#include <utility>

namespace hands {
namespace {

// A step is tried every 50 ms, so 160 ticks leave about 8 seconds for the whole list, not for one
// step.
constexpr UINT kTickMilliseconds = 50;
constexpr int kTicksBeforeRescue = 160;

// The timer has no window and its callback gets no object, so Tick finds the steps here. One Steps
// can therefore be live at a time.
Steps* current = nullptr;

} // namespace

void Click(POINT screen) {
    zvtest::SendMouse(0, screen);
    zvtest::SendMouse(MOUSEEVENTF_LEFTDOWN, screen);
    zvtest::SendMouse(MOUSEEVENTF_LEFTUP, screen);
}

POINT Centre(const RECT& screen) {
    return {(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
}

HWND ThreadWindow(const char* windowClass, const char* caption) {
    return zvtest::FindThreadWindow([windowClass, caption](HWND window) {
        char name[64] = "", text[128] = "";
        GetClassNameA(window, name, sizeof name);
        GetWindowTextA(window, text, sizeof text);
        return IsWindowVisible(window) && std::string(name) == windowClass &&
               (!caption || std::string(text) == caption);
    });
}

Steps::Steps(std::vector<Step> steps, std::vector<Step> rescue)
    : steps_(std::move(steps)), rescue_(std::move(rescue)) {
    current = this;
    timer_ = SetTimer(nullptr, 0, kTickMilliseconds, Tick);
}

Steps::~Steps() {
    KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK Steps::Tick(HWND, UINT, UINT_PTR, DWORD) {
    // A step may open a menu or box whose own loop keeps the timer ticking; running_ stops that
    // step from being entered again.
    if (current && !current->running_)
        current->RunNext();
}

void Steps::RunNext() {
    if (next_ == steps_.size())
        return;
    // This switch happens once: rescued_ ends the count, so the rescue steps have no time limit,
    // and stuck_ keeps the index that next_ loses.
    if (!rescued_ && ++ticks_ > kTicksBeforeRescue) {
        stuck_ = next_;
        rescued_ = true;
        steps_ = std::move(rescue_);
        next_ = 0;
    }
    running_ = true;
    if (next_ < steps_.size() && steps_[next_]())
        ++next_;
    running_ = false;
}

} // namespace hands
