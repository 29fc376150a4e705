// Showing a form of 200 widgets through zvrt30 beside the floor of the platform: a plain program
// that makes the same controls directly with CreateWindowExA under the same system. Each side runs
// in a process of its own and shows its form twice, cold (the first display of the process) and
// warm, and the two processes run one after the other in several rounds; the bench prints, from
// the call, when the first and the last window were made, when the form was shown and when its
// first frame was painted, and the ratio of each side to the floor, each the median of the rounds.
//   display_bench                       runs both sides and prints the table
//   display_bench --side floor|zvrt FILE OUT   one side, its figures written to OUT
#include "BenchSupport.h"
#include "FakeHost.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvrt/zvrt30.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidgets = 200;
constexpr int kColumns = 8;
constexpr int kDisplays = 2; // cold, then warm
constexpr int kWarmRuns = 5; // the warm figure is the best of these
constexpr int kRounds = 5;   // pairs of processes, floor then run time

// The kinds of widget on the form, each with the control a plain program makes for it.
struct Kind {
    int widget;
    const char* windowClass;
    DWORD style;
    const char* field; // the field it shows, of this signature; null for none
    const char* signature;
};
const Kind kKinds[] = {
    {zvkind::Label, "STATIC", SS_LEFT, nullptr, nullptr},
    {zvkind::EditStr, "EDIT", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "name", "Ljava/lang/String;"},
    {zvkind::Button, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, nullptr, nullptr},
    {zvkind::EditInt, "EDIT", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "count", "I"},
    {zvkind::Checkbox, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "flag", "Z"},
    {zvkind::Combobox, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "items",
     "[Ljava/lang/String;"},
    {zvkind::Listbox, "LISTBOX", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, "items",
     "[Ljava/lang/String;"},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

RECT PlaceOf(int index) {
    int x = 8 + index % kColumns * 120, y = 8 + index / kColumns * 28;
    return {x, y, x + 112, y + 24};
}

// Milliseconds since the display was asked for, at each point that the hooks see.
struct Phases {
    double first_window = 0, last_window = 0, shown = 0, painted = 0, returned = 0;
};

using Clock = std::chrono::steady_clock;
Clock::time_point started;
Phases phases;
HWND form_window = nullptr;
bool painted = false;

double Now() {
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// Timers come after every pending paint, so this one fires once the first frame is painted.
void CALLBACK AfterPaint(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (painted)
        return;
    painted = true;
    phases.painted = Now();
    PostMessageA(form_window, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK WatchWindows(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        if (!phases.first_window)
            phases.first_window = Now();
        phases.last_window = Now();
        auto* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam);
        if (!form_window && !(create->lpcs->style & WS_CHILD))
            form_window = reinterpret_cast<HWND>(wParam);
    } else if (code == HCBT_ACTIVATE && reinterpret_cast<HWND>(wParam) == form_window && !phases.shown) {
        phases.shown = Now();
        SetTimer(nullptr, 0, 0, AfterPaint);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// One display: from the call until it returned, with the phases the hooks saw.
Phases Timed(void (*display)()) {
    phases = Phases();
    form_window = nullptr;
    painted = false;
    HHOOK hook = SetWindowsHookExA(WH_CBT, WatchWindows, nullptr, GetCurrentThreadId());
    started = Clock::now();
    display();
    phases.returned = Now();
    UnhookWindowsHookEx(hook);
    return phases;
}

// The floor: the same controls made directly, with the font set and one item in each list.
void ShowFloor() {
    LOGFONTA description{};
    description.lfHeight = -11;
    std::strcpy(description.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&description);
    HWND form = CreateWindowExA(WS_EX_DLGMODALFRAME, bench::FloorWindowClass(), "Floor",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU, 40, 40, 1000, 760, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    for (int index = 0; index < kWidgets; ++index) {
        const Kind& kind = kKinds[index % kKindCount];
        RECT place = PlaceOf(index);
        int height = kind.widget == zvkind::Combobox ? 120 : place.bottom - place.top;
        HWND control = CreateWindowExA(0, kind.windowClass, "Caption", WS_CHILD | WS_VISIBLE | kind.style,
                                       place.left, place.top, place.right - place.left, height, form,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + index)),
                                       GetModuleHandleA(nullptr), nullptr);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (kind.widget == zvkind::Combobox)
            SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
        else if (kind.widget == zvkind::Listbox)
            SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    }
    ShowWindow(form, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteObject(font);
}

// The same form written for zvrt30 with the fixture builder: every widget bound to a field of the
// object, as a form of a program is.
void WriteForm(const std::string& path) {
    zvtest::ResourceFixture fixture(0xCAFE, "C:\\Projects\\Display");
    zvtest::Widget form = fixture.AddForm("BENCH", 1, "Display", {40, 40, 1000, 760});
    for (int index = 0; index < kWidgets; ++index) {
        const Kind& kind = kKinds[index % kKindCount];
        RECT place = PlaceOf(index);
        zvtest::Widget widget =
            form.Add(kind.widget, {place.left, place.top, place.right - place.left, place.bottom - place.top},
                     "Caption");
        if (kind.field)
            widget.Bind({zvtest::Attribute("BENCH", kind.field, kind.signature)});
    }
    fixture.SaveAs(path);
}

zvhost::FakeHost* host = nullptr;
jobject object = nullptr;

void ShowThroughRunTime() {
    char className[] = "BENCH";
    zvrt_display_form(object, className, 1);
}

void MakeHost(const std::string& file) {
    using namespace zvhost;
    host = new FakeHost(HostKind::Java);
    host->DefineClass("bk/zvlocal/DisplayManager").AddStaticField("curObject", "Ljava/lang/Object;");
    host->DefineClass("BENCH")
        .AddField("name", "Ljava/lang/String;")
        .AddField("count", "I")
        .AddField("flag", "Z")
        .AddField("items", "[Ljava/lang/String;")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I");
    object = host->NewObject("BENCH");
    host->SetFieldValue(object, "name", MakeRef(host->NewString("text")));
    host->SetFieldValue(object, "items",
                        MakeRef(host->NewArray("Ljava/lang/String;", {MakeRef(host->NewString("one"))})));
    Java_bk_zvlocal_DisplayManager_init(host->Env(), host->ClassHandle("bk/zvlocal/DisplayManager"));
    zvrt_add_res_file(file.c_str());
}

// One side: a cold display, then the best of the warm ones, by the time to the painted frame.
int RunSide(const char* side, const std::string& file, const std::string& out) {
    bool floor = std::strcmp(side, "floor") == 0;
    if (!floor)
        MakeHost(file);
    void (*display)() = floor ? ShowFloor : ShowThroughRunTime;
    Phases cold = Timed(display);
    Phases warm = Timed(display);
    for (int run = 1; run < kWarmRuns; ++run) {
        Phases next = Timed(display);
        if (next.painted < warm.painted)
            warm = next;
    }
    std::size_t calls = 0;
    if (host) {
        host->ClearLog();
        Timed(display);
        calls = host->Log().size();
    }
    FILE* result = std::fopen(out.c_str(), "w");
    if (!result)
        return 1;
    for (const Phases& p : {cold, warm})
        std::fprintf(result, "%f %f %f %f %f\n", p.first_window, p.last_window, p.shown, p.painted,
                     p.returned);
    std::fprintf(result, "%zu\n", calls);
    return std::fclose(result) == 0 && cold.painted > 0 && warm.painted > 0 ? 0 : 1;
}

bool RunChild(const char* side, const std::string& file, const std::string& out) {
    return bench::RunSelf("--side " + std::string(side) + " " + bench::Quoted(file) + " " +
                          bench::Quoted(out));
}

bool ReadSide(const std::string& out, Phases (&displays)[kDisplays], std::size_t& calls) {
    FILE* result = std::fopen(out.c_str(), "r");
    if (!result)
        return false;
    bool read = true;
    for (Phases& p : displays)
        read = read && std::fscanf(result, "%lf %lf %lf %lf %lf", &p.first_window, &p.last_window, &p.shown,
                                   &p.painted, &p.returned) == 5;
    read = read && std::fscanf(result, "%zu", &calls) == 1;
    std::fclose(result);
    return read;
}

// One round: the floor's process, then the run time's, each showing the form cold and warm.
struct Round {
    Phases floor[kDisplays], zvrt[kDisplays];
    std::size_t hostCalls = 0;
};

bool RunRound(const std::string& file, const std::string& base, Round& round) {
    std::string floor_out = base + ".floor", zvrt_out = base + ".zvrt";
    std::size_t floor_calls = 0;
    bool ran = RunChild("floor", file, floor_out) && RunChild("zvrt", file, zvrt_out) &&
               ReadSide(floor_out, round.floor, floor_calls) &&
               ReadSide(zvrt_out, round.zvrt, round.hostCalls);
    DeleteFileA(floor_out.c_str());
    DeleteFileA(zvrt_out.c_str());
    return ran;
}

// Each figure is the median over the rounds, the ratio too (of each round's own two sides): on a
// loaded machine the two processes of one round see about the same load, rounds may not.
void PrintRow(const char* side, const char* display, const std::vector<Round>& rounds, int d, bool floor) {
    std::vector<double> figures[6];
    for (const Round& round : rounds) {
        const Phases& p = floor ? round.floor[d] : round.zvrt[d];
        double values[] = {p.first_window, p.last_window, p.shown,
                           p.painted,      p.returned,    p.painted / round.floor[d].painted};
        for (int i = 0; i < 6; ++i)
            figures[i].push_back(values[i]);
    }
    std::printf("%-6s %-5s %9.1f %9.1f %9.1f %9.1f %9.1f   %5.2fx\n", side, display,
                bench::Median(figures[0]), bench::Median(figures[1]), bench::Median(figures[2]),
                bench::Median(figures[3]), bench::Median(figures[4]), bench::Median(figures[5]));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--side") == 0)
        return RunSide(argv[2], argv[3], argv[4]);
    if (argc != 1)
        return 2;
    char temp[MAX_PATH];
    if (!GetTempPathA(sizeof temp, temp))
        return 1;
    std::string base = std::string(temp) + "zvdisplay" + std::to_string(GetCurrentProcessId());
    std::string file = base + ".zvf";
    try {
        WriteForm(file);
    } catch (...) {
        std::printf("the form could not be written\n");
        return 1;
    }
    std::vector<Round> rounds(kRounds);
    bool ran = true;
    for (Round& round : rounds)
        ran = ran && RunRound(file, base, round);
    DeleteFileA(file.c_str());
    if (!ran) {
        std::printf("the display bench failed\n");
        return 1;
    }
    std::printf(
        "a form of %d widgets, median of %d rounds; ms from the call: first window, last window, shown, "
        "painted, returned; painted against the floor (aim <= 1.10x)\n",
        kWidgets, kRounds);
    const char* names[kDisplays] = {"cold", "warm"};
    for (int d = 0; d < kDisplays; ++d) {
        PrintRow("floor", names[d], rounds, d, true);
        PrintRow("zvrt30", names[d], rounds, d, false);
    }
    std::printf("host calls per display: %zu\n", rounds.front().hostCalls);
    return 0;
}
