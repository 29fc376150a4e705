// Answers the colour picker that a page opens modally: once the picker is up on this thread, the
// script gets its window and chooses; a picker left up is cancelled.
#pragma once

#include <windows.h>

#include <functional>

namespace pagestest {

class PickerScript {
public:
    explicit PickerScript(std::function<void(HWND picker)> script);
    ~PickerScript();
    PickerScript(const PickerScript&) = delete;
    PickerScript& operator=(const PickerScript&) = delete;

    bool Ran() const { return m_bRan; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_timer;
    bool m_bRan = false;
};

} // namespace pagestest
