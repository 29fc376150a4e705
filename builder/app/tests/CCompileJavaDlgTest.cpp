// Compiling a Java class from the main frame: the compiler in the builder's Java machine, its
// lines in the dialog, the outcome in the status bar, and the starts that cannot compile.
#include "BuilderAppFixture.h"

#include "CCompileJavaDlg.h"
#include "CompileDialogWatch.h"
#include "IBAppResource.h"
#include "JavaClassEntry.h"
#include "JavaMachine.h"
#include "ResourceProjectManager.h"

#include <cstdio>
#include <fstream>

namespace {

// Compiles small Java sources through the builder and compares the dialog's lines, the status bar
// text and the message boxes with what is expected. Most tests go through Compile(), which sends
// WM_COMPILE_JAVA to the main frame while a CompileDialogWatch follows the dialog and collects its
// lines. The status bar is read after Compile() returns, when the frame has handled the request.
// Sources are written to the scratch folder before the compile that reads them.
const char kCompilerClass[] = "bk\\zvlocal\\CmpInputStream.class";

class JavaCompileTest : public BuilderAppTest {
protected:
    // The dialog's lines are those of the Java machine's own check, whatever compiler the machine
    // has beside it.
    void SetUp() override {
        ::SetEnvironmentVariableA("ZV_JAVAC", "none");
        // The variable is set before the base fixture starts and is cleared after it has ended, so
        // it covers the fixture's whole life.
        BuilderAppTest::SetUp();
    }
    // A compile makes the source directory the process's current one, which must not stay there
    // when the scratch folder goes.
    void TearDown() override {
        ::SetCurrentDirectoryA(zvtest::BuilderInstallation::ProgramFolder().c_str());
        BuilderAppTest::TearDown();
        ::SetEnvironmentVariableA("ZV_JAVAC", nullptr);
    }
    void WriteSource(const std::string& name, const std::string& text) const {
        // Binary mode keeps the line ends as given. The temporary stream closes at the end of this
        // statement, so the file is complete before a compile reads it.
        std::ofstream(scratch_.File(name), std::ios::binary) << text;
    }
    // Sends the compile request as a class item does and closes the dialog once it is done.
    std::vector<std::string> Compile(const char* className) {
        return Compile(className, scratch_.Path().c_str());
    }
    std::vector<std::string> Compile(const char* className, const char* directory) {
        JavaClassEntry entry(className);
        // SendMessage does not return until the frame has handled the request, so the watch must
        // exist before it. The dialog does not exist yet either, hence a function that looks it up
        // rather than a pointer.
        CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });
        Frame()->SendMessage(WM_COMPILE_JAVA, reinterpret_cast<WPARAM>(&entry),
                             reinterpret_cast<LPARAM>(directory));
        // A start that cannot compile must still bring up a dialog that finishes. An empty result
        // therefore means a dialog without lines, not a missing dialog.
        EXPECT_TRUE(watch.SawFinishedDialog());
        EXPECT_FALSE(watch.TimedOut());
        return watch.Lines();
    }
    std::string StatusText() const {
        CString text;
        Frame()->GetMessageBar()->GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }
};

// Escapes and closes the dialog from the worker's first line on, while the worker still runs.
class EscapingJavaDlg : public CCompileJavaDlg {
public:
    using CCompileJavaDlg::CCompileJavaDlg;
    void AddLine(const char* text) override {
        // The flag goes up before the messages are sent, so later lines do not send them again.
        if (!m_bEscaped) {
            m_bEscaped = true;
            ::SendMessageA(m_hWnd, WM_COMMAND, IDCANCEL, 0);
            ::SendMessageA(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        // The line is added after both messages were handled, so the test's expected lines also
        // show that the dialog outlived them.
        CCompileJavaDlg::AddLine(text);
    }
    bool m_bEscaped = false;
};

} // namespace

TEST_F(JavaCompileTest, TheCompilerLinesFillTheDialogAndTheOutcomeGoesToTheStatusBar) {
    WriteSource("Hello.java", "public class Hello {\n    void greet() { }\n}\n");
    WriteSource("shop\\Order.java", "class Order {\n    void pay( {\n    }\n}\n");
    struct Case {
        const char* className;
        std::vector<std::string> lines;
        const char* status;
    };
    const Case cases[] = {
        {"Hello", {"Compiling Hello.java", "Hello.java: no errors"}, "Compilation finished successfully."},
        {"shop.Order",
         {"Compiling shop.Order.java", "shop.Order.java:4: ')' expected", "1 error"},
         "Compilation failed."},
        {"Missing",
         {"Compiling Missing.java",
          "error: cannot read Missing.java (looked for " + scratch_.File("Missing.java") + ")", "1 error"},
         "Compilation failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.lines, Compile(c.className));
        EXPECT_EQ(c.status, StatusText());
    }
    EXPECT_TRUE(boxes_->Boxes().empty()) << "a failed Java compile offers no diagnostic file";
}

TEST_F(JavaCompileTest, WithoutADirectoryTheSourceIsTakenInTheCurrentFolder) {
    WriteSource("Hello.java", "class Hello {}\n");
    ASSERT_TRUE(::SetCurrentDirectoryA(scratch_.Path().c_str()));
    EXPECT_EQ((std::vector<std::string>{"Compiling Hello.java", "Hello.java: no errors"}),
              Compile("Hello", nullptr));
    EXPECT_EQ("Compilation finished successfully.", StatusText());
}

TEST_F(JavaCompileTest, EscapeAndTheCloseBoxDuringTheCompileAreIgnoredUntilItEnds) {
    WriteSource("Hello.java", "class Hello {}\n");
    JavaClassEntry entry("Hello");
    EscapingJavaDlg dialog(&entry, scratch_.Path().c_str(), Frame());
    // The test runs this dialog itself, without the frame, so the watch is handed its address.
    CompileDialogWatch watch([&dialog] { return &dialog; });
    EXPECT_EQ(IDOK, dialog.DoModal()) << "ended by Close, not by the Escape";
    EXPECT_TRUE(dialog.m_bEscaped);
    EXPECT_EQ((std::vector<std::string>{"Compiling Hello.java", "Hello.java: no errors"}), watch.Lines());
    EXPECT_TRUE(dialog.Succeeded());
}

TEST_F(JavaCompileTest, AMissingMachineLibraryFailsTheCompileWithItsBoxAndTheBuilderGoesOn) {
    // Nothing creates this folder, and the path is set before the first compile, so loading the
    // library from it fails.
    std::snprintf(g_szJavaHome, sizeof g_szJavaHome, "%s", scratch_.File("no-kit").c_str());
    WriteSource("Hello.java", "class Hello {}\n");
    EXPECT_TRUE(Compile("Hello").empty());
    EXPECT_EQ(1, BoxesSaying("Can't load \"javai.dll\". Check PATH vapiable."));
    EXPECT_EQ("Compilation failed.", StatusText());
    EXPECT_EQ(nullptr, JavaMachine::Machine());
    EXPECT_TRUE(::IsWindow(Frame()->m_hWnd));
    EXPECT_EQ(0, Frame()->SendMessage(WM_NULL)) << "the builder still answers";
}

TEST_F(JavaCompileTest, AMissingCompilerClassIsReportedAndLookedForAgainInTheSameMachine) {
    WriteSource("Hello.java", "class Hello {}\n");
    const std::string installed = installation_->File(kCompilerClass);
    const std::string aside = scratch_.File("CmpInputStream.class");
    // The class is moved rather than deleted, so that it can be put back for the second compile.
    ASSERT_TRUE(::MoveFileA(installed.c_str(), aside.c_str()));
    EXPECT_TRUE(Compile("Hello").empty());
    EXPECT_EQ(1, BoxesSaying("Class bk.zvlocal.CmpInputStream not found. Check environment."));
    EXPECT_EQ("Compilation failed.", StatusText());
    // The machine starts although the class is missing. Its pointer is kept to show below that the
    // second compile uses the same one.
    JavaVM* machine = JavaMachine::Machine();
    ASSERT_NE(nullptr, machine);

    ASSERT_TRUE(::MoveFileA(aside.c_str(), installed.c_str()));
    EXPECT_EQ((std::vector<std::string>{"Compiling Hello.java", "Hello.java: no errors"}), Compile("Hello"));
    EXPECT_EQ("Compilation finished successfully.", StatusText());
    EXPECT_EQ(machine, JavaMachine::Machine());
    // This one box is from the first compile; the second adds none.
    EXPECT_EQ(1u, boxes_->Boxes().size());
}

// The dialog is not shown, so no builder is needed. The dot stays a dot in the name.
TEST(CCompileJavaDlg, TheSourceIsTheClassFullNameWithTheJavaExtension) {
    JavaClassEntry entry("shop.Order");
    CCompileJavaDlg dialog(&entry, nullptr);
    EXPECT_STREQ("shop.Order.java", dialog.GetFileName());
}
