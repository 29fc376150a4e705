// Drives a running builder for tools/run's screenshots: waits for its main frame, answers the
// tip of the day and any box (recording their texts), picks the sample's class in the project
// bar's class view, and between the pictures maximizes the forms list of the open project, then
// opens its first form and selects three of its widgets. Each point is told by a file
// "NAME.ready" in the folder given, and the script answers with "NAME.done" once it took its
// picture; "finished" ends the run.
// Usage: builder_shots FOLDER
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <initializer_list>
#include <fstream>
#include <string>

namespace {

std::string g_folder;
// The project bar's class view and the sample's class whose forms the pictures show.
constexpr int kClassViewId = 1011;
const char kSampleClass[] = "CUSTOMER";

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

// The project bar's class view: the tree with the class view's control id inside the frame.
HWND FindClassView(HWND frame) {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumChildWindows(
        frame,
        [](HWND window, LPARAM result) -> BOOL {
            char cls[64] = "";
            GetClassNameA(window, cls, sizeof cls);
            if (GetDlgCtrlID(window) != kClassViewId || std::string(cls) != WC_TREEVIEWA)
                return TRUE;
            reinterpret_cast<Search*>(result)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of an item of a tree in the builder's process, read through a buffer there.
std::string RemoteItemText(HWND tree, HTREEITEM item) {
    DWORD process = 0;
    GetWindowThreadProcessId(tree, &process);
    HANDLE builder = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!builder)
        return "";
    constexpr SIZE_T kTextRoom = 256;
    auto* remote = static_cast<char*>(
        VirtualAllocEx(builder, nullptr, sizeof(TVITEMA) + kTextRoom, MEM_COMMIT, PAGE_READWRITE));
    char text[kTextRoom] = "";
    TVITEMA request{};
    request.mask = TVIF_TEXT;
    request.hItem = item;
    request.pszText = remote + sizeof(TVITEMA);
    request.cchTextMax = static_cast<int>(kTextRoom);
    if (remote && WriteProcessMemory(builder, remote, &request, sizeof request, nullptr) &&
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(builder, remote + sizeof(TVITEMA), text, kTextRoom - 1, nullptr);
    if (remote)
        VirtualFreeEx(builder, remote, 0, MEM_RELEASE);
    CloseHandle(builder);
    return text;
}

// Opens the first cluster of the class view and selects the sample's class in it, as a user
// does, so that the forms list shows the class's forms.
void SelectSampleClass(HWND frame) {
    HWND view = FindClassView(frame);
    if (!view) {
        Log("The project bar has no class view");
        return;
    }
    const LPARAM root = SendMessageA(view, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    SendMessageA(view, TVM_SELECTITEM, TVGN_CARET, root);
    SendMessageA(view, WM_KEYDOWN, VK_ADD, 0);
    for (LPARAM item = SendMessageA(view, TVM_GETNEXTITEM, TVGN_CHILD, root); item;
         item = SendMessageA(view, TVM_GETNEXTITEM, TVGN_NEXT, item)) {
        if (RemoteItemText(view, reinterpret_cast<HTREEITEM>(item)) == kSampleClass) {
            SendMessageA(view, TVM_SELECTITEM, TVGN_CARET, item);
            Sleep(300);
            return;
        }
    }
    Log(std::string("The class view has no class ") + kSampleClass);
}

// Opens the first form of the forms list in its editor window with the keyboard, as a user does.
HWND OpenFirstForm(HWND frame, HWND child) {
    HWND list = FindWindowExA(child, nullptr, "SysListView32", nullptr);
    if (!list)
        return nullptr;
    for (WPARAM key : {VK_HOME, VK_RETURN}) {
        PostMessageA(list, WM_KEYDOWN, key, 1);
        PostMessageA(list, WM_KEYUP, key, 0xC0000001);
        Sleep(300);
    }
    HWND client = GetParent(child);
    return WaitFor(
        [client] {
            HWND active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
            return active && FindWindowExA(active, nullptr, "ZvFormPanel", nullptr) ? active : nullptr;
        },
        10);
}

// Clicks the widgets at the points of the design surface, each after the first with Shift held.
void SelectWidgets(HWND surface, std::initializer_list<POINT> points) {
    WPARAM flags = MK_LBUTTON;
    for (POINT point : points) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        PostMessageA(surface, WM_LBUTTONDOWN, flags, at);
        PostMessageA(surface, WM_LBUTTONUP, flags & MK_SHIFT, at);
        Sleep(300);
        flags = MK_LBUTTON | MK_SHIFT;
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
    SelectSampleClass(frame);
    if (!Point("frame"))
        return 1;
    if (child) {
        SendMessageA(GetParent(child), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
        Sleep(500);
        if (!Point("forms"))
            return 1;
        SendMessageA(GetParent(child), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
        HWND editor = OpenFirstForm(frame, child);
        if (!editor)
            Log("The first form did not open in its editor window");
        else
            SelectWidgets(FindWindowExA(editor, nullptr, "ZvFormPanel", nullptr),
                          {{110, 15}, {110, 45}, {110, 75}});
        Sleep(500);
        if (!Point("editor"))
            return 1;
    }
    PostMessageA(frame, WM_CLOSE, 0, 0);
    Sleep(1000);
    AnswerDialogs(frame);
    Touch("finished");
    return 0;
}
