// Opening and saving a large resource project in both formats: 100 forms of 200 widgets, each
// widget with a few properties, a binding and an action program; then a project of 100k anchored
// action lists and as many references to them, opened and expanded and collapsed around a save,
// and a text name file of 100k entries in descending order. Prints MB/s or milliseconds per
// operation (the best of several runs, on one core) and the process's peak memory.
#include "BenchSupport.h"
#include "zvfileio/anchors/reference_expander.h"
#include "zvfileio/names/NameFilePaths.h"
#include "zvfileio/names/name_server.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/known_objects.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/text/TextResourceFile.h"
#include "zvfileio/zvbase.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

using bench::FileMegabytes;
using bench::PeakMegabytes;

namespace {

// A hundred forms of 200 widgets make 20,000 calls of AddWidget, and its two instructions each
// make 40,000 of those. Every figure is the best of kRuns runs.
constexpr int kForms = 100;
constexpr int kWidgets = 200;
constexpr int kRuns = 5;
constexpr int kAnchors = 100000;
constexpr int kNames = 100000;

// The new container joins its owner while still empty, and the returned pointer lets the caller
// fill it in place, so a tree is built from the outside in. The cast is unchecked: the tag has to
// be one that create_item answers with a compound object, as tag_sorted and tag_ordered are used
// here.
compound_stobject* Container(compound_stobject* owner, int tag, int sign) {
    stobject* item = create_item(tag, sign);
    owner->add(item);
    return static_cast<compound_stobject*>(item);
}

// The tag picks the concrete class and the cast trusts it, so tag and cast type have to change
// together; the same holds in Number and in AddWidget.
void Text(compound_stobject* owner, int sign, const std::string& value) {
    auto* item = static_cast<string_stobject*>(create_item(tag_string, sign));
    item->set_value(value.c_str());
    owner->add(item);
}

void Number(compound_stobject* owner, int sign, int value) {
    auto* item = static_cast<integer_stobject*>(create_item(tag_integer, sign));
    item->value = value;
    owner->add(item);
}

void AddWidget(compound_stobject* widgets, int form, int index) {
    // The signs run from 1 to 25 and start over: index 24 gives 25, index 25 gives 1. WidgetNames
    // writes a name for just this range, so a wider range needs more names there.
    compound_stobject* widget = Container(widgets, tag_sorted, 1 + index % 25);
    Number(widget, 76, 0x40000000);
    Text(widget, 100, "Caption " + std::to_string(form) + "." + std::to_string(index));
    compound_stobject* position = Container(widget, tag_sorted, 101);
    // The remainders keep the positions within 0 to 599 and 0 to 399 while varying them: index 199
    // gives 1393 % 600 = 193 and 2587 % 400 = 187.
    Number(position, 102, index * 7 % 600);
    Number(position, 103, index * 13 % 400);
    Number(position, 106, 80);
    Number(position, 107, 24);
    auto* visible = static_cast<boolean_stobject*>(create_item(tag_boolean, 104));
    widget->add(visible);
    compound_stobject* binding = Container(widget, tag_sorted, 110);
    Text(binding, 111, "feature_" + std::to_string(index));
    auto* kind = static_cast<character_stobject*>(create_item(tag_character, 201));
    kind->value = 'A';
    binding->add(kind);
    compound_stobject* actions = Container(widget, tag_ordered, 60);
    for (int call = 0; call < 2; ++call) {
        compound_stobject* instruction = Container(actions, tag_sorted, 200);
        Text(instruction, 111, "on_change_" + std::to_string(call));
        auto* weight = static_cast<double_stobject*>(create_item(tag_double, 202));
        weight->value = 0.25 * call;
        instruction->add(weight);
    }
}

std::unique_ptr<zvbase> Project() {
    auto base = std::make_unique<zvbase>("C:\\Projects\\Bench", zvbase::eiffel_project);
    for (int form = 0; form < kForms; ++form) {
        // Ten forms share a class name and are told apart by number, so each pair occurs once:
        // form 37 becomes number 8 of CLASS_3.
        compound_stobject* container =
            base->add_form(("CLASS_" + std::to_string(form / 10)).c_str(), form % 10 + 1, "Form");
        Text(container, 100, "Form " + std::to_string(form));
        compound_stobject* widgets = Container(container, tag_ordered, 51);
        for (int index = 0; index < kWidgets; ++index)
            AddWidget(widgets, form, index);
    }
    return base;
}

// One form: per anchor, a list that holds the anchor, its kind and two calls, and a list that
// refers to it.
std::unique_ptr<zvbase> AnchoredProject() {
    auto base = std::make_unique<zvbase>("C:\\Projects\\Anchors", zvbase::eiffel_project);
    compound_stobject* form = base->add_form("ANCHORS", 1, "Form");
    for (int anchor = 0; anchor < kAnchors; ++anchor) {
        std::string name = "A" + std::to_string(anchor);
        // Anchored lists take the even signs and the referring lists the odd ones, so no two lists
        // of the form share a sign: anchor 5 uses 1010 and 1011, the last one 200998 and 200999.
        compound_stobject* anchored = Container(form, tag_ordered, 1000 + 2 * anchor);
        Text(anchored, sign_anchor, name);
        Text(anchored, sign_anchor_kind, "P");
        for (int call = 0; call < 2; ++call)
            Text(Container(anchored, tag_ordered, 93), 99, "call_" + std::to_string(call));
        Text(Container(form, tag_ordered, 1001 + 2 * anchor), sign_reference, name);
    }
    return base;
}

// The second column repeats the signs that Project and AddWidget use. The third goes with the tag
// each is created with: 1 for ordered, 2 for sorted, 10 for integer, 11 for string, 12 for
// boolean, 13 for character and 14 for double. A sign or tag changed there has to be changed here
// too.
constexpr const char kPropertyNames[] = "Children 51 1\nActions 60 1\nColor 76 10\nCaption 100 11\n"
                                        "Position 101 2\nLeft 102 10\nTop 103 10\nVisible 104 12\n"
                                        "Width 106 10\nHeight 107 10\nBinding 110 2\nFeature 111 11\n"
                                        "Instruction 200 2\nKind 201 13\nWeight 202 14\n";

std::string WidgetNames() {
    std::string names;
    for (int kind = 1; kind <= 25; ++kind)
        names += "Widget" + std::to_string(kind) + " " + std::to_string(kind) + " 2\n";
    return names;
}

// Binary mode keeps each "\n" a single byte; text mode on Windows would write two.
void WriteFile(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// The best time of several runs, in seconds. What a run returns is freed outside the clock, so
// an open is timed without the close that follows it.
double Best(const std::function<std::unique_ptr<zvbase>()>& run) {
    // Larger than any real run, so the first run replaces it.
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        auto start = std::chrono::steady_clock::now();
        std::unique_ptr<zvbase> result = run();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// The empty project is made inside the timed run, so its construction counts towards the text open
// figures.
std::unique_ptr<zvbase> ReadText(const std::string& path, const name_file_paths& names) {
    auto base = std::make_unique<zvbase>("", zvbase::eiffel_project);
    read_text_file(*base, path.c_str(), names);
    return base;
}

// Callers pass Best(...) as an argument, so the runs are over before the body asks for the file's
// size; that is how a save can report the file it has just written. For example, 50 MB in 0.25 s
// prints 250.0 ms and 200.0 MB/s. The peak covers the whole process so far, so a later line never
// shows less than an earlier one.
void Report(const char* what, const std::string& path, double seconds) {
    double megabytes = FileMegabytes(path);
    std::printf("%-28s %8.2f MB %9.1f ms %9.1f MB/s   peak %7.1f MB\n", what, megabytes, seconds * 1000,
                megabytes / seconds, PeakMegabytes());
}

void ReportTime(const char* what, double seconds) {
    // The width of 21 spans Report's size column, its unit and its time column (8 + 4 + 9), which
    // lines the milliseconds up in both kinds of line.
    std::printf("%-28s %21.1f ms              peak %7.1f MB\n", what, seconds * 1000, PeakMegabytes());
}

// Opening the anchored project registers every anchor and reference; a pass expands every
// reference and collapses it again.
void BenchAnchors(const std::string& path) {
    // The built project is a temporary, gone at the end of this statement, so it is not alive
    // during the timed opens. The save itself is not timed.
    AnchoredProject()->save_as(path.c_str());
    Report("anchors: binary open", path,
           Best([&] { return std::unique_ptr<zvbase>(zvbase::open(path.c_str())); }));
    // Opened once more outside the clock: all the passes below work on this one project.
    std::unique_ptr<zvbase> base(zvbase::open(path.c_str()));
    ReportTime("anchors: expand and collapse", Best([&] {
                   // Collapsing first and expanding last means that each run after the first
                   // starts from the state the previous expand_all left.
                   reference_expander(*base).collapse_all();
                   reference_expander(*base).expand_all();
                   return nullptr;
               }));
    // Done while base still exists, since it is destroyed on return and must not stay the current
    // project after that.
    zvbase::set_current(nullptr);
}

void BenchNameFile(const std::string& path) {
    std::string text;
    for (int entry = kNames; entry > 0; --entry)
        text += "Name" + std::to_string(entry) + " " + std::to_string(entry) + " 0\n";
    WriteFile(path, text);
    // The delete sits inside the run, so this figure holds both loading and freeing the names,
    // unlike the opens, whose results Best frees outside the clock.
    ReportTime("names: text file, descending", Best([&] {
                   delete name_server::load_text_file(path.c_str());
                   return nullptr;
               }));
}

} // namespace

int main() {
    // Mask 1 binds this thread to the first logical processor, so the runs do not move between
    // cores.
    SetThreadAffinityMask(GetCurrentThread(), 1);
    char temp[MAX_PATH];
    if (!GetTempPathA(sizeof temp, temp))
        return 1;
    // GetTempPathA ends its path with a backslash, so the name can follow directly. The process id
    // keeps benches running at the same time apart, and CreateDirectoryA refuses a folder that
    // already exists.
    std::string folder = std::string(temp) + "zvbench" + std::to_string(GetCurrentProcessId());
    if (!CreateDirectoryA(folder.c_str(), nullptr))
        return 1;
    name_file_paths names{folder + "\\zv_const", folder + "\\zvlib_const"};
    // Both name files have to be on disk before the named save and open, which are given their
    // paths.
    WriteFile(names.properties, kPropertyNames);
    WriteFile(names.widgets, WidgetNames());
    const name_file_paths no_names{"", ""};
    std::string binary = folder + "\\bench.zvf";
    std::string named = folder + "\\named.zvt";
    std::string numbered = folder + "\\numbered.zvt";
    std::string anchored = folder + "\\anchors.zvf";
    std::string name_list = folder + "\\names.txt";

    auto project = Project();
    std::printf("%d forms of %d widgets; peak after building %.1f MB\n", kForms, kWidgets, PeakMegabytes());
    try {
        // The saves come before the opens because the opens read the files they leave.
        Report("binary save", binary, Best([&] {
                   project->save_as(binary.c_str());
                   return nullptr;
               }));
        Report("text save (named)", named, Best([&] {
                   save_text_file(*project, named.c_str(), names);
                   return nullptr;
               }));
        Report("text save (numbered)", numbered, Best([&] {
                   save_text_file(*project, numbered.c_str(), no_names);
                   return nullptr;
               }));
        // Freed here so that the opens do not run beside the built project.
        project.reset();
        Report("binary open", binary,
               Best([&] { return std::unique_ptr<zvbase>(zvbase::open(binary.c_str())); }));
        Report("text open (named)", named, Best([&] { return ReadText(named, names); }));
        Report("text open (numbered)", numbered, Best([&] { return ReadText(numbered, no_names); }));
        BenchAnchors(anchored);
        BenchNameFile(name_list);
    } catch (...) {
        std::printf("a save or open failed\n");
        return 1;
    }
    // RemoveDirectoryA takes only an empty folder, so a file added to the bench has to join this
    // list.
    for (const std::string& file :
         {binary, named, numbered, anchored, name_list, names.properties, names.widgets})
        DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
    return 0;
}
