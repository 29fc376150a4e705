// Compiling an Eiffel project from the main frame: the compiler library's output reaches the
// dialog through the frame, projects and universes that cannot be opened are told by boxes, and a
// failed compile offers the compiler's diagnostic file.
#include "BuilderAppFixture.h"

#include "CompileDialogWatch.h"
#include "EiffelProject.h"
#include "IBAppResource.h"
#include "ResourceProjectManager.h"

#include <fstream>

namespace {

// An "output" line adds a line to the dialog, while a "progress" line replaces the last one. For
// shop, "Degree 6: examining 3 classes" gives way to Degree 5 and then to "Degree 4: done", which
// leaves three lines out of five. "build failed" makes the compile of broken fail after its
// output.
const char kUniverse[] = "project shop\n"
                         "output Assembling shop\n"
                         "output Degree 6: examining 3 classes\n"
                         "progress Degree 5: 3 classes left\n"
                         "progress Degree 4: done\n"
                         "output System recompiled.\n"
                         "cluster root C:\\shop\\root\n"
                         "class ROOT\n"
                         "project broken\n"
                         "build failed\n"
                         "output Degree 6\n"
                         "output Error: VEEN in ROOT\n"
                         "cluster root C:\\broken\\root\n"
                         "class ROOT\n";

// Serves both as the expected text and as the key by which the captions are told apart, so the two
// checks cannot drift.
const char kDiagnosticQuestion[] = "Would you like to see compilation diagnostic?";

class EiffelCompileTest : public BuilderAppTest {
protected:
    // The universe is written and the variable set before the base set-up starts the builder, so
    // the builder finds them from the beginning. The scratch folder is a member and exists by
    // then.
    void SetUp() override {
        universe_ = scratch_.File("test.universe");
        std::ofstream(universe_, std::ios::binary) << kUniverse;
        ::SetEnvironmentVariableA("HV30_UNIVERSE", universe_.c_str());
        BuilderAppTest::SetUp();
    }
    // The reverse order of the set-up: the builder is taken down while the variable still names
    // the universe.
    void TearDown() override {
        BuilderAppTest::TearDown();
        ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
    }
    int ProjectId(const char* name) { return OpenEiffelRepository(name, g_szHvBin)->GetProjectId(); }
    // Sends the compile request as a class item does and closes the dialog once it is done.
    std::vector<std::string> Compile(EiffelProject* project) {
        // The watch has to exist before the message is sent, since SendMessage returns only after
        // the compile dialog has closed. It asks the frame for the dialog because the frame's
        // handler creates it.
        CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });
        Frame()->SendMessage(WM_COMPILE_EIFFEL, reinterpret_cast<WPARAM>(project));
        EXPECT_TRUE(watch.SawFinishedDialog());
        EXPECT_FALSE(watch.TimedOut());
        EXPECT_FALSE(Frame()->IsEiffelCompileRunning());
        // The dialog is gone by now, so the lines come from the watch's own copy.
        return watch.Lines();
    }
    std::string StatusText() const {
        CString text;
        Frame()->GetMessageBar()->GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }

    std::string universe_;
};

} // namespace

TEST_F(EiffelCompileTest, TheCompilerOutputFillsTheDialogThroughTheFrameAndAFailureOffersTheDiagnostic) {
    // A project that was never opened from the universe; the row with a null name uses it to reach
    // the "Invalid Eiffel project" box.
    EiffelProject unknown;
    struct Case {
        const char* what;
        const char* project; // null: a project the compiler does not know
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
        const char* status;
    };
    const Case cases[] = {
        {"built",
         "shop",
         {"Assembling shop", "Degree 4: done", "System recompiled."},
         {},
         "Compilation finished successfully."},
        {"failed",
         "broken",
         {"Degree 6", "Error: VEEN in ROOT"},
         {kDiagnosticQuestion},
         "Compilation failed."},
        {"not known", nullptr, {}, {"Invalid Eiffel project", kDiagnosticQuestion}, "Compilation failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the boxes of the row before would still be counted in this row's
        // texts.
        boxes_->Clear();
        // No declines the offer to show the diagnostic file. The built row shows no box and leaves
        // the answer unused.
        boxes_->Answer(IDNO);
        EiffelProject* project = c.project ? OpenEiffelRepository(c.project, g_szHvBin) : &unknown;
        // A named project must have been found in the universe, or the row would fail for the
        // wrong reason; the unknown project is exempt.
        ASSERT_TRUE(!c.project || project->GetProjectId() > 0);
        EXPECT_EQ(c.lines, Compile(project));
        EXPECT_EQ(c.boxes, boxes_->Texts());
        EXPECT_EQ(c.status, StatusText());
    }
    // After the loop the hook holds the boxes of the last row, which shows one of each kind, so
    // both captions are checked.
    for (const zvtest::RecordedBox& box : boxes_->Boxes())
        EXPECT_EQ(box.text == kDiagnosticQuestion ? "Compilation failed" : "Compilation Error", box.caption);
}

TEST_F(EiffelCompileTest, AUniverseThatCannotBeOpenedIsReportedAndTheCompileFails) {
    // The project is opened while the universe is still readable and so has a valid id. The
    // variable is changed afterwards, which moves the failure to the compile itself.
    EiffelProject* shop = OpenEiffelRepository("shop", g_szHvBin);
    ASSERT_GT(shop->GetProjectId(), 0);
    ::SetEnvironmentVariableA("HV30_UNIVERSE", scratch_.File("gone.universe").c_str());
    // The answers are queued in the order the boxes appear: OK for the error, then No for the
    // diagnostic question.
    boxes_->Answer(IDOK);
    boxes_->Answer(IDNO);
    EXPECT_TRUE(Compile(shop).empty());
    EXPECT_EQ(
        (std::vector<std::string>{"Invalid Eiffel project. Please check einvironment.", kDiagnosticQuestion}),
        boxes_->Texts());
    EXPECT_EQ("Compilation failed.", StatusText());
}

// Needs no running builder, as the command line is built by a static function from the two folders
// alone. Quoting each path keeps one with blanks, such as C:\Win Dir, a single argument, and the
// ampersand passes through unchanged.
TEST(CMainFrame, TheDiagnosticCommandLineQuotesNotepadAndTheResultFile) {
    struct Case {
        const char* windows;
        const char* current;
        const char* commandLine;
    };
    const Case cases[] = {
        {"C:\\windows", "C:\\shop", "\"C:\\windows\\NOTEPAD.EXE\" \"C:\\shop\\RESULT.OUT\""},
        {"C:\\Win Dir", "C:\\My Projects\\shop & co",
         "\"C:\\Win Dir\\NOTEPAD.EXE\" \"C:\\My Projects\\shop & co\\RESULT.OUT\""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.commandLine, CMainFrame::DiagnosticCommandLine(c.windows, c.current));
}
