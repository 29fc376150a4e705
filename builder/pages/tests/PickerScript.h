// Answers a picker that a page opens modally, the colour picker or the font dialog: once a shown
// window of this thread holds the picker's two controls, the script gets it and chooses; a picker
// left up is cancelled.
#pragma once

#include <windows.h>

#include <functional>

namespace pagestest {

class PickerScript {
public:
    // The colour picker, known by its list of system colours and its first palette cell.
    explicit PickerScript(std::function<void(HWND picker)> script);
    // The picker that holds both controls.
    PickerScript(int control, int otherControl, std::function<void(HWND picker)> script);
    ~PickerScript();
    PickerScript(const PickerScript&) = delete;
    PickerScript& operator=(const PickerScript&) = delete;

    bool Ran() const { return m_bRan; }

private:
    static BOOL CALLBACK FindPicker(HWND window, LPARAM found);
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    int m_controls[2];
    UINT_PTR m_timer;
    bool m_bRan = false;
};

} // namespace pagestest
