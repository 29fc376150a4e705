// The session's mouse, keyboard, modal steps and pictures.
#include "SessionInput.h"

#include "BuilderInstallation.h"
#include "Framework.h"
#include "InputQueue.h"
#include "WindowPicture.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace session {
namespace {

constexpr UINT kTickMilliseconds = 50;
constexpr int kTicksBeforeCancel = 400;
constexpr int kDragSteps = 12;
constexpr int kTypingTries = 5;
constexpr int kUncoverTries = 40;
// The file dialogs' name field (a combo box in the explorer style, an edit in the old one), their
// list of types, and the default button.
constexpr int kFileNameCombo = 0x47c;
constexpr int kFileNameEdit = 0x480;
constexpr int kFileTypes = 0x470;

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

ModalSteps* g_current = nullptr;

// Other programs on the display, and the builder's own windows (the frame stays in front, its
// floating sheet and tool bar may lie behind it), may cover the window at any time: the input is
// only sent once the point shows that window or one of its children, so that it never goes to
// another.
void Uncover(HWND window, POINT screen) {
    HWND root = ::GetAncestor(window, GA_ROOT);
    for (int tries = 0; tries < kUncoverTries; ++tries) {
        HWND shown = ::WindowFromPoint(screen);
        if (shown && (shown == window || ::IsChild(window, shown)))
            return;
        ::SetWindowPos(root, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::Sleep(50);
    }
}

} // namespace

void Settle(int milliseconds) {
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(milliseconds);
    MSG message;
    do {
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            CWinApp* app = AfxGetApp();
            if (!app || !app->PreTranslateMessage(&message)) {
                ::TranslateMessage(&message);
                ::DispatchMessageA(&message);
            }
        }
        if (CWinApp* app = AfxGetApp())
            for (LONG count = 0; app->OnIdle(count); ++count) {
            }
        ::Sleep(10);
    } while (static_cast<LONG>(::GetTickCount() - end) < 0);
}

bool SettleUntil(const std::function<bool()>& condition, int milliseconds) {
    for (int waited = 0; !condition(); waited += 50) {
        if (waited >= milliseconds)
            return false;
        Settle(50);
    }
    return true;
}

void MoveMouse(POINT screen) {
    zvtest::SendMouse(0, screen);
}

void Click(HWND window, POINT client, WORD heldKey) {
    POINT screen = client;
    ::ClientToScreen(window, &screen);
    Uncover(window, screen);
    if (heldKey)
        zvtest::SendKey(heldKey, false);
    zvtest::SendMouse(0, screen);
    zvtest::SendMouse(MOUSEEVENTF_LEFTDOWN, screen);
    zvtest::SendMouse(MOUSEEVENTF_LEFTUP, screen);
    if (heldKey)
        zvtest::SendKey(heldKey, true);
}

namespace {

// The drag's input goes out from a timer, one move a tick, since the drag runs a loop of its own
// from the first moves on, and the session waits outside it. The first stop is reached in steps,
// each further one in a single move.
struct DragMoves {
    std::vector<POINT> points; // where the press is, then each stop; the last is the release's
    int step = 0;
    int Steps() const { return kDragSteps + static_cast<int>(points.size()) - 2; }
};
DragMoves* g_drag = nullptr;

void CALLBACK DragTick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_drag || g_drag->step > g_drag->Steps())
        return;
    DragMoves& drag = *g_drag;
    const int step = drag.step + 1;
    if (drag.step == drag.Steps()) {
        zvtest::SendMouse(MOUSEEVENTF_LEFTUP, drag.points.back());
    } else if (step <= kDragSteps) {
        const POINT from = drag.points[0], to = drag.points[1];
        zvtest::SendMouse(
            0, {from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps});
    } else {
        zvtest::SendMouse(0, drag.points[step - kDragSteps + 1]);
    }
    ++drag.step;
}

} // namespace

void Drag(HWND source, const RECT& sourceRect, HWND target, const RECT& targetRect) {
    Drag(source, sourceRect, target, std::vector<RECT>{targetRect});
}

void Drag(HWND source, const RECT& sourceRect, HWND target, const std::vector<RECT>& stops) {
    DragMoves drag{{ScreenCentre(source, sourceRect)}};
    Uncover(source, drag.points.front());
    for (const RECT& stop : stops) {
        drag.points.push_back(ScreenCentre(target, stop));
        Uncover(target, drag.points.back());
    }
    g_drag = &drag;
    zvtest::SendMouse(0, drag.points.front());
    zvtest::SendMouse(MOUSEEVENTF_LEFTDOWN, drag.points.front());
    const UINT_PTR timer = ::SetTimer(nullptr, 0, kTickMilliseconds, &DragTick);
    SettleUntil([&drag] { return drag.step > drag.Steps(); });
    Settle();
    ::KillTimer(nullptr, timer);
    g_drag = nullptr;
}

void PressKey(WORD key, WORD heldKey) {
    if (heldKey)
        PressKey(key, {heldKey});
    else
        PressKey(key, std::initializer_list<WORD>{});
}

void PressKey(WORD key, std::initializer_list<WORD> heldKeys) {
    for (WORD held : heldKeys)
        zvtest::SendKey(held, false);
    zvtest::PressKey(key);
    for (auto held = std::rbegin(heldKeys); held != std::rend(heldKeys); ++held)
        zvtest::SendKey(*held, true);
}

void Type(HWND window, const std::string& text) {
    // Keys go to the foreground window, which another program on the display may have taken.
    ::SetForegroundWindow(::GetAncestor(window, GA_ROOT));
    ::SetFocus(window);
    ::SendMessageA(window, EM_SETSEL, 0, -1);
    zvtest::TypeKeys(text.c_str());
}

ModalSteps::Step TypingStep(std::function<HWND(HWND)> control, std::string text) {
    auto tries = std::make_shared<int>(0);
    return [control, text, tries](HWND window) {
        HWND target = control(window);
        if (!target)
            return true;
        char shown[256] = "";
        ::GetWindowTextA(target, shown, sizeof shown);
        if ((*tries > 0 && text == shown) || *tries >= kTypingTries)
            return true;
        ++*tries;
        Type(target, text);
        return false;
    };
}

void ClickCentre(HWND window, const RECT& client, WORD heldKey) {
    Click(window, Centre(client), heldKey);
}

POINT ScreenCentre(HWND window, const RECT& client) {
    POINT centre = Centre(client);
    ::ClientToScreen(window, &centre);
    return centre;
}

ModalSteps::ModalSteps(Finder finder, std::vector<Step> steps)
    : m_finder(std::move(finder)), m_steps(std::move(steps)),
      m_timer(::SetTimer(nullptr, 0, kTickMilliseconds, &ModalSteps::Tick)) {
    g_current = this;
}

ModalSteps::~ModalSteps() {
    ::KillTimer(nullptr, m_timer);
    if (g_current == this)
        g_current = nullptr;
}

void CALLBACK ModalSteps::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_current && !g_current->m_running)
        g_current->RunNext();
}

void ModalSteps::RunNext() {
    HWND window = m_finder();
    if (!window)
        return;
    if (++m_ticks >= kTicksBeforeCancel || m_next >= m_steps.size()) {
        ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    m_running = true;
    if (m_steps[m_next](window))
        ++m_next;
    m_running = false;
}

HWND FindCaption(const std::string& caption) {
    struct Search {
        const std::string* caption;
        HWND found;
    } search{&caption, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            char text[256] = "";
            ::GetWindowTextA(window, text, sizeof text);
            if (!::IsWindowVisible(window) || *wanted->caption != text)
                return TRUE;
            wanted->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<ModalSteps::Step> FileDialogSteps(const std::string& path, int typeIndex) {
    return {[typeIndex](HWND dialog) {
                // The type is chosen with the arrow keys in the list, as the dialog takes a choice.
                HWND types = ::GetDlgItem(dialog, kFileTypes);
                if (!types || ::SendMessageA(types, CB_GETCOUNT, 0, 0) < typeIndex)
                    return false;
                ::SetFocus(types);
                const int moves = typeIndex - 1 - static_cast<int>(::SendMessageA(types, CB_GETCURSEL, 0, 0));
                for (int i = 0; i < std::abs(moves); ++i)
                    PressKey(moves > 0 ? VK_DOWN : VK_UP);
                return true;
            },
            [path](HWND dialog) {
                HWND name = ::GetDlgItem(dialog, kFileNameCombo);
                if (!name)
                    name = ::GetDlgItem(dialog, kFileNameEdit);
                ::SetWindowTextA(name, path.c_str());
                ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
                return true;
            }};
}

std::string PictureFolder() {
    return zvtest::PictureFolder("builder");
}

bool PhotographScreen(const std::string& name, bool settle) {
    if (settle)
        Settle(300);
    return zvtest::SaveWindowPicture(::GetDesktopWindow(), PictureFolder() + "\\" + name);
}

void RemovePictures(const std::string& prefix) {
    WIN32_FIND_DATAA found;
    const std::string folder = PictureFolder();
    HANDLE search = ::FindFirstFileA((folder + "\\" + prefix + "*.png").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
        ::DeleteFileA((folder + "\\" + found.cFileName).c_str());
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

} // namespace session
