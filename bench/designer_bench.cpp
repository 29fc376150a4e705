// The designer at work on a large project, in-process as zvbuilder.exe runs it: a project of 100
// forms of 200 widgets (each bound to an attribute of its class, with a change action) is opened,
// one form is opened in its editor window, its 200 widgets are selected and aligned, and the file
// is saved. Each step's wall time is printed, then the whole and the process's peak memory.
#include "BenchSupport.h"
#include "BuilderInstallation.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CIBApp.h"
#include "CMainFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kForms = 100;
constexpr int kWidgets = 200;
constexpr int kFormsPerClass = 10;

const int kKinds[] = {zvkind::EditStr, zvkind::Label, zvkind::Button, zvkind::Checkbox, zvkind::EditInt};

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
            const int kind = kKinds[index % (sizeof kKinds / sizeof kKinds[0])];
            form.Add(kind, {index % 10 * 90, index / 10 * 30, 80, 24}, field.c_str())
                .Bind({zvtest::Attribute(className, field, "STRING")})
                .Event(zvid::General, zvid::OnChange)
                .Call({zvtest::Procedure(className, "on_" + field, "")});
        }
    }
    project.SaveAs(path);
}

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

// Runs the step with the posted messages it leaves; its seconds.
double Timed(CWinApp& app, const char* name, const std::function<bool()>& step, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    const bool done = step();
    Pump(app);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-36s %8.3f s%s\n", name, seconds, done ? "" : "  FAILED");
    ok = ok && done;
    return seconds;
}

} // namespace

int main() {
    zvtest::ScratchFolder scratch;
    const std::string universe = scratch.File("bench.universe");
    std::ofstream(universe, std::ios::binary) << Universe();
    SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
    const std::string path = scratch.File("bench.zvf");
    WriteProject(path);
    std::printf("designer: %d forms x %d widgets, %.1f MB binary file\n", kForms, kWidgets,
                bench::FileMegabytes(path));

    zvtest::BuilderInstallation installation;
    zvtest::MessageBoxHook boxes;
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
        std::printf("the builder did not start\n");
        return 1;
    }

    bool ok = true;
    CZVProjDoc* document = nullptr;
    CFormEditWnd* editor = nullptr;
    double total = 0;
    total += Timed(
        app, "open the project",
        [&] {
            document = static_cast<CZVProjDoc*>(app.OpenDocumentFile(path.c_str()));
            return document != nullptr;
        },
        ok);
    total += Timed(
        app, "open a form in its editor window",
        [&] {
            CDisplayableClass* cls =
                document ? document->GetProject()->FindDisplayableClass("CLASS_0") : nullptr;
            CZVDefaultWidget* form = cls ? cls->FindFormById(1) : nullptr;
            if (form)
                form->ShowFormWindow();
            editor = form ? form->FindFormWindow() : nullptr;
            return editor != nullptr;
        },
        ok);
    total += Timed(
        app, "select all 200 widgets",
        [&] {
            if (!editor)
                return false;
            editor->GetSurface()->SelectAll();
            return editor->GetSurface()->GetSelection()->GetCount() == kWidgets;
        },
        ok);
    total += Timed(
        app, "align them left",
        [&] {
            if (!editor)
                return false;
            editor->GetSurface()->RunLayoutCommand(ID_ALIGN_LEFT);
            return true;
        },
        ok);
    total += Timed(
        app, "save",
        [&] {
            if (!document)
                return false;
            document->Save();
            return !document->IsModified();
        },
        ok);
    std::printf("%-36s %8.3f s (aim: under 1 s)\n", "whole", total);
    std::printf("peak memory: %.1f MB\n", bench::PeakMegabytes());
    for (const zvtest::RecordedBox& box : boxes.Boxes())
        std::printf("box: %s: %s\n", box.caption.c_str(), box.text.c_str());

    app.CloseAllDocuments(TRUE);
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    return ok && boxes.Boxes().empty() ? 0 : 1;
}
