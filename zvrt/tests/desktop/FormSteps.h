// The user's steps on the customer's form that the desktop tests share: a field focused, keys
// typed, a control clicked, a box answered by a click on its button, and the form shown with the
// steps run from its loop, whatever they leave open closed and the form cancelled at the end.
#pragma once

#include "CustomerModel.h"
#include "InputQueue.h"
#include "ThreadWindows.h"
#include "UserHands.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace formsteps {

inline std::string TextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// A menu of the thread is being tracked or shows its pop-up.
inline bool InMenu() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0 ||
           hands::ThreadWindow("#32768", nullptr) != nullptr;
}

inline HWND ValidationBox() {
    return hands::ThreadWindow("#32770", "Validation Error");
}

// A step that lets the thread's loop run for that many ticks.
inline hands::Steps::Step Pause(int ticks) {
    return [ticks, waited = 0]() mutable { return ++waited > ticks; };
}

// The user clicks into a field, which is then the focused window of the active form.
inline hands::Steps::Step FocusField(int index, HWND& field) {
    return [index, &field] {
        field = Customer::Control(index);
        ::SetFocus(field);
        return GetForegroundWindow() == Customer::FormWindow() && GetFocus() == field;
    };
}

// The text a message box shows.
inline std::string BoxText(HWND box) {
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child;
         child = FindWindowExA(box, child, "Static", nullptr))
        if (std::string text = TextOf(child); !text.empty())
            return text;
    return "";
}

// A click on the button of a box of this thread, once the box shows; its text is kept, and the box
// itself when asked.
inline hands::Steps::Step AnswerBox(const char* caption, int button, std::vector<std::string>& texts,
                                    HWND* answered = nullptr) {
    return [caption, button, &texts, answered] {
        HWND box = hands::ThreadWindow("#32770", caption);
        HWND answer = box ? GetDlgItem(box, button) : nullptr;
        if (!answer || !IsWindowVisible(answer))
            return false;
        texts.push_back(BoxText(box));
        if (answered)
            *answered = box;
        RECT rect;
        GetWindowRect(answer, &rect);
        hands::Click(hands::Centre(rect));
        return true;
    };
}

// A click on a control of the form.
inline void ClickControl(int index) {
    RECT rect;
    GetWindowRect(Customer::Control(index), &rect);
    hands::Click(hands::Centre(rect));
}

inline hands::Steps::Step Typing(const char* text) {
    return [text] {
        zvtest::TypeKeys(text);
        return true;
    };
}

// Whatever the form left open is closed, and the form cancelled.
inline std::vector<hands::Steps::Step> CancelEverything() {
    return {[] {
                EndMenu();
                if (HWND box = ValidationBox())
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                return true;
            },
            [] {
                if (ValidationBox() || InMenu())
                    return false;
                PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
                return true;
            }};
}

// A last look at the form, after which the user cancels it.
inline hands::Steps::Step LastLook(std::function<void()> look) {
    return [look] {
        look();
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
        return true;
    };
}

// Shows the customer's form, the user's steps run from its loop, and tells which step did not
// finish in time (empty when all did); whatever they leave open is closed, the form cancelled. The
// display answers the result given.
inline std::string StuckStep(Customer& customer, const std::vector<std::string>& names,
                             std::vector<hands::Steps::Step> user, unsigned char result = 0) {
    std::unique_ptr<hands::Steps> steps;
    customer.script = [&] { steps = std::make_unique<hands::Steps>(std::move(user), CancelEverything()); };
    EXPECT_EQ(result, customer.Display());
    if (!steps)
        return "the form's first step";
    return steps->Finished() ? "" : names.at(std::min(steps->Stuck(), names.size() - 1));
}

} // namespace formsteps
