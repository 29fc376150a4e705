// A user's hands for the forms' desktop tests: clicks and keys through the system's input queue,
// so that the menus, boxes and captions of the forms take them as they take a person's, and steps
// run from a timer inside whatever loop the form's thread is in (the form's own, a menu's, a box's).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace hands {

void Click(POINT screen);
POINT Centre(const RECT& screen);

// The visible top-level window of this thread with that window class and caption, or null.
HWND ThreadWindow(const char* windowClass, const char* caption);

// Steps run one after another, each from a timer tick until it answers true. When the steps take
// longer than a few seconds the rest are dropped and the rescue steps run instead, so that a test
// whose form does not answer ends all the same.
class Steps {
public:
    using Step = std::function<bool()>;

    Steps(std::vector<Step> steps, std::vector<Step> rescue);
    ~Steps();
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // Every step ran in time.
    bool Finished() const { return !rescued_ && next_ == steps_.size(); }
    // The step that did not finish in time, or that was still waiting, from 0.
    size_t Stuck() const { return rescued_ ? stuck_ : next_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunNext();

    std::vector<Step> steps_;
    std::vector<Step> rescue_;
    size_t next_ = 0;
    int ticks_ = 0;
    size_t stuck_ = 0;
    bool rescued_ = false;
    bool running_ = false;
    UINT_PTR timer_ = 0;
};

} // namespace hands
