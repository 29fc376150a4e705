// The CBT hook behind MessageBoxHook.
#include "MessageBoxHook.h"

#include <windows.h>

#include <cstdio>

namespace zvtest {
namespace {

thread_local MessageBoxHook* current = nullptr;
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr const char* kAnsweredProp = "ZvTestAnswered";

std::string WindowText(HWND window) {
    char buffer[4096] = "";
    if (window)
        GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

std::wstring WideWindowText(HWND window) {
    wchar_t buffer[4096] = L"";
    if (window)
        GetWindowTextW(window, buffer, 4096);
    return buffer;
}

// When a box closes, the system activates the next window in the z-order, which may be a box of
// another thread or process on the same desktop; the hook is told of that activation as well, so
// it answers only the boxes of its own thread.
bool IsMessageBox(HWND window) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return false;
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof cls);
    return std::string(cls) == "#32770" && GetDlgItem(window, kMessageBoxTextId) != nullptr;
}

int FirstButton(HWND box) {
    for (int id : {IDOK, IDYES, IDABORT, IDRETRY, IDIGNORE, IDNO, IDCANCEL})
        if (GetDlgItem(box, id))
            return id;
    return IDCANCEL;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wparam, LPARAM lparam) {
    HWND window = reinterpret_cast<HWND>(wparam);
    // A box can be activated more than once (another window took the focus); it is answered once.
    if (code == HCBT_ACTIVATE && current && IsMessageBox(window) && !GetPropA(window, kAnsweredProp)) {
        SetPropA(window, kAnsweredProp, window);
        current->Handle(window);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK TextProc(int code, WPARAM wparam, LPARAM lparam) {
    auto* call = reinterpret_cast<CWPRETSTRUCT*>(lparam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && current && IsMessageBox(call->hwnd))
        current->TextSet(call->hwnd);
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

} // namespace

MessageBoxHook::MessageBoxHook(bool echo)
    : hook_(SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId())),
      textHook_(SetWindowsHookExA(WH_CALLWNDPROCRET, TextProc, nullptr, GetCurrentThreadId())), echo_(echo) {
    current = this;
}

MessageBoxHook::~MessageBoxHook() {
    if (current == this)
        current = nullptr;
    UnhookWindowsHookEx(static_cast<HHOOK>(textHook_));
    UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
}

void MessageBoxHook::TextSet(void* handle) {
    HWND box = static_cast<HWND>(handle);
    // A handle may come again for a later box: the last one recorded is this one.
    for (std::size_t i = windows_.size(); i-- > 0;)
        if (windows_[i] == handle) {
            HWND text = GetDlgItem(box, kMessageBoxTextId);
            boxes_[i].text = WindowText(text);
            boxes_[i].wideText = WideWindowText(text);
            Echo(i);
            return;
        }
}

// Each box once, with its text when it has one by then.
void MessageBoxHook::Echo(std::size_t index) {
    if (!echo_ || echoed_[index] || boxes_[index].text.empty())
        return;
    echoed_[index] = true;
    std::fprintf(stderr, "BOX %s: %s\n", boxes_[index].caption.c_str(), boxes_[index].text.c_str());
    std::fflush(stderr);
}

std::vector<std::string> MessageBoxHook::Texts() const {
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes_)
        texts.push_back(box.text);
    return texts;
}

void MessageBoxHook::Handle(void* handle) {
    HWND box = static_cast<HWND>(handle);
    int answer = FirstButton(box);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    HWND text = GetDlgItem(box, kMessageBoxTextId);
    boxes_.push_back({WindowText(box), WindowText(text), answer, WideWindowText(box), WideWindowText(text)});
    windows_.push_back(handle);
    echoed_.push_back(false);
    Echo(boxes_.size() - 1);
    if (watch_)
        watch_();
    // Posted, not sent: the box's own loop takes it once the box is up.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
}

} // namespace zvtest
