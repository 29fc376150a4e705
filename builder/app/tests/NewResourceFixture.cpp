// The new-resource fixture.
#include "NewResourceFixture.h"

#include "CNewResourceWizardIds.h"
#include "CZVProjDoc.h"
#include "IBAppResource.h"
#include "desktop/WindowScript.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>

namespace {

// Drives the new-resource wizard through its real windows and reports what came of it. NewResource
// sets up a script for the window with this caption, then sends the New command, which returns
// only when the wizard has closed. For an Eiffel program PutEiffelProjectIn has to come first,
// since the wizard's list is fed through an environment variable that TearDown clears. FolderFiles
// takes a folder's contents for comparison.
const char kWizardCaption[] = "New resource file - Step 1";

void Click(HWND button) {
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

HWND PageControl(HWND sheet, int id) {
    // The page is asked for on every call, so after Next the same helper finds the controls of the
    // following page.
    return ::GetDlgItem(reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)), id);
}

std::string Text(HWND window) {
    char text[MAX_PATH] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

} // namespace

void NewResourceTest::TearDown() {
    ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
    BuilderAppTest::TearDown();
}

void NewResourceTest::PutEiffelProjectIn(const std::string& folder) {
    const std::string universe = scratch_.File("new.universe");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // variable names it.
    std::ofstream(universe, std::ios::binary)
        << "project shop\nfolder " << folder << "\nexecutable " << folder << "\\shop.exe\ncluster root "
        << folder << "\nclass CUSTOMER\n";
    ::SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
}

CZVProjDoc* NewResourceTest::NewResource(Program program, const std::string& folder, const char* name) {
    // The new document is recognised as the one not in this list, so the list must be taken before
    // the command.
    const std::vector<CZVProjDoc*> before = Frame()->Documents();
    const size_t boxesBefore = boxes_->Boxes().size();
    WindowScript wizard(kWizardCaption, [&](HWND sheet) {
        proposed_ = Text(PageControl(sheet, IDC_NEW_RESOURCE_FILE_NAME));
        Click(PageControl(sheet, IDC_NEW_RESOURCE_NEW_PROJECT));
        Click(PageControl(sheet, program == Program::Java ? IDC_NEW_RESOURCE_JAVA : IDC_NEW_RESOURCE_EIFFEL));
        if (name)
            ::SetWindowTextA(PageControl(sheet, IDC_NEW_RESOURCE_FILE_NAME), name);
        Click(::GetDlgItem(sheet, ID_WIZNEXT));
        if (program == Program::Java)
            ::SetWindowTextA(PageControl(sheet, IDC_NEW_RESOURCE_DIRECTORY), folder.c_str());
        // The name box is on the first page, no longer the current one, so that page is fetched by
        // its index.
        HWND namePage = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_INDEXTOHWND, 0, 0));
        shownAtFinish_ = Text(::GetDlgItem(namePage, IDC_NEW_RESOURCE_FILE_NAME));
        Click(::GetDlgItem(sheet, ID_WIZFINISH));
        // A new box means Finish was answered with a message; cancelling closes the wizard, as
        // otherwise the SendMessage below would not return.
        if (boxes_->Boxes().size() > boxesBefore)
            Click(::GetDlgItem(sheet, IDCANCEL));
    });
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW_RESOURCE);
    Pump();
    EXPECT_TRUE(wizard.Ran()) << "the wizard came up";
    for (CZVProjDoc* document : Frame()->Documents())
        if (std::find(before.begin(), before.end(), document) == before.end())
            return document;
    return nullptr;
}

NewResourceTest::Files NewResourceTest::FolderFiles(const std::string& folder) {
    Files files;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that cannot be searched gives the same empty map as one without files.
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        // Subfolders are skipped, and with them the "." and ".." entries.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files[found.cFileName] = zvtest::ReadBytes(folder + "\\" + found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return files;
}

std::string ProgramName(const ::testing::TestParamInfo<NewResourceTest::Program>& info) {
    return info.param == NewResourceTest::Program::Java ? "Java" : "Eiffel";
}
