// The migration program as users run it: zvmigrate.exe in a small project tree, its answer on
// standard input and its transcript on standard output, compared with golden files.
#include "PropertyIds.h"
#include "ResourceFileBuilder.h"
#include "TestFiles.h"

#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

using namespace migrate_test;

namespace {

struct FIXTURE_FILE {
    const char* path;
    const char* bytes;
};

// Every name that the source passes rename, in the places where the old projects had them.
const FIXTURE_FILE project_tree[] = {
    {"application.e", "class APPLICATION inherit\r\n"
                      "\tZV_DISPLAYABLE\r\n"
                      "\tDISPLAYABLE_OBJECT\r\n"
                      "feature\r\n"
                      "\tb: BITMAP; c: CURSOR; f: FONT\r\n"
                      "\tp: POINT; pe: POINT_EX; r: RECT\r\n"
                      "\tw: WINDOWS_SYSTEM; k: BIF_CONST; s: WAPI_SERVER\r\n"
                      "\trt: ZORVEL_RUNTIME; g: DISPLAYABLE_GROUP; dw: DISPLAYABLE_WIDGET\r\n"
                      "\tdi: DRAG_N_DROP_IMAGE; dop: DRAG_N_DROP_OPERATION; ds: DRAG_N_DROP_SERVER\r\n"
                      "\tdsy: DRAG_N_DROP_SYSTEM; dt: DRAG_N_DROP_TARGET\r\n"
                      "\tkept: MY_POINT; also_kept: BITMAPS; tools: TOLBY_TOOLS\r\n"
                      "\tvendor: STRING is \"Tolby\"\r\n"
                      "end\r\n"},
    {"demo.esd", "system demo\n"
                 "root APPLICATION: \"make\"\n"
                 "cluster\n"
                 "\ttolby: \"$ZV\\library\\Tolby\\ZV_Tools\"\n"
                 "\ttools: \"C:\\TOLBY\\ZV_TOOLS\\lib\"\n"
                 "\tobjects: \"$ZV\\library\\Displayable_Objects\"\n"
                 "\tdnd: \"$ZV\\library\\Drag_N_Drop\"\n"
                 "\tvisible: [TOLBY] [ZV_Tools] [tolby] [ZV]\n"
                 "\tTOLBY ZV_tools zv_Tools\n"
                 "end\n"},
    {"library.eld", "library [Tolby] \"Tolby\" DISPLAYABLE_OBJECTS \"Drag_n_Drop\" Y\\ZV_TOOLS\\x\r\n"},
    {"sub\\cluster.es", "cluster Tolby.widgets: \"..\\Tolby\\ZV_Tools\\widgets\" displayable_objects\r\n"},
    {"sub\\widget.e", "class WIDGET inherit DISPLAYABLE_WIDGET\n"
                      "feature t: DRAG_N_DROP_TARGET; x: ZV_Tools; y: drag_N_drop end"},
    {"sub\\plain.e", "class PLAIN end\r\n"},
    {"notes.txt", "BITMAP Tolby\n"},
    {"sub\\bad.zvf", "not a resource file"},
};

// The files that no pass changes.
const char* const untouched[] = {"sub\\plain.e", "notes.txt", "sub\\bad.zvf"};

std::string module_folder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path, length);
    return program.substr(0, program.find_last_of("\\/"));
}

bool writing_golden() {
    char value[8];
    DWORD length = GetEnvironmentVariableA("ZV_WRITE_GOLDEN", value, sizeof value);
    return length > 0 && length < sizeof value && std::string(value) == "1";
}

// The first line where expected and actual differ, for a readable failure.
std::string first_difference(const std::string& expected, const std::string& actual) {
    size_t line = 1, start = 0;
    for (;; ++line) {
        size_t e = expected.find('\n', start), a = actual.find('\n', start);
        std::string el = expected.substr(start, e == std::string::npos ? e : e - start + 1);
        std::string al = actual.substr(start, a == std::string::npos ? a : a - start + 1);
        if (el != al)
            return "line " + std::to_string(line) + ": expected \"" + el + "\", got \"" + al + "\"";
        if (e == std::string::npos)
            return "no difference";
        start = e + 1;
    }
}

void expect_golden(const std::string& name, const std::string& actual) {
    std::string golden = std::string(ZV_MIGRATE_GOLDEN_DIR) + "\\" + name;
    if (writing_golden()) {
        make_parent_folders(golden);
        write_file(golden, actual);
        return;
    }
    ASSERT_TRUE(file_exists(golden)) << golden << " is missing: run with ZV_WRITE_GOLDEN=1";
    std::string expected = read_file(golden);
    EXPECT_EQ(expected, actual) << name << ", " << first_difference(expected, actual);
}

// The Windows folder that a program started meanwhile sees, where the store looks for its name
// files: an empty folder of the test's own, so that no name file is there.
class WindowsFolderWithoutNameFiles {
public:
    WindowsFolderWithoutNameFiles() {
        char value[MAX_PATH];
        DWORD length = GetEnvironmentVariableA("windir", value, sizeof value);
        if (length > 0 && length < sizeof value)
            previous_ = std::string(value, length);
        SetEnvironmentVariableA("windir", folder_.Path().c_str());
    }
    ~WindowsFolderWithoutNameFiles() {
        SetEnvironmentVariableA("windir", previous_ ? previous_->c_str() : nullptr);
    }
    std::string Path() const { return folder_.Path(); }
    // The installation's name files, which the build leaves beside the tests, put in the folder.
    void PutNameFiles() const {
        for (const char* name : {"zv_const", "zvlib_const"})
            EXPECT_TRUE(CopyFileA((module_folder() + "\\zvbuilder\\" + name).c_str(),
                                  (folder_.Path() + "\\" + name).c_str(), FALSE))
                << name;
    }

private:
    zvtest::ScratchFolder folder_;
    std::optional<std::string> previous_;
};

// A name of the tests (UTF-8) as the wide calls take it.
std::wstring wide_name(const std::string& name) {
    std::wstring wide(name.size(), L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), &wide[0],
                                     static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return wide;
}

// zvmigrate.exe started in folder with input as its standard input and its standard output in
// a file of its own.
class MigrationProcess {
public:
    MigrationProcess(const std::string& folder, const std::string& input, bool with_name_files = false) {
        if (with_name_files)
            windows_folder_.PutNameFiles();
        write_file(io_.File("in.txt"), input);
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE in = CreateFileA((io_.File("in.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit,
                                OPEN_EXISTING, 0, nullptr);
        HANDLE out = CreateFileA((io_.File("out.txt")).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, 0, nullptr);
        EXPECT_NE(in, INVALID_HANDLE_VALUE);
        EXPECT_NE(out, INVALID_HANDLE_VALUE);
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = out;
        std::wstring command = wide_name("\"" + module_folder() + "\\zvmigrate.exe\"");
        started_ = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  wide_name(folder).c_str(), &startup, &process_);
        CloseHandle(in);
        CloseHandle(out);
        EXPECT_TRUE(started_) << "cannot start zvmigrate.exe in " << folder;
    }
    ~MigrationProcess() {
        if (!started_)
            return;
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    bool running() const { return started_ && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // Holds the program where it is: the call returns once its thread has stopped.
    void suspend() {
        SuspendThread(process_.hThread);
        CONTEXT context = {};
        context.ContextFlags = CONTEXT_CONTROL;
        GetThreadContext(process_.hThread, &context);
    }
    void resume() { ResumeThread(process_.hThread); }
    void kill() {
        TerminateProcess(process_.hProcess, 1);
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
    }
    // Waits for the end and gives the transcript; the program ends normally in every case.
    std::string finish() {
        if (!started_)
            return "";
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 60000), WAIT_OBJECT_0);
        DWORD code = 1;
        GetExitCodeProcess(process_.hProcess, &code);
        EXPECT_EQ(code, 0u);
        return output();
    }
    std::string output() const { return read_file(io_.File("out.txt")); }
    std::string windows_folder() const { return windows_folder_.Path(); }

private:
    WindowsFolderWithoutNameFiles windows_folder_;
    zvtest::ScratchFolder io_;
    PROCESS_INFORMATION process_ = {};
    BOOL started_ = FALSE;
};

struct FILE_STATE {
    std::string bytes;
    unsigned long long time;
    bool operator==(const FILE_STATE& other) const { return bytes == other.bytes && time == other.time; }
};

std::map<std::string, FILE_STATE> snapshot(const std::string& root) {
    std::map<std::string, FILE_STATE> files;
    for (const std::string& name : list_tree(root))
        files[name] = {read_file(root + "\\" + name), write_time(root + "\\" + name)};
    return files;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Runs zvmigrate.exe in folder with input as its standard input; gives its standard output, with
// its Windows folder written <windir>.
std::string run_migration(const std::string& folder, const std::string& input, bool with_name_files = false) {
    MigrationProcess process(folder, input, with_name_files);
    return replace_all(process.finish(), process.windows_folder(), "<windir>");
}

} // namespace

class Migration : public ::testing::Test {
protected:
    void SetUp() override {
        FILETIME old_time = {0, 0x01D00000};
        for (const FIXTURE_FILE& file : project_tree) {
            write_file(tree.File(file.path), file.bytes);
            HANDLE h = CreateFileA((tree.File(file.path)).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(h, INVALID_HANDLE_VALUE);
            ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &old_time));
            CloseHandle(h);
        }
    }
    std::string transcript(const std::string& input) {
        return replace_all(run_migration(tree.Path(), input), tree.Path(), "<tree>");
    }

    zvtest::ScratchFolder tree;
};

TEST_F(Migration, YesConvertsTheTreeInPlace) {
    std::map<std::string, FILE_STATE> before = snapshot(tree.Path());
    expect_golden("transcript.txt", transcript("y"));
    std::map<std::string, FILE_STATE> after = snapshot(tree.Path());
    std::vector<std::string> names;
    for (const auto& entry : after)
        names.push_back(entry.first);
    EXPECT_EQ(names, list_tree(tree.Path()));
    EXPECT_EQ(after.size(), before.size()) << "a temporary file was left behind";
    for (const char* name : untouched) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(after[name] == before[name]);
    }
    for (const FIXTURE_FILE& file : project_tree) {
        std::string name = file.path;
        if (name.size() > 2 &&
            (name.substr(name.size() - 2) == ".e" || name.find(".es") != std::string::npos ||
             name.find(".eld") != std::string::npos)) {
            SCOPED_TRACE(name);
            expect_golden("tree\\" + name, after[name].bytes);
        }
    }
}

TEST_F(Migration, AnyOtherAnswerLeavesTheTreeAsItWas) {
    std::string question = transcript("n");
    ASSERT_GE(question.size(), 6u);
    EXPECT_EQ(question.substr(question.size() - 6), "(y/n) ");
    EXPECT_NE(question.find("starting from the folder\n   <tree>\n"), std::string::npos) << question;
    struct CASE {
        const char* input;
        std::string tail;
    } cases[] = {
        {"n", ""},
        {"N\n", ""},
        {"x", "\nIllegal answer: 'x' - operation aborted\n"},
        {"X", "\nIllegal answer: 'x' - operation aborted\n"},
        {"Xy", "\nIllegal answer: 'x' - operation aborted\n"},
        {"Maybe later\r\n", "\nIllegal answer: 'm' - operation aborted\n"},
        {"\r\ny", "\nIllegal answer: '' - operation aborted\n"},
        {"\n", "\nIllegal answer: '' - operation aborted\n"},
        {"", "\nIllegal answer: '' - operation aborted\n"},
    };
    std::map<std::string, FILE_STATE> before = snapshot(tree.Path());
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(transcript(c.input), question + c.tail);
        EXPECT_TRUE(snapshot(tree.Path()) == before);
    }
}

namespace {

const int string_tag = 11;
const int old_names_sign = 100; // a string item of the form, outside every known property

// A resource file of an older project: forms of classes that the migration renames, and a string
// value that spells an old class name, which is the user's text and stays, written through the
// store; more values of the kind make a file that takes long to convert.
void write_old_resource_file(const std::string& path, int more_values = 0) {
    zvtest::ResourceFileBuilder builder("C:\\demo");
    for (const char* name : {"BITMAP", "ZORVEL_RUNTIME", "DRAG_N_DROP_TARGET", "APPLICATION"}) {
        stobject* form = builder.Form(name, 1, "main");
        builder.Add(form, string_tag, old_names_sign, "RECT");
        builder.Add(form, string_tag, old_names_sign + 1, "RECTANGLE");
        for (int k = 1; k <= more_values; ++k)
            builder.Add(form, string_tag, old_names_sign + 1 + k, "FONT");
    }
    builder.SaveAs(path);
}

struct RESOURCE_CONTENT {
    std::set<std::string> classes;
    std::set<std::string> values;
};

RESOURCE_CONTENT read_resource_file(const std::string& path) {
    RESOURCE_CONTENT content;
    zvbase* base = zvf_open_base(path.c_str());
    if (!base)
        return content;
    for (int i = 1; i <= zvf_get_class_count(base); ++i)
        content.classes.insert(zvf_class_item_name(zvf_class_item(base, i)));
    stobject* root = zvf_get_form_root(base);
    for (int i = 1; i <= zvf_get_children_count(root); ++i) {
        stobject* form = zvf_item_by_position(root, i);
        for (int sign : {old_names_sign, old_names_sign + 1})
            if (stobject* value = zvf_get_prop(form, sign))
                content.values.insert(zvf_get_prop_str(value));
    }
    zvf_close_base(base);
    return content;
}

std::string zvf_progress(std::initializer_list<int> percentages) {
    std::string shown;
    for (int p : percentages)
        shown += "\rConverting ZVF files... " + std::to_string(p) + "%";
    return shown;
}

// Whether the store can write a resource file as text and read it back.
bool store_has_text_format() {
    zvtest::ScratchFolder dir;
    {
        zvtest::ResourceFileBuilder builder("C:\\demo");
        try {
            zvf_saveastext_base(builder.Base(), dir.File("probe.zvt").c_str());
        } catch (...) {
            return false; // whatever it raised: no text format
        }
    }
    zvbase* back = zvf_open_base(dir.File("probe.zvt").c_str());
    if (back)
        zvf_close_base(back);
    return back != nullptr;
}

} // namespace

TEST_F(Migration, ResourceFilesAreConvertedThroughTheirTextForm) {
    if (!store_has_text_format())
        GTEST_SKIP() << "the resource store cannot write the text format yet";
    write_old_resource_file(tree.File("forms.zvf"));
    write_old_resource_file(tree.File("sub\\more\\forms.zvf"));
    std::map<std::string, FILE_STATE> before = snapshot(tree.Path());
    // Three resource files, the last found first; the unreadable one in the middle. The Windows
    // folder has no name files, which the store tells once, on a line of its own, at the first
    // text copy; all else is the migration's own.
    std::string expected_end =
        "\rConverting source texts... Done.\nThe name file <windir>\\zv_const was not opened: text resource "
        "files name their items through the name files zv_const and zvlib_const, which go in the Windows "
        "folder <windir>.\n" +
        zvf_progress({0, 1, 3, 5, 7, 8, 10, 12, 14, 15, 17, 19, 21, 22, 24, 26, 28, 29, 31}) +
        "\nCannot process ZVF file \"sub\\bad.zvf\"\r\n" +
        zvf_progress({66, 67, 69, 71, 73, 74, 76, 78, 80, 81, 83, 85, 87, 88, 90, 92, 94, 95, 97}) +
        "\rConverting ZVF files... 1 file was not converted.\n";
    std::string text = transcript("y");
    EXPECT_TRUE(ends_with(text, expected_end)) << text;
    for (const char* name : {"forms.zvf", "sub\\more\\forms.zvf"}) {
        SCOPED_TRACE(name);
        RESOURCE_CONTENT content = read_resource_file(tree.File(name));
        EXPECT_EQ(content.classes,
                  (std::set<std::string>{"APPLICATION", "ZV_BITMAP", "ZV_DND_TARGET", "ZV_RUNTIME"}));
        EXPECT_EQ(content.values, (std::set<std::string>{"RECT", "RECTANGLE"}));
    }
    std::map<std::string, FILE_STATE> after = snapshot(tree.Path());
    EXPECT_EQ(after.size(), before.size()) << "a temporary file was left behind";
    EXPECT_TRUE(after["sub\\bad.zvf"] == before["sub\\bad.zvf"]);
}

namespace {

const int ordered_tag = 1;
const int character_tag = 13;

// A step of a feature chain under holder, of class class_name, naming a feature of type type_name.
stobject* add_chain_step(zvtest::ResourceFileBuilder& builder, stobject* holder, const char* class_name,
                         const char* type_name) {
    stobject* step = builder.Add(holder, ordered_tag, zvid::Callback);
    builder.Add(step, string_tag, zvid::ClassName, class_name);
    builder.Add(step, string_tag, zvid::FeatureName, "caption");
    builder.Add(step, string_tag, zvid::Signature, type_name);
    builder.Add(step, character_tag, zvid::FeatureKind, "F");
    return step;
}

// Forms whose titles, aliases and texts spell old class names, of classes with old names and
// bound through feature chains whose classes and types have old names.
void write_titled_resource_file(const std::string& path) {
    zvtest::ResourceFileBuilder builder("C:\\demo");
    const struct {
        const char* class_name;
        const char* alias;
        const char* title;
    } forms[] = {{"FONT", "BITMAP", "FONT"}, {"APPLICATION", "POINT", "POINT"}};
    for (const auto& f : forms) {
        stobject* form = builder.Form(f.class_name, 1, f.alias);
        stobject* window =
            builder.Add(builder.Add(form, ordered_tag, zvid::Properties), ordered_tag, zvid::Window);
        stobject* title =
            builder.Add(builder.Add(window, ordered_tag, zvid::Title), ordered_tag, zvid::Callback);
        builder.Add(title, character_tag, zvid::FeatureKind, "L");
        builder.Add(title, string_tag, zvid::Value, f.title);
        builder.Add(form, string_tag, zvid::Comment, "CURSOR");
        stobject* binding =
            builder.Add(builder.Add(form, ordered_tag, zvid::Bindings), ordered_tag, zvid::binding::Title);
        stobject* step = add_chain_step(builder, binding, "BITMAP", "FONT");
        stobject* argument = builder.Add(step, ordered_tag, zvid::Argument);
        builder.Add(argument, string_tag, zvid::ClassName, "RECT");
        builder.Add(argument, string_tag, zvid::Signature, "POINT_EX");
        builder.Add(argument, string_tag, zvid::ArgumentName, "CURSOR");
    }
    builder.SaveAs(path);
}

std::string text_at(stobject* form, std::vector<int> path) {
    stobject* item = zvf_get_sub_prop(form, path.data(), static_cast<int>(path.size()));
    return item ? zvf_get_prop_str(item) : "<none>";
}

} // namespace

// What a user shows in the windows is theirs: titles, aliases, comments and argument names that
// spell old class names stay; the classes of the forms and the classes and types of the feature
// chains are renamed. The text form names its items through the name files, or by number where
// they are missing: both ways.
TEST_F(Migration, AResourceFileKeepsItsTextsAndRenamesOnlyItsClassNames) {
    const struct {
        const char* what;
        std::vector<int> path;
        const char* expected; // the form's title where none is given
    } texts[] = {
        {"title", {zvid::Properties, zvid::Window, zvid::Title, zvid::Callback, zvid::Value}, nullptr},
        {"comment", {zvid::Comment}, "CURSOR"},
        {"chain's class",
         {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::ClassName},
         "ZV_BITMAP"},
        {"chain's type", {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::Signature}, "ZV_FONT"},
        {"feature", {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::FeatureName}, "caption"},
        {"argument's class",
         {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::Argument, zvid::ClassName},
         "ZV_RECT"},
        {"argument's type",
         {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::Argument, zvid::Signature},
         "ZV_POINT_EX"},
        {"argument's name",
         {zvid::Bindings, zvid::binding::Title, zvid::Callback, zvid::Argument, zvid::ArgumentName},
         "CURSOR"},
    };
    const struct {
        const char* old_class;
        const char* new_class;
        const char* alias;
        const char* title;
    } forms[] = {{"FONT", "ZV_FONT", "BITMAP", "FONT"}, {"APPLICATION", "APPLICATION", "POINT", "POINT"}};
    DeleteFileA(tree.File("sub\\bad.zvf").c_str());
    for (bool with_name_files : {false, true}) {
        SCOPED_TRACE(with_name_files ? "with the name files" : "without the name files");
        write_titled_resource_file(tree.File("titles.zvf"));
        std::string text = run_migration(tree.Path(), "y", with_name_files);
        EXPECT_TRUE(ends_with(text, "\rConverting ZVF files... Done.\n")) << text;
        zvbase* base = zvf_open_base(tree.File("titles.zvf").c_str());
        ASSERT_NE(base, nullptr);
        for (const auto& f : forms) {
            SCOPED_TRACE(f.new_class);
            stobject* form = zvf_get_form(base, f.new_class, 1);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(zvf_get_form(base, f.old_class, 1) == nullptr, std::string(f.old_class) != f.new_class);
            EXPECT_STREQ(zvf_get_form_alias(base, f.new_class, 1), f.alias);
            for (const auto& t : texts) {
                SCOPED_TRACE(t.what);
                EXPECT_EQ(text_at(form, t.path), t.expected ? t.expected : f.title);
            }
        }
        zvf_close_base(base);
    }
}

TEST_F(Migration, AResourceFileWhoseTextCopyCannotBeWrittenIsLeftAsItWas) {
    write_old_resource_file(tree.File("locked\\forms.zvf"));
    ASSERT_TRUE(CreateDirectoryA((tree.File("locked\\d_zv_tmp.zvt")).c_str(), nullptr));
    std::string old_bytes = read_file(tree.File("locked\\forms.zvf"));
    std::string text = transcript("y");
    EXPECT_NE(text.find("Cannot save to temporary file \"locked\\d_zv_tmp.zvt\"\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(read_file(tree.File("locked\\forms.zvf")), old_bytes);
    // It and bad.zvf of the fixture tree.
    EXPECT_TRUE(ends_with(text, "\rConverting ZVF files... 2 files were not converted.\n")) << text;
}

// The save that puts the converted file in place fails while another program reads the file and
// shares it for reading only; its report does not run on from the progress text before it.
TEST_F(Migration, AFailedSaveAfterTheProgressStandsOnALineOfItsOwn) {
    if (!store_has_text_format())
        GTEST_SKIP() << "the resource store cannot write the text format yet";
    std::string path = tree.File("forms.zvf");
    write_old_resource_file(path);
    std::string old_bytes = read_file(path);
    HANDLE reader =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::string text = transcript("y");
    CloseHandle(reader);
    EXPECT_NE(text.find("%\nCannot save to \"forms.zvf\"\r\n\rConverting ZVF files... "), std::string::npos)
        << text;
    EXPECT_EQ(read_file(path), old_bytes);
}

TEST(MigrationWithoutResourceFiles, EndsAfterTheSourceTexts) {
    zvtest::ScratchFolder tree;
    write_file(tree.File("a.e"), "class A end\n");
    std::string text = run_migration(tree.Path(), "y");
    EXPECT_TRUE(ends_with(text, "\rConverting source texts... Done.\n")) << text;
    EXPECT_EQ(text.find("Converting ZVF"), std::string::npos) << text;
}

// Files that the user made read-only, and files that another program holds open without sharing
// them, keep their bytes and their attribute; each one that the migration would have changed, or
// could not read, is named once, on a line of its own, and one that needs no change is not named
// at all. Each stage with such a file ends by saying how many files it did not convert.
TEST_F(Migration, ReadOnlyAndHeldOpenFilesAreLeftAsTheyWereAndNamedOnce) {
    write_file(tree.File("ro.e"), "class RO inherit BITMAP end\r\n");
    write_file(tree.File("open.e"), "class OPEN inherit BITMAP end\r\n");
    write_file(tree.File("read.e"), "class READ inherit BITMAP end\r\n");
    write_old_resource_file(tree.File("ro.zvf"));
    write_old_resource_file(tree.File("open.zvf"));
    const char* const protected_files[] = {"ro.e", "ro.zvf", "sub\\plain.e"};
    std::map<std::string, DWORD> attributes;
    for (const char* name : protected_files) {
        ASSERT_TRUE(SetFileAttributesA(tree.File(name).c_str(), FILE_ATTRIBUTE_READONLY));
        attributes[name] = GetFileAttributesA(tree.File(name).c_str());
    }
    std::map<std::string, FILE_STATE> before = snapshot(tree.Path());
    // Held without sharing, or read by a program that lets others only read it too.
    const struct {
        const char* name;
        DWORD access, share;
    } holders[] = {
        {"open.e", GENERIC_READ | GENERIC_WRITE, 0},
        {"read.e", GENERIC_READ, FILE_SHARE_READ},
        {"open.zvf", GENERIC_READ | GENERIC_WRITE, 0},
    };
    std::vector<HANDLE> held;
    for (const auto& holder : holders) {
        held.push_back(CreateFileA(tree.File(holder.name).c_str(), holder.access, holder.share, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
        ASSERT_NE(held.back(), INVALID_HANDLE_VALUE);
    }
    std::string text = transcript("y");
    for (HANDLE h : held)
        CloseHandle(h);
    struct CASE {
        const char* name;
        const char* report;
    } cases[] = {
        {"ro.e", "\nCannot save to \"ro.e\"\r\n"},
        {"open.e", "\nCannot open \"open.e\"\r\n"},
        {"read.e", "\nCannot save to \"read.e\"\r\n"},
        {"ro.zvf", "\nCannot save to \"ro.zvf\"\r\n"},
        {"open.zvf", "\nCannot process ZVF file \"open.zvf\"\r\n"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        size_t at = text.find(c.report);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.find(c.report, at + 1), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("plain.e"), std::string::npos) << text;
    EXPECT_NE(text.find("\rConverting source texts... 3 files were not converted.\n"), std::string::npos)
        << text;
    // bad.zvf of the fixture tree is no resource file at all.
    EXPECT_TRUE(ends_with(text, "\rConverting ZVF files... 3 files were not converted.\n")) << text;
    EXPECT_EQ(text.find("Done."), std::string::npos) << text;
    std::map<std::string, FILE_STATE> after = snapshot(tree.Path());
    EXPECT_EQ(after.size(), before.size()) << "a temporary file was left behind";
    for (const char* name : {"ro.e", "open.e", "read.e", "ro.zvf", "open.zvf", "sub\\plain.e"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(after[name] == before[name]);
    }
    for (const char* name : protected_files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetFileAttributesA(tree.File(name).c_str()), attributes[name]);
    }
}

// A source is read line by line as bytes: a NUL byte is kept where it stands and the lines around
// it are converted, also in a file whose name the system's short forms take for a device.
TEST_F(Migration, ASourceWithANulByteIsConvertedLineByLine) {
    const std::string old_bytes("x: BITMAP\0y: FONT\nz: POINT\n", 27);
    const std::string new_bytes("x: ZV_BITMAP\0y: ZV_FONT\nz: ZV_POINT\n", 36);
    const char* const names[] = {"zero.e", "nul.e", "sub\\nul.esd"};
    for (const char* name : names)
        write_file(tree.Path() + "\\" + name, old_bytes);
    std::map<std::string, FILE_STATE> before = snapshot(tree.Path());
    std::string text = transcript("y");
    EXPECT_NE(text.find("\rConverting source texts... Done.\n"), std::string::npos) << text;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(tree.Path() + "\\" + name), new_bytes);
        EXPECT_EQ(text.find(name), std::string::npos) << text;
    }
    EXPECT_EQ(snapshot(tree.Path()).size(), before.size()) << "a temporary file was left behind";
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A tree whose folders hold links back to its own root, to a folder inside it, above its root, and
// to a folder elsewhere, to which a second link leads and from which a link leads back. Each
// folder is walked once: each file is converted, or named, once; each link to a folder reached
// already, or above the root, is passed over and named once; the folder elsewhere is converted
// through the first link to it.
TEST(MigrationOfATreeWithFolderLinks, WalksEachFolderOnceAndNamesEachLinkPassedOver) {
    zvtest::ScratchFolder scratch;
    const std::string old_source = "class A inherit BITMAP end\r\n";
    const std::string new_source = "class A inherit ZV_BITMAP end\r\n";
    for (const char* name : {"root\\a.e", "root\\inner\\b.e", "elsewhere\\c.e", "elsewhere\\ro.e"})
        write_file(scratch.File(name), old_source);
    write_old_resource_file(scratch.File("root\\inner\\forms.zvf"));
    ASSERT_TRUE(SetFileAttributesA(scratch.File("elsewhere\\ro.e").c_str(), FILE_ATTRIBUTE_READONLY));
    const char* const reached = "a folder link to a folder converted through another path";
    const struct {
        const char* link;
        const char* target;
        const char* named; // as the migration names it
        const char* told;  // why it is passed over; none when it is followed
    } cases[] = {
        {"root\\inner\\back", "..", "inner\\back", reached},
        {"root\\alias", "inner", "alias", reached},
        {"root\\up", "..", "up", "a folder link that leads above the folder of the conversion"},
        {"root\\outside", "../elsewhere", "outside", nullptr},
        {"root\\inner\\again", "../../elsewhere", "inner\\again", reached},
        {"elsewhere\\home", "../root", "outside\\home", reached},
    };
    FolderLinks links;
    for (const auto& c : cases)
        links.make(scratch.File(c.link), c.target);
    std::string text = run_migration(scratch.File("root"), "y");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        std::string passed_over = "Passed over \"" + std::string(c.named) + "\"";
        if (c.told)
            EXPECT_EQ(count_of(text, passed_over + ", " + c.told + "\r\n"), 1u) << text;
        EXPECT_EQ(count_of(text, passed_over), c.told ? 1u : 0u) << text;
    }
    for (const char* name : {"root\\a.e", "root\\inner\\b.e", "elsewhere\\c.e"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(scratch.File(name)), new_source);
    }
    EXPECT_EQ(read_file(scratch.File("elsewhere\\ro.e")), old_source);
    EXPECT_EQ(count_of(text, "ro.e"), 1u) << text;
    EXPECT_EQ(count_of(text, "\nCannot save to \"outside\\ro.e\"\r\n"), 1u) << text;
    EXPECT_NE(text.find("\rConverting source texts... 1 file was not converted.\n"), std::string::npos)
        << text;
    EXPECT_TRUE(ends_with(
        text, zvf_progress({0, 5, 10, 15, 21, 26, 31, 36, 42, 47, 52, 57, 63, 68, 73, 78, 84, 89, 94}) +
                  "\rConverting ZVF files... Done.\n"))
        << text;
}

namespace {

// A name as a user reads it on the console: each character in the console's code page where it
// has one, else as <U+hhhh>, which no file name can hold.
std::string as_the_console_shows(const std::string& name) {
    UINT page = GetConsoleOutputCP() ? GetConsoleOutputCP() : GetOEMCP();
    std::string shown;
    for (wchar_t c : wide_name(name)) {
        char bytes[8];
        BOOL lost = FALSE;
        int length =
            WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, &c, 1, bytes, sizeof bytes, nullptr, &lost);
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "<U+%04X>", static_cast<unsigned>(c));
        shown += length > 0 && !lost ? std::string(bytes, length) : std::string(escaped);
    }
    return shown;
}

// Names in the ANSI code page and outside it, in three scripts, for files and for folders.
const char* const named_sources[] = {"ascii.e", "ñandú.e", "Ωmega.e", "日本.e", "данные\\модуль.e"};
const char* const named_resource_files[] = {"plain.zvf", "ñandú.zvf", "данные.zvf", "Ωmega\\forms.zvf",
                                            "漢字\\表.zvf"};
const std::string old_named_source = "class NAMED inherit BITMAP end\r\n";

} // namespace

class MigrationOfNamesInEveryScript : public Migration {
protected:
    // The tree's files under the names above, resource files copied from one that the store wrote
    // under a plain name; bad.zvf of the fixture goes, so that every resource file converts.
    void SetUp() override {
        Migration::SetUp();
        DeleteFileA(tree.File("sub\\bad.zvf").c_str());
        for (const char* name : named_sources) {
            make_parent_folders(tree.File(name));
            write_file(tree.File(name), old_named_source);
        }
        write_old_resource_file(tree.File("seed.zvf"));
        old_forms = read_file(tree.File("seed.zvf"));
        DeleteFileA(tree.File("seed.zvf").c_str());
        for (const char* name : named_resource_files) {
            make_parent_folders(tree.File(name));
            write_file(tree.File(name), old_forms);
        }
    }
    // The classes of a resource file that may lie under any name, read from a plain copy.
    RESOURCE_CONTENT content_of(const std::string& name) {
        write_file(tree.File("read.zvf"), read_file(tree.File(name)));
        RESOURCE_CONTENT content = read_resource_file(tree.File("read.zvf"));
        DeleteFileA(tree.File("read.zvf").c_str());
        return content;
    }
    void make_read_only(const std::string& name) {
        ASSERT_TRUE(SetFileAttributesW(long_form(tree.File(name)).c_str(), FILE_ATTRIBUTE_READONLY));
    }

    std::string old_forms;
};

TEST_F(MigrationOfNamesInEveryScript, EveryFileIsConvertedWhateverItsName) {
    std::vector<std::string> names = list_tree(tree.Path());
    std::string text = transcript("y");
    for (const char* name : named_sources) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(tree.File(name)), "class NAMED inherit ZV_BITMAP end\r\n");
    }
    for (const char* name : named_resource_files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(content_of(name).classes,
                  (std::set<std::string>{"APPLICATION", "ZV_BITMAP", "ZV_DND_TARGET", "ZV_RUNTIME"}));
    }
    EXPECT_TRUE(ends_with(text, "\rConverting ZVF files... Done.\n")) << text;
    EXPECT_NE(text.find("\rConverting source texts... Done.\n"), std::string::npos) << text;
    EXPECT_EQ(list_tree(tree.Path()), names) << "a temporary file was left behind";
}

// Read-only files keep their bytes and are each named in a line a user can read: the console's
// own characters where it has them, and a form no other name of the tree has where it has not.
// The tree's own folder, in the first lines, too.
TEST_F(MigrationOfNamesInEveryScript, EveryFileThatStaysIsNamedAsTheConsoleShowsIt) {
    for (const char* name : named_sources)
        make_read_only(name);
    for (const char* name : named_resource_files)
        make_read_only(name);
    std::vector<std::string> names = list_tree(tree.Path());
    std::string text = run_migration(tree.Path(), "y");
    for (const char* name : named_sources) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(tree.File(name)), old_named_source);
        EXPECT_NE(text.find("\nCannot save to \"" + as_the_console_shows(name) + "\"\r\n"), std::string::npos)
            << text;
    }
    for (const char* name : named_resource_files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(tree.File(name)), old_forms);
        EXPECT_NE(text.find("\nCannot save to \"" + as_the_console_shows(name) + "\"\r\n"), std::string::npos)
            << text;
    }
    EXPECT_NE(text.find("\rConverting ZVF files... 5 files were not converted.\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\rConverting source texts... 5 files were not converted.\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("temporary file"), std::string::npos) << text;
    EXPECT_EQ(list_tree(tree.Path()), names) << "a temporary file was left behind";
}

TEST_F(MigrationOfNamesInEveryScript, TheTreesFolderIsShownAsTheConsoleShowsIt) {
    std::string root = tree.File("Проект Ω");
    make_parent_folders(root + "\\a.e");
    write_file(root + "\\a.e", old_named_source);
    std::string text = run_migration(root, "n");
    EXPECT_NE(text.find("starting from the folder\n   " + as_the_console_shows(root) + "\n"),
              std::string::npos)
        << text;
}

namespace {

// A tree 40 folders deep whose files lie past MAX_PATH characters from the middle down.
const int deep_levels = 40;

std::string deep_folder(int levels) {
    std::string folder;
    for (int level = 1; level <= levels; ++level)
        folder += (level > 1 ? "\\folder_" : "folder_") + std::string(level < 10 ? "0" : "") +
                  std::to_string(level);
    return folder;
}

} // namespace

class MigrationOfADeepTree : public Migration {
protected:
    void TearDown() override { remove_folder(tree.Path() + "\\folder_01"); }
    std::string deep(int levels, const std::string& name) { return deep_folder(levels) + "\\" + name; }
    void write_deep(const std::string& relative, const std::string& bytes) {
        make_parent_folders(tree.Path() + "\\" + relative);
        write_file(tree.Path() + "\\" + relative, bytes);
    }
};

// Sources under paths past MAX_PATH are found and converted like the others; a resource file
// there, which the resource store cannot open, is named, and the run does not say "Done." over it.
TEST_F(MigrationOfADeepTree, FilesUnderLongPathsAreConvertedOrNamedAsNotConverted) {
    const std::string old_source = "class DEEP\r\nfeature b: BITMAP; f: FONT\r\n\tp: POINT\r\nend\r\n";
    const std::string new_source =
        "class DEEP\r\nfeature b: ZV_BITMAP; f: ZV_FONT\r\n\tp: ZV_POINT\r\nend\r\n";
    const std::string old_cluster = "cluster Tolby.deep: \"..\\Tolby\\ZV_Tools\\deep\"\r\n";
    const std::string new_cluster = "cluster ZV.deep: \"..\\ZV\\deep\"\r\n";
    struct CASE {
        std::string path, old_bytes, new_bytes;
    } cases[] = {
        {deep(20, "middle.e"), old_source, new_source},
        {deep(26, "past.e"), old_source, new_source},
        {deep(deep_levels, "deep.e"), old_source, new_source},
        {deep(deep_levels, "cluster.es"), old_cluster, new_cluster},
    };
    ASSERT_GT(tree.Path().size() + cases[1].path.size(), static_cast<size_t>(MAX_PATH));
    for (const CASE& c : cases)
        write_deep(c.path, c.old_bytes);
    std::string forms = deep(deep_levels, "forms.zvf");
    write_old_resource_file(tree.File("forms.zvf"));
    std::string old_forms = read_file(tree.File("forms.zvf"));
    write_deep(forms, old_forms);
    DeleteFileA(tree.File("forms.zvf").c_str());
    DeleteFileA(tree.File("sub\\bad.zvf").c_str());
    std::vector<std::string> names = list_tree(tree.Path());
    std::string text = transcript("y");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(read_file(tree.Path() + "\\" + c.path), c.new_bytes);
    }
    EXPECT_EQ(read_file(tree.Path() + "\\" + forms), old_forms);
    EXPECT_TRUE(ends_with(text, "\rConverting source texts... Done.\n\nCannot process ZVF file \"" + forms +
                                    "\"\r\n\rConverting ZVF files... 1 file was not converted.\n"))
        << text;
    EXPECT_EQ(list_tree(tree.Path()), names) << "a temporary file was left behind";
}

namespace {

bool has_other_file(const std::string& root, const std::vector<std::string>& names) {
    return list_tree(root) != names;
}

} // namespace

// A run ended by its process id while it rewrites a file leaves the file's new version behind;
// the next run removes it and converts the rest of the tree. Stopped in each stage.
TEST(MigrationEndedByItsProcessId, TheNextRunLeavesNoTemporaryFileAndConvertsEverything) {
    std::string big_old, big_new;
    for (int line = 1; line <= 20000; ++line) {
        big_old += "\tb" + std::to_string(line) + ": BITMAP; f: FONT; p: POINT\r\n";
        big_new += "\tb" + std::to_string(line) + ": ZV_BITMAP; f: ZV_FONT; p: ZV_POINT\r\n";
    }
    struct CASE {
        const char* stage;
        bool in_resource_stage;
    } cases[] = {{"source texts", false}, {"ZVF files", true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.stage);
        zvtest::ScratchFolder tree;
        write_file(tree.File("big.e"), big_old);
        write_old_resource_file(tree.File("sub\\forms.zvf"), 5000);
        std::vector<std::string> names = list_tree(tree.Path());
        {
            MigrationProcess run(tree.Path(), "y");
            auto caught = [&] {
                bool in_stage = !c.in_resource_stage ||
                                run.output().find("Converting source texts... Done.") != std::string::npos;
                return in_stage && has_other_file(tree.Path(), names);
            };
            // Held still where it is, so that what it left is seen before it goes on.
            for (DWORD start = GetTickCount(); run.running() && GetTickCount() - start < 60000;) {
                if (!caught())
                    continue;
                run.suspend();
                if (caught())
                    break;
                run.resume();
            }
            ASSERT_TRUE(run.running()) << "the run ended before it could be stopped";
            run.kill();
        }
        ASSERT_TRUE(has_other_file(tree.Path(), names)) << "the run was stopped with no temporary file";
        std::string text = run_migration(tree.Path(), "y");
        EXPECT_TRUE(ends_with(text, "\rConverting ZVF files... Done.\n")) << text;
        EXPECT_EQ(list_tree(tree.Path()), names) << "a temporary file was left behind";
        EXPECT_EQ(read_file(tree.File("big.e")), big_new);
        EXPECT_EQ(read_resource_file(tree.File("sub\\forms.zvf")).values,
                  (std::set<std::string>{"RECT", "RECTANGLE"}));
    }
}

// What a stopped run leaves has names of the tool's and the store's own, which the next run
// removes wherever they lie in the tree; a user's file with a name of the same look stays.
TEST_F(Migration, TheLeftoversOfAStoppedRunAreRemovedAndFilesNamedAlikeAreKept) {
    const char* const leftovers[] = {"~zvmigrate.tmp", "sub\\~ZVMIGRATE.TMP", "sub\\deeper\\d_zv_tmp.zvt",
                                     "zvf1a2b.tmp", "sub\\zvfC.tmp"};
    const char* const kept[] = {"zvfonts.tmp", "zvf12345.tmp", "zvf.tmp", "my~zvmigrate.tmp",
                                "d_zv_tmp.zvt.e"};
    for (const char* name : leftovers)
        write_file(tree.File(name), "left by a stopped run");
    for (const char* name : kept)
        write_file(tree.File(name), "the user's");
    transcript("y");
    for (const char* name : leftovers) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(file_exists(tree.File(name)));
    }
    for (const char* name : kept) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read_file(tree.File(name)), "the user's");
    }
}
