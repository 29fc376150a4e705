// The in-process builder fixture.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "ResourceFileBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <fstream>

namespace zvtest {

// Runs the whole builder inside the test process and drives it through window messages. SetUp
// prepares the installation, the message box hook, the profile and the command line, and then
// starts the application; TearDown closes it and undoes these in reverse. In between, the helpers
// write resource files, send keys and clicks, and look up documents, views and list texts. Input
// helpers end with Pump, so a test sees the state after the queued messages have been handled.
ScopedCommandLine::ScopedCommandLine(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)), savedCount_(__argc), savedArguments_(__argv) {
    // The pointers lead into the strings held by arguments_, so that vector must not change while
    // __argv points here.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    // C ends the argument array with a null pointer, which __argc does not count.
    pointers_.push_back(nullptr);
    __argc = static_cast<int>(arguments_.size());
    __argv = pointers_.data();
}

// Puts the process's own arguments back before the strings behind the replaced ones are destroyed.
ScopedCommandLine::~ScopedCommandLine() {
    __argc = savedCount_;
    __argv = savedArguments_;
}

} // namespace zvtest

namespace {
const int kJavaProject = 0xCAFE;
const int kStringTag = 11;
} // namespace

std::string BuilderAppTest::Profile() const {
    // A window that never takes the desktop's activation from other tests, and no tip of the day.
    return "[Settings]\r\nWindowPos=0,4,-1,-1,-1,-1,20,20,820,620\r\n[Tip]\r\nStartUp=1\r\n";
}

void BuilderAppTest::SetUp() {
    installation_ = std::make_unique<zvtest::BuilderInstallation>();
    boxes_ = std::make_unique<zvtest::MessageBoxHook>();
    profile_ = scratch_.File("zvbuilder.ini");
    // The temporary stream closes at the end of this statement, so the profile is completely
    // written before the application starts.
    std::ofstream(profile_, std::ios::binary) << Profile();
    // Started as an embedded server the builder shows no splash window.
    std::vector<std::string> arguments{"zvbuilder.exe", "-Embedding"};
    for (const std::string& argument : Arguments())
        arguments.push_back(argument);
    commandLine_ = std::make_unique<zvtest::ScopedCommandLine>(arguments);
    app_ = std::make_unique<CIBApp>();
    // Only the pointer is handed over: profile_ must stay unchanged for as long as app_ uses it.
    app_->m_pszProfileName = profile_.c_str();
    app_->m_nCmdShow = SW_SHOWNOACTIVATE;
    started_ = app_->InitInstance();
    // A fatal failure here skips the test body, but TearDown still runs, which is why it checks
    // its pointers.
    ASSERT_TRUE(started_);
}

void BuilderAppTest::TearDown() {
    if (app_ && app_->m_pMainWnd && g_pMainFrame) {
        app_->CloseAllDocuments(TRUE);
        app_->m_pMainWnd->DestroyWindow();
    }
    MSG quit;
    // A WM_QUIT left in the thread's queue would reach the message loop of the next test.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // The application goes first, while the arguments, the hook and the installation it was
    // started with still exist.
    app_.reset();
    commandLine_.reset();
    boxes_.reset();
    installation_.reset();
}

std::string BuilderAppTest::WriteResourceFile(const std::string& name,
                                              const std::vector<FormSpec>& forms) const {
    zvtest::ResourceFileBuilder file(scratch_.Path().c_str(), kJavaProject);
    // The title is also the form's caption, as a form made in the builder has it.
    for (const FormSpec& form : forms)
        zvtest::Widget(file.Form(form.className, form.number, form.title))
            .SetValue({zvid::Properties, zvid::Window, zvid::Title}, zvtest::Literal{kStringTag, form.title});
    const std::string path = scratch_.File(name);
    file.SaveAs(path);
    return path;
}

// Null both when no document is open and when there are several, so a test cannot pick one by
// accident.
CZVProjDoc* BuilderAppTest::OnlyDocument() const {
    const std::vector<CZVProjDoc*>& documents = Frame()->Documents();
    return documents.size() == 1 ? documents.front() : nullptr;
}

CZVProjView* BuilderAppTest::ViewOf(CZVProjDoc* document) const {
    for (CZVProjView* view : Frame()->Views())
        if (view->GetDocument() == document)
            return view;
    return nullptr;
}

std::vector<std::string> BuilderAppTest::Column(CZVProjView* view, int column) {
    std::vector<std::string> texts;
    CListCtrl& list = view->GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.push_back(static_cast<LPCSTR>(list.GetItemText(i, column)));
    return texts;
}

void BuilderAppTest::HandOn(MSG& message) const {
    // The message is already off the queue, so returning drops it and the test carries on.
    if (message.message == WM_QUIT)
        return;
    // A message consumed here, such as an accelerator key, must not be dispatched as well.
    if (!app_->PreTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void BuilderAppTest::Pump() const {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        HandOn(message);
    // Repeats idle work with a rising count until OnIdle reports that none is left, as the
    // framework's own loop does. Messages posted by this work wait for the next Pump.
    for (LONG count = 0; app_->OnIdle(count); ++count) {
    }
}

// Hands the key straight to PreTranslateMessage without queueing it. A key that is not translated
// there is not dispatched, and no key release follows; the result tells whether it was taken.
bool BuilderAppTest::PressKey(HWND focus, UINT key, std::initializer_list<int> held) const {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
    // The high bit of a key's byte marks it as held down.
    for (int modifier : held)
        pressed[modifier] = 0x80;
    SetKeyboardState(pressed);
    MSG message{focus, WM_KEYDOWN, key, 1};
    const BOOL translated = app_->PreTranslateMessage(&message);
    // Restored before Pump, so that queued messages are not handled with the modifiers still held.
    SetKeyboardState(keys);
    Pump();
    return translated != FALSE;
}

void BuilderAppTest::ClickToolBarButton(UINT command) const {
    auto* bar = static_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    CRect button;
    bar->GetItemRect(bar->CommandToIndex(command), &button);
    const LPARAM centre = MAKELPARAM(button.CenterPoint().x, button.CenterPoint().y);
    // Both messages are handled before SendMessage returns; Pump then deals with whatever the
    // click posted.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre);
    bar->SendMessage(WM_LBUTTONUP, 0, centre);
    Pump();
}

// Counts only boxes whose whole text is equal, not those that merely contain it.
int BuilderAppTest::BoxesSaying(const std::string& text) const {
    int count = 0;
    for (const zvtest::RecordedBox& box : boxes_->Boxes())
        count += box.text == text ? 1 : 0;
    return count;
}

// Searches the direct children of the first root item and takes the first with that exact text.
// False when there is no tree, no root item or no match, or when the selection is refused.
bool BuilderAppTest::SelectClass(const char* name) const {
    HTREEITEM cluster = g_pClassView ? g_pClassView->GetRootItem() : nullptr;
    if (!cluster)
        return false;
    g_pClassView->Expand(cluster, TVE_EXPAND);
    for (HTREEITEM item = g_pClassView->GetChildItem(cluster); item;
         item = g_pClassView->GetNextSiblingItem(item))
        if (g_pClassView->GetItemText(item) == name)
            return g_pClassView->SelectItem(item) != FALSE;
    return false;
}
