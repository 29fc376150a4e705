// The builder started in-process on an installation of the test's own: its profile in a scratch
// folder, its command line set by the test, its boxes answered by the hook, and resource files
// written for it through the store.
#pragma once

#include "BuilderInstallation.h"
#include "CIBApp.h"
#include "CMainFrame.h"
#include "MessageBoxHook.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CZVProjDoc;
class CZVProjView;

namespace zvtest {

// The program's arguments as the application parses them, for as long as it lives.
class ScopedCommandLine {
public:
    explicit ScopedCommandLine(std::vector<std::string> arguments);
    ~ScopedCommandLine();
    ScopedCommandLine(const ScopedCommandLine&) = delete;
    ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int savedCount_;
    char** savedArguments_;
};

} // namespace zvtest

class BuilderAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a test changes before the builder starts: the profile's lines and the arguments.
    virtual std::string Profile() const;
    virtual std::vector<std::string> Arguments() const { return {}; }

    // A resource file of a Java project with one form per (class, number, title).
    struct FormSpec {
        const char* className;
        int number;
        const char* title;
    };
    std::string WriteResourceFile(const std::string& name, const std::vector<FormSpec>& forms) const;
    CMainFrame* Frame() const { return g_pMainFrame; }
    CZVProjDoc* OnlyDocument() const;
    CZVProjView* ViewOf(CZVProjDoc* document) const;
    // The texts of one column of the view's rows, top to bottom.
    static std::vector<std::string> Column(CZVProjView* view, int column);
    // Lets the posted messages of the builder's windows through, then its idle work.
    void Pump() const;
    // One message taken from the queue, handed on as the application's loop does.
    void HandOn(MSG& message) const;
    // The key pressed on the focused window with the modifiers held, through the application's
    // accelerators; false when no accelerator took it.
    bool PressKey(HWND focus, UINT key, std::initializer_list<int> held) const;
    // The main tool bar's button of the command clicked with the mouse.
    void ClickToolBarButton(UINT command) const;
    int BoxesSaying(const std::string& text) const;
    // Selects the class of that name in the class view's first cluster, as a click does.
    bool SelectClass(const char* name) const;

    zvtest::ScratchFolder scratch_;
    std::unique_ptr<zvtest::BuilderInstallation> installation_;
    std::unique_ptr<zvtest::MessageBoxHook> boxes_;
    std::unique_ptr<zvtest::ScopedCommandLine> commandLine_;
    std::unique_ptr<CIBApp> app_;
    std::string profile_;
    BOOL started_ = FALSE;
};
