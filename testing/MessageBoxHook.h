// Answers the message boxes of the calling thread without a person: each box's caption and text
// are recorded and the box is closed with the button the test scripted, so no test blocks on a
// modal box. A WH_CBT hook on the thread that installs it.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace zvtest {

struct RecordedBox {
    std::string caption;
    std::string text;
    int answer; // the button id that closed the box (IDOK, IDYES, ...)
};

class MessageBoxHook {
public:
    // With echo, every box is also written to standard error ("BOX caption: text"), so a test in
    // a child process can match it.
    explicit MessageBoxHook(bool echo = false);
    ~MessageBoxHook();
    MessageBoxHook(const MessageBoxHook&) = delete;
    MessageBoxHook& operator=(const MessageBoxHook&) = delete;

    // Scripts the button for the next box; boxes without a scripted answer get the first of
    // OK, Yes, Abort, Retry, Ignore, No, Cancel that they have.
    void Answer(int button) { answers_.push_back(button); }
    const std::vector<RecordedBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

    // Called by the hook procedure for a box being activated.
    void Handle(void* box);

private:
    void* hook_;
    bool echo_;
    std::deque<int> answers_;
    std::vector<RecordedBox> boxes_;
};

} // namespace zvtest
