// Opening and saving the project the builder really writes: 100 forms of 200 widgets made with the
// fixture builder (each widget with its rectangle, window settings, event lists, a value binding
// and a handler), as a binary file and as a text file with and without the name files. Each format
// is opened in a process of its own, so the peak it prints is that of the opened project alone.
#include "BenchSupport.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "SamplingProfiler.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>

using bench::FileMegabytes;
using bench::PeakMegabytes;

namespace {

constexpr int kForms = 100;
constexpr int kWidgets = 200;
// The machine may be shared and its processor clock ticks coarsely, so each figure is the least of
// several runs.
constexpr int kRuns = 5;

const int kKinds[] = {zvkind::Label,    zvkind::EditStr,  zvkind::EditInt,    zvkind::Button,
                      zvkind::Checkbox, zvkind::Combobox, zvkind::Listbox,    zvkind::RadioButton,
                      zvkind::Memo,     zvkind::GroupBox, zvkind::EditDouble, zvkind::Progress};

void BuildForm(zvtest::ResourceFixture& project, int number) {
    std::string class_name = "CLASS_" + std::to_string(number / 10);
    zvtest::Widget form = project.AddForm(class_name.c_str(), number % 10 + 1, "Form");
    for (int index = 0; index < kWidgets; ++index) {
        std::string caption = "Caption " + std::to_string(number) + "." + std::to_string(index);
        std::string field = "field_" + std::to_string(index);
        int kind = kKinds[index % (sizeof kKinds / sizeof kKinds[0])];
        form.Add(kind, {index % 10 * 90, index / 10 * 30, 80, 24}, caption.c_str())
            .Bind({zvtest::Attribute(class_name, field, "STRING")})
            .Event(zvid::General, zvid::OnChange)
            .Call({zvtest::Procedure(class_name, "on_" + field, "")});
    }
}

int CountItems(stobject* item) {
    int count = 1;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        count += CountItems(zvf_item_by_position(item, pos));
    return count;
}

int ItemsPerWidget(zvbase* base) {
    stobject* form = zvf_item_by_position(zvf_get_form_root(base), 1);
    return CountItems(zvf_item_by_position(zvf_get_prop(form, zvid::Children), 1));
}

// The tags each sign is used with, the widget kinds apart from the property signs.
struct Signs {
    std::map<int, std::set<int>> properties;
    std::map<int, std::set<int>> widgets;
};

void CollectSigns(stobject* container, Signs& signs) {
    bool widget_list = zvf_get_item_sign(container) == zvid::Children;
    for (int pos = zvf_get_first_prop_position(container); pos;
         pos = zvf_get_next_prop_position(container, pos)) {
        stobject* child = zvf_item_by_position(container, pos);
        (widget_list ? signs.widgets : signs.properties)[zvf_get_item_sign(child)].insert(
            zvf_get_item_tag(child));
        CollectSigns(child, signs);
    }
}

// A name per sign, typed when the sign always has one tag, as a developer's name files give them.
std::string NameFile(const std::map<int, std::set<int>>& signs, const char* prefix) {
    std::string text;
    for (const auto& [sign, tags] : signs) {
        int type = tags.size() == 1 ? *tags.begin() : 0;
        text +=
            prefix + std::to_string(sign) + " " + std::to_string(sign) + " " + std::to_string(type) + "\n";
    }
    return text;
}

bool WriteFile(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// The least wall time of the runs and the thread's mean processor time, in seconds. On a shared
// machine the processor time is the figure that compares across runs; the system counts it in
// ticks of 10 ms, so one run's figure is rounded by as much, and their mean is the finer one.
struct Took {
    double wall = 1e30;
    double cpuTotal = 0;
    int runs = 0;
    double cpu() const { return runs ? cpuTotal / runs : 0; }
};

double ThreadSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0;
    auto seconds = [](const FILETIME& t) {
        return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

void Time(Took& took, const std::function<void()>& run) {
    double cpu = ThreadSeconds();
    auto start = std::chrono::steady_clock::now();
    run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    took.wall = std::min(took.wall, wall);
    took.cpuTotal += ThreadSeconds() - cpu;
    ++took.runs;
}

// Where a measured process prints its figures: apart from the standard output, on which the store
// tells of a name file it cannot open (once per read without name files).
FILE* figures = stdout;

bool SetFiguresApart() {
    const int copy = _dup(_fileno(stdout));
    figures = copy >= 0 ? _fdopen(copy, "w") : nullptr;
    if (!figures) {
        figures = stdout;
        return false;
    }
    return std::freopen("NUL", "w", stdout) != nullptr;
}

void Report(const char* format, const char* what, const std::string& path, const Took& took) {
    double megabytes = FileMegabytes(path);
    std::fprintf(figures,
                 "%-16s %-5s %6.1f MB %8.1f ms cpu %8.1f ms wall %7.2f us/widget (wall %5.2f) %7.1f MB/s   "
                 "peak %6.1f MB\n",
                 format, what, megabytes, took.cpu() * 1000, took.wall * 1000,
                 took.cpu() * 1e6 / (kForms * kWidgets), took.wall * 1e6 / (kForms * kWidgets),
                 megabytes / took.cpu(), PeakMegabytes());
    std::fflush(figures);
}

// In a process of its own: the best of several opens (each closed outside the clock), the peak of
// the project opened, then the best of several saves of it in the format it was read from.
int OpenAndSave(const char* format, const std::string& path, const std::string& copy) {
    if (!SetFiguresApart())
        return 1;
    char samples[MAX_PATH] = "";
    std::unique_ptr<bench::SamplingProfiler> profiler;
    if (GetEnvironmentVariableA("ZV_PROFILE", samples, sizeof samples))
        profiler = std::make_unique<bench::SamplingProfiler>();
    Took open, close;
    for (int run = 0; run < kRuns; ++run) {
        zvbase* base = nullptr;
        if (profiler)
            profiler->Step("open");
        Time(open, [&] { base = zvf_open_base(path.c_str()); });
        if (!base) {
            std::fprintf(figures, "%s: the file did not open\n", format);
            return 1;
        }
        if (run + 1 < kRuns)
            Time(close, [&] { zvf_close_base(base); });
        else
            Report(format, "open", path, open);
        if (run + 1 < kRuns)
            continue;
        bool text = zvf_is_text_base(base);
        Took save;
        try {
            if (profiler)
                profiler->Step("save");
            for (int i = 0; i < kRuns; ++i)
                Time(save, [&] {
                    if (text)
                        zvf_saveastext_base(base, copy.c_str());
                    else
                        zvf_saveas_base(base, copy.c_str());
                });
        } catch (...) {
            std::fprintf(figures, "%s: the save failed\n", format);
            return 1;
        }
        Report(format, "save", copy, save);
        Time(close, [&] { zvf_close_base(base); });
    }
    std::fprintf(figures, "%-16s close %17.1f ms cpu %8.1f ms wall\n", format, close.cpu() * 1000,
                 close.wall * 1000);
    std::fflush(figures);
    if (profiler) {
        profiler->Stop();
        const std::string name(format);
        profiler->Write(samples + std::string(name.find("with") != std::string::npos ? ".named"
                                              : name.find("no") != std::string::npos ? ".numbered"
                                                                                     : ".binary"));
    }
    return 0;
}

// The name files sit in the Windows folder, where the store looks for them; one that was there
// before the bench is put back afterwards.
class NameFiles {
public:
    NameFiles() {
        char windows[MAX_PATH];
        UINT length = GetWindowsDirectoryA(windows, sizeof windows);
        std::string folder(windows, length < sizeof windows ? length : 0);
        paths[0] = folder + "\\zv_const";
        paths[1] = folder + "\\zvlib_const";
        for (const std::string& path : paths)
            MoveFileExA(path.c_str(), (path + ".bench").c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    ~NameFiles() {
        Remove();
        for (const std::string& path : paths)
            MoveFileExA((path + ".bench").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    NameFiles(const NameFiles&) = delete;
    NameFiles& operator=(const NameFiles&) = delete;
    // Empty name files give the numbered text as missing ones do, without the store's notice.
    bool WriteEmpty() { return WriteFile(paths[0], "") && WriteFile(paths[1], ""); }
    bool Write(const Signs& signs) {
        return WriteFile(paths[0], NameFile(signs.properties, "Property")) &&
               WriteFile(paths[1], NameFile(signs.widgets, "Widget"));
    }
    void Remove() {
        for (const std::string& path : paths)
            DeleteFileA(path.c_str());
    }

private:
    std::string paths[2];
};

bool RunFormat(const char* format, const std::string& path, const std::string& copy) {
    return bench::RunSelf("--open " + bench::Quoted(format) + " " + bench::Quoted(path) + " " +
                          bench::Quoted(copy));
}

struct Files {
    std::string binary, numbered, named, copy;
};

bool WriteProject(const Files& files, NameFiles& names) {
    zvtest::ResourceFixture project(0xEFFE, "C:\\Projects\\Layout");
    for (int form = 0; form < kForms; ++form)
        BuildForm(project, form);
    std::printf("%d forms of %d widgets, %d items per widget; aims: .zvf open <= 1 us/widget, .zvt open with "
                "names <= 3 us/widget, saves no slower than opens, peak < 150 MB\n",
                kForms, kWidgets, ItemsPerWidget(project.Base()));
    Signs signs;
    CollectSigns(zvf_get_form_root(project.Base()), signs);
    try {
        project.SaveAs(files.binary);
        if (!names.WriteEmpty())
            return false;
        project.SaveAsText(files.numbered);
        if (!names.Write(signs))
            return false;
        project.SaveAsText(files.named);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    SetThreadAffinityMask(GetCurrentThread(), 1);
    if (argc == 5 && std::strcmp(argv[1], "--open") == 0)
        return OpenAndSave(argv[2], argv[3], argv[4]);
    if (argc != 1)
        return 2;
    char temp[MAX_PATH];
    if (!GetTempPathA(sizeof temp, temp))
        return 1;
    std::string folder = std::string(temp) + "zvlayout" + std::to_string(GetCurrentProcessId());
    if (!CreateDirectoryA(folder.c_str(), nullptr))
        return 1;
    Files files{folder + "\\layout.zvf", folder + "\\numbered.zvt", folder + "\\named.zvt",
                folder + "\\copy"};
    int status = 1;
    {
        NameFiles names;
        if (WriteProject(files, names) && RunFormat(".zvf", files.binary, files.copy + ".zvf") &&
            RunFormat(".zvt with names", files.named, files.copy + ".zvt")) {
            names.Remove();
            status = RunFormat(".zvt, no names", files.numbered, files.copy + ".zvt") ? 0 : 1;
        }
    }
    for (const std::string& file :
         {files.binary, files.numbered, files.named, files.copy + ".zvf", files.copy + ".zvt"})
        DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
    if (status)
        std::printf("the layout bench failed\n");
    return status;
}
