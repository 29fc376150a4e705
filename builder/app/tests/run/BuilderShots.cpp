// Drives a running builder for tools/run's screenshots: waits for its main frame, answers the
// tip of the day and any box (recording their texts), and between the pictures maximizes the
// forms list of the open project. Each point is told by a file "NAME.ready" in the folder given,
// and the script answers with "NAME.done" once it took its picture; "finished" ends the run.
// Usage: builder_shots FOLDER
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string g_folder;

std::string FileIn(const std::string& name) {
    return g_folder + "\\" + name;
}

void Touch(const std::string& name) {
    std::ofstream(FileIn(name)) << name << "\n";
}

void Log(const std::string& line) {
    std::ofstream(FileIn("shots.log"), std::ios::app) << line << "\n";
}

std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

HWND FindBuilder() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            if (IsWindowVisible(window) && TextOf(window).rfind("Zorvel Builder", 0) == 0) {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Waits for what the predicate finds, up to seconds; null when it never came.
template <typename Find> HWND WaitFor(Find find, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (HWND window = find())
            return window;
        Sleep(100);
    }
    return nullptr;
}

bool WaitForFile(const std::string& name) {
    for (int i = 0; i < 600; ++i) {
        if (GetFileAttributesA(FileIn(name).c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        Sleep(100);
    }
    return false;
}

// Closes the builder's dialogs and boxes with their default button, recording their texts.
void AnswerDialogs(HWND frame) {
    const DWORD thread = GetWindowThreadProcessId(frame, nullptr);
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM) -> BOOL {
            char cls[64] = "";
            GetClassNameA(window, cls, sizeof cls);
            if (std::string(cls) != "#32770" || !IsWindowVisible(window))
                return TRUE;
            std::string text = TextOf(window);
            if (HWND message = GetDlgItem(window, 0xFFFF))
                text += ": " + TextOf(message);
            Log("BOX " + text);
            PostMessageA(window, WM_COMMAND, IDOK, 0);
            return TRUE;
        },
        0);
}

HWND FirstChildFrame(HWND frame) {
    HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    return client ? GetWindow(client, GW_CHILD) : nullptr;
}

// Lets the splash window go and the tip of the day come, then answers what came up.
void SettleAfterStart(HWND frame) {
    for (int i = 0; i < 50; ++i) {
        AnswerDialogs(frame);
        Sleep(100);
    }
}

bool Point(const std::string& name) {
    Touch(name + ".ready");
    return WaitForFile(name + ".done");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    g_folder = argv[1];
    HWND frame = WaitFor(FindBuilder, 60);
    if (!frame) {
        Log("The builder's main frame did not come up");
        return 1;
    }
    SettleAfterStart(frame);
    HWND child = WaitFor([frame] { return FirstChildFrame(frame); }, 10);
    if (!child)
        Log("No project is open in the builder");
    if (!Point("frame"))
        return 1;
    if (child) {
        SendMessageA(GetParent(child), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
        Sleep(500);
        if (!Point("forms"))
            return 1;
    }
    PostMessageA(frame, WM_CLOSE, 0, 0);
    Sleep(1000);
    AnswerDialogs(frame);
    Touch("finished");
    return 0;
}
