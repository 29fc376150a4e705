// Answers the message boxes of the calling thread without a person: each box's caption and text
// are recorded and the box is closed with the button the test scripted, so no test blocks on a
// modal box. A WH_CBT hook on the thread that installs it answers the box when it is activated; a
// task-modal box can be activated before it has set its text, so a second hook reads the text
// again once the box has handled WM_INITDIALOG.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zvtest {

struct RecordedBox {
    std::string caption;
    std::string text;
    int answer; // the button id that closed the box (IDOK, IDYES, ...)
    // The same as the system shows them, read back as UTF-16: a text the code page cannot hold
    // reads whole only so.
    std::wstring wideCaption = {};
    std::wstring wideText = {};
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
    // Runs at each box while it is up, so a test can see what the user sees behind it.
    void WatchEachBox(std::function<void()> watch) { watch_ = std::move(watch); }
    std::vector<std::string> Texts() const;
    // Forgets the recorded boxes together with their windows, so a later box's text goes to it.
    void Clear() {
        boxes_.clear();
        windows_.clear();
        echoed_.clear();
    }

    // Called by the hook procedures for a box being activated and for a box that set its text.
    void Handle(void* box);
    void TextSet(void* box);

private:
    void Echo(std::size_t index);

    void* hook_;
    void* textHook_;
    bool echo_;
    std::vector<void*> windows_; // of the recorded boxes
    std::vector<bool> echoed_;
    std::deque<int> answers_;
    std::function<void()> watch_;
    std::vector<RecordedBox> boxes_;
};

} // namespace zvtest
