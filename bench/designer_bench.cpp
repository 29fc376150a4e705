// The designer at work on a large project, in-process as zvbuilder.exe runs it: a project of 100
// forms of 200 widgets (each bound to an attribute of its class, with a change action) is opened,
// one form is opened in its editor window, its 200 widgets are selected and aligned, and the file
// is saved. Beside it, the floor of the platform: a plain program that makes the same 200 child
// windows in one top-level window, timed until they are painted. Each side runs in a process of its
// own, in several rounds; each step's figure is the median of the rounds, printed with its aim and
// its ratio to the aim, and with the window messages, paints and windows made that the step costs
// (counted in a round of their own, as hooks slow what they watch).
//   designer_bench                                runs the rounds and prints the table
//   designer_bench --floor OUT [--count]          the floor, its figures written to OUT
//   designer_bench --designer FILE OUT [--count]  the designer's steps, their figures written to OUT
// With ZV_PROFILE naming a file, a round of its own first samples the designer's stacks into it
// (module and offset per frame, resolved outside Wine against the debug information).
#include "BenchSupport.h"
#include "BuilderInstallation.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CIBApp.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "SamplingProfiler.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"

#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kForms = 100;
constexpr int kWidgets = 200;
constexpr int kFormsPerClass = 10;

constexpr int kRounds = 3;
constexpr int kStoreSaves = 3; // the store's own save of the file is the best of these

const int kKinds[] = {zvkind::EditStr, zvkind::Label, zvkind::Button, zvkind::Checkbox, zvkind::EditInt};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// The control a plain program makes for each of those kinds.
struct PlainControl {
    const char* windowClass;
    DWORD style;
};
const PlainControl kPlainControls[kKindCount] = {{"EDIT", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
                                                 {"STATIC", SS_LEFT},
                                                 {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP},
                                                 {"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP},
                                                 {"EDIT", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP}};

RECT PlaceOf(int index) {
    const int x = index % 10 * 90, y = index / 10 * 30;
    return {x, y, x + 80, y + 24};
}

std::string ClassName(int form) {
    return "CLASS_" + std::to_string(form / kFormsPerClass);
}

// The universe the compiler library's stand-in reads: the project's classes with an attribute
// and a procedure for every widget.
std::string Universe() {
    std::string text =
        "project bench\nfolder C:\\bench\ncluster root C:\\bench\\root\nclass STRING\n"
        "class INTEGER\nexpanded\nclass BOOLEAN\nexpanded\nclass DISPLAYABLE\nprocedure accept\n"
        "procedure cancel\n";
    for (int cls = 0; cls < kForms / kFormsPerClass; ++cls) {
        text += "class " + ClassName(cls * kFormsPerClass) + "\ninherit DISPLAYABLE\n";
        for (int field = 0; field < kWidgets; ++field)
            text += "attribute field_" + std::to_string(field) + " STRING\nprocedure on_field_" +
                    std::to_string(field) + "\n";
    }
    return text;
}

void WriteProject(const std::string& path) {
    zvtest::ResourceFixture project(0xEFFE, "bench");
    for (int number = 0; number < kForms; ++number) {
        const std::string className = ClassName(number);
        zvtest::Widget form =
            project.AddForm(className.c_str(), number % kFormsPerClass + 1, "Form", {0, 0, 920, 700});
        for (int index = 0; index < kWidgets; ++index) {
            const std::string field = "field_" + std::to_string(index);
            const RECT place = PlaceOf(index);
            form.Add(kKinds[index % kKindCount],
                     {place.left, place.top, place.right - place.left, place.bottom - place.top},
                     field.c_str())
                .Bind({zvtest::Attribute(className, field, "STRING")})
                .Event(zvid::General, zvid::OnChange)
                .Call({zvtest::Procedure(className, "on_" + field, "")});
        }
    }
    project.SaveAs(path);
}

// The steps, in their order, each with its aim: seconds, or a multiple of a floor.
enum Step { OpenProject, OpenForm, SelectAll, AlignLeft, Save, kSteps };
struct StepAim {
    const char* name;
    double seconds; // the aim in seconds, or 0
    double ofFloor; // the aim as a multiple of the floor's time, or 0
    double ofStore; // the aim as a multiple of the store's own save, or 0
};
const StepAim kAims[kSteps] = {{"open the project", 0.15, 0, 0},
                               {"open a form in its editor window", 0, 1.1, 0},
                               {"select all 200 widgets", 0.05, 0, 0},
                               {"align them left", 0.05, 0, 0},
                               {"save", 0, 0, 1.2}};
constexpr double kWholeAim = 1.0;
constexpr double kPeakAim = 100.0;

// What one step costs the window system, counted by hooks in a round of its own.
struct Counts {
    long sent = 0, posted = 0, paints = 0, erases = 0, windows = 0;
};
Counts counting;

LRESULT CALLBACK CountSent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        ++counting.sent;
        counting.paints += call->message == WM_PAINT;
        counting.erases += call->message == WM_ERASEBKGND;
        counting.windows += call->message == WM_NCCREATE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CountPosted(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        ++counting.posted;
        counting.paints += reinterpret_cast<const MSG*>(lParam)->message == WM_PAINT;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Counts what the thread's window procedures and message queue pass while it lives.
class CountingHooks {
public:
    explicit CountingHooks(bool on)
        : sent_(on ? SetWindowsHookExA(WH_CALLWNDPROC, CountSent, nullptr, GetCurrentThreadId()) : nullptr),
          posted_(on ? SetWindowsHookExA(WH_GETMESSAGE, CountPosted, nullptr, GetCurrentThreadId())
                     : nullptr) {
        counting = Counts();
    }
    ~CountingHooks() {
        for (HHOOK hook : {sent_, posted_})
            if (hook)
                UnhookWindowsHookEx(hook);
    }
    CountingHooks(const CountingHooks&) = delete;
    CountingHooks& operator=(const CountingHooks&) = delete;

private:
    HHOOK sent_, posted_;
};

// Answers any message box with its first button and keeps its caption and text: a box is a failed
// run. Only the activation is watched, so the steps' own messages pass no hook of the bench.
class BoxAnswerer {
public:
    BoxAnswerer() : hook_(SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId())) { current = this; }
    ~BoxAnswerer() {
        current = nullptr;
        UnhookWindowsHookEx(hook_);
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    const std::vector<std::string>& Boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char cls[16] = "";
        if (code == HCBT_ACTIVATE && current && GetClassNameA(window, cls, sizeof cls) &&
            std::strcmp(cls, "#32770") == 0 && GetDlgItem(window, 0xFFFF))
            current->Answer(window);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    void Answer(HWND box) {
        char caption[256] = "", text[1024] = "";
        GetWindowTextA(box, caption, sizeof caption);
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        boxes_.push_back(std::string(caption) + ": " + text);
        for (int id : {IDOK, IDYES, IDNO, IDCANCEL})
            if (HWND button = GetDlgItem(box, id)) {
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
                return;
            }
    }
    static BoxAnswerer* current;
    HHOOK hook_;
    std::vector<std::string> boxes_;
};
BoxAnswerer* BoxAnswerer::current = nullptr;

void Pump(CWinApp& app) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;
        if (!app.PreTranslateMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    for (LONG count = 0; app.OnIdle(count); ++count) {
    }
}

// One run of the designer's steps: each step's seconds (with the posted messages it leaves and the
// idle processing after them) or its counts, the store's own save of the file, the peak.
struct DesignerRun {
    double seconds[kSteps] = {};
    Counts counts[kSteps];
    double storeSave = 0;
    double peak = 0;
    bool ok = true;
};

bench::SamplingProfiler* profiler = nullptr;

void RunStep(CWinApp& app, Step step, const std::function<bool()>& body, bool count, DesignerRun& run) {
    if (profiler)
        profiler->Step(kAims[step].name);
    {
        CountingHooks hooks(count);
        const auto start = std::chrono::steady_clock::now();
        const bool done = body();
        Pump(app);
        run.seconds[step] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!done)
            std::fprintf(stderr, "%s failed\n", kAims[step].name);
        run.ok = run.ok && done;
    }
    run.counts[step] = counting;
}

// The store alone saving the same file: the aim of the designer's save.
double StoreSave(const std::string& path, const std::string& copy) {
    zvbase* base = zvf_open_base(path.c_str());
    if (!base)
        return 0;
    double best = 1e30;
    try {
        for (int i = 0; i < kStoreSaves; ++i) {
            const auto start = std::chrono::steady_clock::now();
            zvf_saveas_base(base, copy.c_str());
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    } catch (...) {
        best = 0;
    }
    zvf_close_base(base);
    DeleteFileA(copy.c_str());
    return best;
}

void RunSteps(CIBApp& app, const std::string& path, bool count, DesignerRun& run) {
    CZVProjDoc* document = nullptr;
    CFormEditWnd* editor = nullptr;
    RunStep(
        app, OpenProject,
        [&] {
            document = static_cast<CZVProjDoc*>(app.OpenDocumentFile(path.c_str()));
            return document != nullptr;
        },
        count, run);
    RunStep(
        app, OpenForm,
        [&] {
            CDisplayableClass* cls =
                document ? document->GetProject()->FindDisplayableClass("CLASS_0") : nullptr;
            CZVDefaultWidget* form = cls ? cls->FindFormById(1) : nullptr;
            if (form)
                form->ShowFormWindow();
            editor = form ? form->FindFormWindow() : nullptr;
            return editor != nullptr;
        },
        count, run);
    // The editing commands go the way of a menu command: to the active editor window, which
    // routes them to its surface.
    RunStep(
        app, SelectAll,
        [&] {
            if (!editor)
                return false;
            editor->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
            return editor->GetSurface()->GetSelection()->GetCount() == kWidgets;
        },
        count, run);
    RunStep(
        app, AlignLeft,
        [&] {
            if (!editor)
                return false;
            editor->SendMessage(WM_COMMAND, ID_ALIGN_LEFT, 0);
            return true;
        },
        count, run);
    RunStep(
        app, Save,
        [&] {
            if (!document)
                return false;
            document->Save();
            return !document->IsModified();
        },
        count, run);
}

bool WriteRun(const std::string& out, const DesignerRun& run) {
    FILE* file = std::fopen(out.c_str(), "w");
    if (!file)
        return false;
    for (int step = 0; step < kSteps; ++step) {
        const Counts& c = run.counts[step];
        std::fprintf(file, "%f %ld %ld %ld %ld %ld\n", run.seconds[step], c.sent, c.posted, c.paints,
                     c.erases, c.windows);
    }
    std::fprintf(file, "%f %f\n", run.storeSave, run.peak);
    return std::fclose(file) == 0;
}

bool ReadRun(const std::string& out, DesignerRun& run) {
    FILE* file = std::fopen(out.c_str(), "r");
    if (!file)
        return false;
    bool read = true;
    for (int step = 0; step < kSteps; ++step) {
        Counts& c = run.counts[step];
        read = read && std::fscanf(file, "%lf %ld %ld %ld %ld %ld", &run.seconds[step], &c.sent, &c.posted,
                                   &c.paints, &c.erases, &c.windows) == 6;
    }
    read = read && std::fscanf(file, "%lf %lf", &run.storeSave, &run.peak) == 2;
    std::fclose(file);
    return read;
}

int RunDesigner(const std::string& path, const std::string& out, bool count) {
    zvtest::ScratchFolder scratch;
    zvtest::BuilderInstallation installation;
    BoxAnswerer boxes;
    const std::string profile = scratch.File("zvbuilder.ini");
    std::ofstream(profile, std::ios::binary)
        << "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n";
    // Started as an embedded server the builder shows no splash window.
    char program[] = "zvbuilder.exe";
    char embedding[] = "-Embedding";
    char* arguments[] = {program, embedding, nullptr};
    __argc = 2;
    __argv = arguments;
    CIBApp app;
    app.m_pszProfileName = profile.c_str();
    app.m_nCmdShow = SW_SHOWNOACTIVATE;
    if (!app.InitInstance()) {
        std::fprintf(stderr, "the builder did not start\n");
        return 1;
    }
    char samples[MAX_PATH] = "";
    std::unique_ptr<bench::SamplingProfiler> sampling;
    if (!count && GetEnvironmentVariableA("ZV_PROFILE", samples, sizeof samples)) {
        sampling = std::make_unique<bench::SamplingProfiler>();
        profiler = sampling.get();
    }
    DesignerRun run;
    RunSteps(app, path, count, run);
    run.peak = bench::PeakMegabytes();
    if (sampling) {
        sampling->Stop();
        profiler = nullptr;
        if (!sampling->Write(samples))
            std::fprintf(stderr, "the samples could not be written to %s\n", samples);
    }
    run.storeSave = StoreSave(path, scratch.File("store.zvf"));
    for (const std::string& box : boxes.Boxes())
        std::fprintf(stderr, "box: %s\n", box.c_str());
    app.CloseAllDocuments(TRUE);
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    return run.ok && boxes.Boxes().empty() && run.storeSave > 0 && WriteRun(out, run) ? 0 : 1;
}

// The floor: the same controls made directly in one top-level window of the form's size, with a
// font set, shown, and timed until its first frame is painted (timers come after every pending
// paint).
double ShowFloor() {
    const char* windowClass = bench::FloorWindowClass();
    const auto start = std::chrono::steady_clock::now();
    LOGFONTA description{};
    description.lfHeight = -11;
    std::strcpy(description.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&description);
    HWND form = CreateWindowExA(0, windowClass, "Floor", WS_OVERLAPPEDWINDOW, 0, 0, 920, 700, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int index = 0; index < kWidgets; ++index) {
        const PlainControl& control = kPlainControls[index % kKindCount];
        const RECT place = PlaceOf(index);
        HWND child =
            CreateWindowExA(0, control.windowClass, "field", WS_CHILD | WS_VISIBLE | control.style,
                            place.left, place.top, place.right - place.left, place.bottom - place.top, form,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(form, SW_SHOWNOACTIVATE);
    SetTimer(form, 1, 0, nullptr);
    double seconds = 0;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == form && !seconds) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            KillTimer(form, 1);
            DestroyWindow(form);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteObject(font);
    return seconds;
}

int RunFloor(const std::string& out, bool count) {
    double seconds = 0;
    {
        CountingHooks hooks(count);
        seconds = ShowFloor();
    }
    const Counts& c = counting;
    FILE* file = std::fopen(out.c_str(), "w");
    if (!file)
        return 1;
    std::fprintf(file, "%f %ld %ld %ld %ld %ld\n", seconds, c.sent, c.posted, c.paints, c.erases, c.windows);
    return std::fclose(file) == 0 && seconds > 0 ? 0 : 1;
}

bool ReadFloor(const std::string& out, double& seconds, Counts& c) {
    FILE* file = std::fopen(out.c_str(), "r");
    if (!file)
        return false;
    const bool read = std::fscanf(file, "%lf %ld %ld %ld %ld %ld", &seconds, &c.sent, &c.posted, &c.paints,
                                  &c.erases, &c.windows) == 6;
    std::fclose(file);
    return read;
}

// One round: the floor's process, then the designer's, each on a fresh copy of the project.
struct Round {
    double floor = 0;
    Counts floorCounts;
    DesignerRun designer;
};

bool RunRound(const std::string& project, const std::string& base, bool count, Round& round) {
    const std::string copy = base + ".zvf", floorOut = base + ".floor", designerOut = base + ".designer";
    bool ran = CopyFileA(project.c_str(), copy.c_str(), FALSE) &&
               bench::RunSelf("--floor " + bench::Quoted(floorOut) + (count ? " --count" : "")) &&
               ReadFloor(floorOut, round.floor, round.floorCounts) &&
               bench::RunSelf("--designer " + bench::Quoted(copy) + " " + bench::Quoted(designerOut) +
                              (count ? " --count" : "")) &&
               ReadRun(designerOut, round.designer);
    for (const std::string& file : {copy, floorOut, designerOut})
        DeleteFileA(file.c_str());
    return ran;
}

void PrintStep(Step step, const std::vector<Round>& rounds, const Counts& counts) {
    std::vector<double> seconds, aims;
    for (const Round& round : rounds) {
        seconds.push_back(round.designer.seconds[step]);
        const StepAim& aim = kAims[step];
        aims.push_back(aim.seconds   ? aim.seconds
                       : aim.ofFloor ? aim.ofFloor * round.floor
                                     : aim.ofStore * round.designer.storeSave);
    }
    std::vector<double> ratios;
    for (std::size_t i = 0; i < rounds.size(); ++i)
        ratios.push_back(seconds[i] / aims[i]);
    std::printf("%-34s %8.3f s %8.3f s %6.2fx %8ld %7ld %6ld %6ld %6ld\n", kAims[step].name,
                bench::Median(seconds), bench::Median(aims), bench::Median(ratios), counts.sent,
                counts.posted, counts.paints, counts.erases, counts.windows);
}

void PrintTable(const std::vector<Round>& rounds, const Round& counted) {
    std::printf("%-34s %10s %10s %7s %8s %7s %6s %6s %6s\n", "step (median of the rounds)", "time", "aim",
                "ratio", "sent", "posted", "paints", "erases", "windows");
    for (int step = 0; step < kSteps; ++step) {
        PrintStep(static_cast<Step>(step), rounds, counted.designer.counts[step]);
        if (step != OpenForm)
            continue;
        std::vector<double> floors;
        for (const Round& round : rounds)
            floors.push_back(round.floor);
        const Counts& c = counted.floorCounts;
        std::printf("%-34s %8.3f s %30ld %7ld %6ld %6ld %6ld\n", "  the floor: a plain program",
                    bench::Median(floors), c.sent, c.posted, c.paints, c.erases, c.windows);
    }
    std::vector<double> floors, editor, stores, wholes, peaks;
    for (const Round& round : rounds) {
        floors.push_back(round.floor);
        editor.push_back(round.designer.seconds[OpenForm] / round.floor);
        stores.push_back(round.designer.storeSave);
        double whole = 0;
        for (double seconds : round.designer.seconds)
            whole += seconds;
        wholes.push_back(whole);
        peaks.push_back(round.designer.peak);
    }
    std::printf("%-34s %8.3f s %8.3f s %6.2fx\n", "whole", bench::Median(wholes), kWholeAim,
                bench::Median(wholes) / kWholeAim);
    std::printf("%-34s %7.1f MB %7.1f MB %6.2fx\n", "peak memory", bench::Median(peaks), kPeakAim,
                bench::Median(peaks) / kPeakAim);
    std::printf("floor: %d plain child windows painted in %.3f s; the editor window takes %.2fx the floor "
                "(aim <= %.2fx)\n",
                kWidgets, bench::Median(floors), bench::Median(editor), kAims[OpenForm].ofFloor);
    std::printf("the store's own save of the file: %.3f s\n", bench::Median(stores));
}

int RunBench() {
    zvtest::ScratchFolder scratch;
    const std::string universe = scratch.File("bench.universe");
    std::ofstream(universe, std::ios::binary) << Universe();
    SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
    const std::string project = scratch.File("bench.zvf");
    try {
        WriteProject(project);
    } catch (...) {
        std::printf("the project could not be written\n");
        return 1;
    }
    std::printf(
        "designer: %d forms x %d widgets, %.1f MB binary file; %d rounds, each side in a process of its "
        "own\n",
        kForms, kWidgets, bench::FileMegabytes(project), kRounds);
    bool ran = true;
    char samples[MAX_PATH];
    if (GetEnvironmentVariableA("ZV_PROFILE", samples, sizeof samples)) {
        // Sampling slows what it samples: the profiled round is one of its own.
        Round profiled;
        ran = RunRound(project, scratch.File("profiled"), false, profiled);
        SetEnvironmentVariableA("ZV_PROFILE", nullptr);
    }
    std::vector<Round> rounds(kRounds);
    for (Round& round : rounds)
        ran = ran && RunRound(project, scratch.File("round"), false, round);
    Round counted;
    ran = ran && RunRound(project, scratch.File("counted"), true, counted);
    if (!ran) {
        std::printf("the designer bench failed\n");
        return 1;
    }
    PrintTable(rounds, counted);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--floor") == 0)
        return RunFloor(argv[2], argc == 4);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--designer") == 0)
        return RunDesigner(argv[2], argv[3], argc == 5);
    if (argc != 1)
        return 2;
    return RunBench();
}
