// A person's hands for the scripted design session: the mouse and the keyboard through the
// system's input queue (so the builder's own windows and loops take them as they take a user's),
// steps run inside the modal loops of the builder's wizards and dialogs, and pictures of the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace session {

// Lets the input and the posted messages through the builder's loop, for at least the time given.
// The input functions only queue their input: inside a modal loop the loop takes it before the
// next step runs, outside one the session settles.
void Settle(int milliseconds = 150);
// Settles until the condition holds, for the time given at most; the result is the condition's.
bool SettleUntil(const std::function<bool()>& condition, int milliseconds = 5000);

void MoveMouse(POINT screen);
// A click at a point of the window's client area, with the key given (Shift, Control) held.
void Click(HWND window, POINT client, WORD heldKey = 0);
// A click at the centre of a rectangle of the window's client area (a list or tree item, a tab).
void ClickCentre(HWND window, const RECT& client, WORD heldKey = 0);
// Presses at the centre of the source's rectangle, moves in steps to the centre of the target's and
// lets go there (client rectangles of the windows).
void Drag(HWND source, const RECT& sourceRect, HWND target, const RECT& targetRect);
// The same through the centres of several rectangles of the target: the first is reached in steps,
// each further one in a single move, as a quick hand moves, and the last is where it lets go.
void Drag(HWND source, const RECT& sourceRect, HWND target, const std::vector<RECT>& stops);
// A key pressed and let go, with the key given (Shift, Control) held.
void PressKey(WORD key, WORD heldKey = 0);
// A key pressed and let go with several keys held, pressed in their order (Control and Shift).
void PressKey(WORD key, std::initializer_list<WORD> heldKeys);
// Types the text into the window, which takes the focus first and whose text is selected, so that
// the typing replaces it.
void Type(HWND window, const std::string& text);

// The centre of a rectangle of the window's client area, in screen co-ordinates.
POINT ScreenCentre(HWND window, const RECT& client);

// Steps run from a timer inside whatever modal loop the builder is in, each once the window that
// the finder finds is up; a step that returns false is tried again at the next tick. A window
// left after the last step, or a script that took more than twenty seconds, is cancelled, so a
// failing session never hangs.
class ModalSteps {
public:
    using Finder = std::function<HWND()>;
    using Step = std::function<bool(HWND)>;

    ModalSteps(Finder finder, std::vector<Step> steps);
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    bool Finished() const { return m_next == m_steps.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunNext();

    Finder m_finder;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_ticks = 0;
    bool m_running = false;
    UINT_PTR m_timer;
};

// Types the text into the control that the function finds in the window, and goes on once the
// control shows it (typing again, a few times at most, when the keys went astray); a window
// without that control goes on at once.
ModalSteps::Step TypingStep(std::function<HWND(HWND)> control, std::string text);

// The visible top-level window of this thread with that caption, or null.
HWND FindCaption(const std::string& caption);
// The file dialog of that caption, given the path typed into its name and, from 1, the type
// chosen in its list of types, then closed with its default button.
std::vector<ModalSteps::Step> FileDialogSteps(const std::string& path, int typeIndex);

// The whole screen as a PNG file in the folder of the designer's pictures (build/pictures/builder), after
// the windows have settled unless the picture is taken inside a modal loop.
bool PhotographScreen(const std::string& name, bool settle = true);
// The folder of the designer's pictures, made when missing.
std::string PictureFolder();
// Removes the pictures of that prefix that an earlier run left.
void RemovePictures(const std::string& prefix);

} // namespace session
