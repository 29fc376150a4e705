// The main frame: its placement from and to the profile, the watcher of the workbench's saves and
// the reload it brings, auto-save, and closing with a modified document.
#include "BuilderAppFixture.h"

#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "PreferenceStore.h"
#include "ResourceFileBuilder.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace {

// Drives the main frame with the messages that the system, its timers and its menus would send,
// then checks documents, files, message boxes, caption and menu states. Reloading and auto-saving
// take two steps: a signal or timer message marks the work as due, and Pump() lets the frame carry
// it out, so tests look at the due flag in between. Answers to message boxes are queued before the
// action that brings the boxes up. The form editor tests share a fixture that writes a sample file
// and opens its form.
const char kReloadQuestion[] = "Some projects have been changed outside of ZV and will be reloaded now.";

// Ten numbers as the frame writes them; fewer when the text is malformed.
int ParsePlacement(const CString& text, WINDOWPLACEMENT& placement) {
    // The text has the structure's fields in order but without its length: flags, show command,
    // minimized and maximized positions, then the normal rectangle. The result is the number of
    // fields read, so callers compare it with 10.
    return std::sscanf(text, "%u,%u,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", &placement.flags, &placement.showCmd,
                       &placement.ptMinPosition.x, &placement.ptMinPosition.y, &placement.ptMaxPosition.x,
                       &placement.ptMaxPosition.y, &placement.rcNormalPosition.left,
                       &placement.rcNormalPosition.top, &placement.rcNormalPosition.right,
                       &placement.rcNormalPosition.bottom);
}

TEST_F(BuilderAppTest, TheWindowPlacementComesFromTheProfileAndGoesBackToItOnClosing) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ASSERT_TRUE(Frame()->GetWindowPlacement(&placement));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(20, 20, 820, 620));
    EXPECT_FALSE(Frame()->IsZoomed());

    // MoveWindow takes a width and height, while the profile holds edges: 40 + 700 gives the right
    // edge 740 and 50 + 500 the bottom edge 550 expected below.
    Frame()->MoveWindow(40, 50, 700, 500);
    Frame()->SendMessage(WM_CLOSE);
    WINDOWPLACEMENT written{};
    ASSERT_EQ(ParsePlacement(app_->GetProfileString("Settings", "WindowPos"), written), 10);
    EXPECT_EQ(written.flags, 0u);
    EXPECT_EQ(CRect(written.rcNormalPosition), CRect(40, 50, 740, 550));
}

// Runs the builder with a watch event private to this process. The frame class holds the name as a
// static pointer, so SetUp swaps it before the base fixture starts the builder, and TearDown puts
// the old one back after the builder has gone.
class WatchedBuilderTest : public BuilderAppTest {
protected:
    void SetUp() override {
        // An event of this test's own: builders of other test programs watch the real one, and a
        // signal of it would reload their documents.
        framesEvent_ = CMainFrame::s_lpszWatchEventName;
        // The process id keeps test programs that run at the same time from signalling each other.
        eventName_ = "Zorvel test saved " + std::to_string(GetCurrentProcessId());
        CMainFrame::s_lpszWatchEventName = eventName_.c_str();
        BuilderAppTest::SetUp();
    }
    void TearDown() override {
        BuilderAppTest::TearDown();
        CMainFrame::s_lpszWatchEventName = framesEvent_;
    }
    // Signals the event as the workbench does, leaving it set, and waits for the frame to hear it.
    void SignalSaved() {
        // Named events are shared, so this opens the event if the watcher has already created it
        // and creates it otherwise. It is a manual-reset event, which stays set after a waiting
        // thread has been released.
        HANDLE event = CreateEventA(nullptr, TRUE, FALSE, eventName_.c_str());
        ASSERT_NE(event, nullptr);
        SetEvent(event);
        // Waits at most 200 rounds of 10 ms, about two seconds. Messages are dispatched here
        // directly instead of by Pump(), so the reload is still due when this returns. Running out
        // of time is no failure here; a test that depends on the signal checks IsReloadDue()
        // itself.
        for (int i = 0; i < 200 && !Frame()->IsReloadDue(); ++i) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
            Sleep(10);
        }
        CloseHandle(event);
    }

    // The event the frame's watcher waits on when nobody changed it: the one the workbench sets.
    const char* framesEvent_ = nullptr;
    // CMainFrame's static pointer refers to this string's characters, so the string must stay
    // unchanged until TearDown has restored the old name.
    std::string eventName_;
};

// The signal test below shows that the watcher waits on the frame's event name; this one that the
// frame's own name is the one the Halvern workbench signals.
TEST_F(WatchedBuilderTest, TheFramesWatcherWaitsOnTheHalvernWorkbenchsEvent) {
    // SetUp saved this pointer before the swap, so it is the frame's own name. Event names are
    // compared exactly, including case, and another spelling would be a different event.
    EXPECT_STREQ(framesEvent_, "Halvern project context saved");
}

TEST_F(WatchedBuilderTest, OneSignalAsksOnceAndReopensTheDocuments) {
    const std::string path = WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}});
    ASSERT_NE(app_->OpenDocumentFile(path.c_str()), nullptr);
    SignalSaved();
    ASSERT_TRUE(Frame()->IsReloadDue());
    Pump();
    // The event is still set, so the watcher gets time to hear it again. The count below must stay
    // at one even after this second round.
    Sleep(200);
    Pump();
    EXPECT_EQ(BoxesSaying(kReloadQuestion), 1);
    ASSERT_NE(OnlyDocument(), nullptr);
    EXPECT_EQ(OnlyDocument()->GetPathName(), CString(path.c_str()));
    EXPECT_FALSE(Frame()->IsReloadDue());
}

// The question comes once: a document whose close is cancelled stays open as it was, unread,
// while the others are read again from their files.
TEST_F(WatchedBuilderTest, ACancelledCloseKeepsThatDocumentAndReloadsTheOthers) {
    const std::string kept = WriteResourceFile("kept.zvf", {{"CUSTOMER", 1, "Customer"}});
    const std::string other = WriteResourceFile("other.zvf", {{"ORDER", 1, "Order"}});
    auto* keptDocument = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(kept.c_str()));
    ASSERT_NE(keptDocument, nullptr);
    ASSERT_NE(app_->OpenDocumentFile(other.c_str()), nullptr);
    // The flag makes closing this document ask about saving, which is where the cancel comes in.
    keptDocument->SetModifiedFlag(TRUE);
    // Both files gain a second form behind the builder's back. A document read again shows two
    // rows, and one left alone still shows one.
    WriteResourceFile("kept.zvf", {{"CUSTOMER", 1, "Customer"}, {"CUSTOMER", 2, "Customer lines"}});
    WriteResourceFile("other.zvf", {{"ORDER", 1, "Order"}, {"ORDER", 2, "Order lines"}});
    boxes_->Clear();
    // The answers are queued in the order of the boxes: OK for the reload question, then Cancel
    // for saving the kept document.
    boxes_->Answer(IDOK);
    boxes_->Answer(IDCANCEL);

    SignalSaved();
    Pump();

    EXPECT_EQ(BoxesSaying("Save changes to " + kept + "?"), 1);
    const std::vector<CZVProjDoc*>& documents = Frame()->Documents();
    ASSERT_EQ(documents.size(), 2u);
    ASSERT_NE(std::find(documents.begin(), documents.end(), keptDocument), documents.end());
    EXPECT_TRUE(keptDocument->IsModified());
    EXPECT_EQ(Column(ViewOf(keptDocument), 0), (std::vector<std::string>{"Customer"})) << "not read again";
    // The order of the documents after a reload is not relied on: of the two, the reloaded one is
    // whichever is not the kept one.
    CZVProjDoc* reloaded = documents.front() == keptDocument ? documents.back() : documents.front();
    EXPECT_EQ(reloaded->GetPathName(), CString(other.c_str()));
    EXPECT_EQ(Column(ViewOf(reloaded), 0), (std::vector<std::string>{"Order", "Order lines"}));
}

TEST_F(WatchedBuilderTest, ASignalWithNoDocumentOpenAsksNothing) {
    SignalSaved();
    // The signal marks a reload as due even with nothing open. It is the pumped step that finds no
    // documents and clears the mark without a question.
    ASSERT_TRUE(Frame()->IsReloadDue());
    Pump();
    EXPECT_EQ(BoxesSaying(kReloadQuestion), 0);
    EXPECT_FALSE(Frame()->IsReloadDue());
}

TEST_F(BuilderAppTest, AutoSaveSavesTheModifiedDocumentsAndLeavesTheOthersByteForByte) {
    const std::string changed = WriteResourceFile("changed.zvf", {{"CUSTOMER", 1, "Customer"}});
    const std::string untouched = WriteResourceFile("untouched.zvf", {{"ORDER", 1, "Order"}});
    // The bytes are taken before the builder opens the file, so a write on opening would show up
    // as well as one by auto-save.
    const std::vector<unsigned char> untouchedBytes = zvtest::ReadBytes(untouched);
    auto* changedDoc = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(changed.c_str()));
    ASSERT_NE(app_->OpenDocumentFile(untouched.c_str()), nullptr);
    ASSERT_NE(changedDoc, nullptr);
    // The form goes straight into the document's base, and the modified flag is then set by hand,
    // since it is what marks the document for saving.
    zvf_add_form(changedDoc->GetProject()->GetBase(), "CUSTOMER", 2, "Customer details");
    changedDoc->SetModifiedFlag(TRUE);

    // Sending the timer's message spares waiting for the real interval. The handler marks the save
    // as due, and Pump() below performs it.
    Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
    ASSERT_TRUE(Frame()->IsAutoSaveDue());
    Pump();

    EXPECT_FALSE(Frame()->IsAutoSaveDue());
    EXPECT_FALSE(changedDoc->IsModified());
    // The file is opened afresh with the file library, so the form must have reached the disk and
    // not just the document in memory.
    zvbase* saved = zvf_open_base(changed.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(zvf_get_form_alias(saved, "CUSTOMER", 2), "Customer details");
    zvf_close_base(saved);
    EXPECT_EQ(zvtest::ReadBytes(untouched), untouchedBytes);
}

// A round that wrote nothing says so; one that wrote says what.
TEST_F(BuilderAppTest, AutoSaveSaysWhatItSavedOrThatThereWasNothingToSave) {
    auto* first = static_cast<CZVProjDoc*>(
        app_->OpenDocumentFile(WriteResourceFile("first.zvf", {{"CUSTOMER", 1, "Customer"}}).c_str()));
    auto* second = static_cast<CZVProjDoc*>(
        app_->OpenDocumentFile(WriteResourceFile("second.zvf", {{"ORDER", 1, "Order"}}).c_str()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::string firstPath = static_cast<LPCSTR>(first->GetPathName());
    const struct {
        const char* name;
        std::vector<CZVProjDoc*> modified;
        std::string status;
    } rounds[] = {
        {"nothing changed", {}, "Auto Save: nothing to save."},
        {"one document changed", {first}, "Auto Save OK: saved \"" + firstPath + "\"."},
        {"both changed", {first, second}, "Auto Save OK: saved \"" + firstPath + "\" and 1 more."},
    };
    // The rounds run in the same builder, and each needs both documents unmodified at its start.
    // The last check of a round makes sure of that for the next. With both changed, the first is
    // named and the other counted, hence "and 1 more".
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        for (CZVProjDoc* document : round.modified)
            document->SetModifiedFlag(TRUE);
        Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
        ASSERT_TRUE(Frame()->IsAutoSaveDue());
        Pump();
        CString status;
        Frame()->GetMessageBar()->GetWindowText(status);
        EXPECT_EQ(std::string(static_cast<LPCSTR>(status)), round.status);
        EXPECT_FALSE(first->IsModified() || second->IsModified());
    }
}

TEST_F(BuilderAppTest, ClosingWithAModifiedDocumentAsksAndCancelKeepsItOpen) {
    const std::string path = WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}});
    CDocument* document = app_->OpenDocumentFile(path.c_str());
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
    boxes_->Clear();
    // Cancel is the answer to the save question, which has to stop the frame from closing as well
    // as the document.
    boxes_->Answer(IDCANCEL);
    Frame()->SendMessage(WM_CLOSE);
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_NE(boxes_->Boxes()[0].text.find("shop.zvf"), std::string::npos);
    ASSERT_NE(g_pMainFrame, nullptr);
    EXPECT_EQ(OnlyDocument(), document);
}

// A form keeps its place in the file when its editor opens, whatever the window's size.
TEST_F(BuilderAppTest, ReopeningAFormAndShowingItsPropertySheetLeavesItsFileUnmodified) {
    const std::string path = WriteResourceFile("shown.zvf", {{"CUSTOMER", 1, "Customer"}});
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(document, nullptr);
    CZVDefaultWidget* form = document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(form, nullptr);
    // This is the rectangle as read from the file, before an editor window exists that could
    // change it.
    const CRect stored = form->GetRect();
    form->ShowFormWindow();
    Pump();
    ASSERT_NE(form->FindFormWindow(), nullptr);
    EXPECT_EQ(form->GetRect(), stored);
    EXPECT_FALSE(document->IsModified()) << "a form keeps its rectangle when its editor opens";
    // Saving gives the second opening a known unmodified start, and the rectangle taken after it
    // is the one whose size must survive.
    document->Save();
    ASSERT_FALSE(document->IsModified());
    const CRect placed = form->GetRect();
    // Destroying the window ends the editor, so its pointer is looked up again after the form is
    // shown a second time.
    form->FindFormWindow()->DestroyWindow();
    Pump();

    form->ShowFormWindow();
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(form->GetRect().Size(), placed.Size());
    EXPECT_FALSE(document->IsModified()) << "opening a form is no edit";

    // Filling the property sheet from the form must not count as an edit either, so the flag is
    // checked once more after it is shown.
    Frame()->ShowPropertySheet(editor);
    Pump();

    ASSERT_NE(Frame()->GetPropSheetFrame(), nullptr);
    EXPECT_TRUE(Frame()->GetPropSheetFrame()->IsWindowVisible());
    EXPECT_FALSE(document->IsModified()) << "closing would ask to save a file nobody changed";
}

// The shop project's Customer form with three labels of different widths, open in its editor.
class FormEditorFrameTest : public BuilderAppTest {
protected:
    CFormEditWnd* OpenCustomerEditor() {
        path_ = scratch_.File("shop.zvf");
        {
            // The block ends the fixture's life before the builder opens the file it wrote.
            zvtest::ResourceFixture file(0xEFFE, "shop");
            zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
            // The numbers are left, top, width and height. The widths 60, 80 and 100 differ, so a
            // command that makes them equal can be seen to have worked.
            form.Add(2, {10, 10, 60, 20}, "Name");
            form.Add(2, {10, 40, 80, 20}, "Age");
            form.Add(2, {10, 70, 100, 20}, "Rating");
            file.SaveAs(path_);
        }
        document_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path_.c_str()));
        // A file that did not open gives null here, before form_ is looked up through the
        // document. Callers check the returned editor before they use it.
        if (!document_)
            return nullptr;
        form_ = document_->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form_->ShowFormWindow();
        Pump();
        return form_->FindFormWindow();
    }
    void Command(UINT id) const {
        // A zero high word in the command's parameter is how a menu choice arrives. The pump
        // afterwards lets work put off by the command finish before the test looks at its effects.
        Frame()->SendMessage(WM_COMMAND, id, 0);
        Pump();
    }
    // The state of the menu bar's entry after the frame updated its popup, as when the user opens
    // it; -1 when the menu bar has no such entry.
    UINT MenuState(UINT id) const {
        // The bar is fetched on each call because the frame changes its menu with the active
        // window.
        HMENU bar = Frame()->GetMenu() ? Frame()->GetMenu()->m_hMenu : nullptr;
        for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
            HMENU popup = GetSubMenu(bar, i);
            // An entry without a popup gives a null handle, and GetMenuState returns -1 for a
            // command that the popup lacks. Both mean looking further along the bar.
            if (!popup || GetMenuState(popup, id, MF_BYCOMMAND) == static_cast<UINT>(-1))
                continue;
            // This message makes the frame update the popup's entries, so the state has to be read
            // after it; before it, the state could be from an earlier opening.
            Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(i, FALSE));
            return GetMenuState(popup, id, MF_BYCOMMAND);
        }
        return static_cast<UINT>(-1);
    }
    // Opens the menu bar's popup of that title and chooses its entry of that text (up to the key's
    // name) as the user does; false when the entry is missing or disabled.
    bool Choose(const std::string& popupTitle, const std::string& entryText) const {
        HMENU bar = Frame()->GetMenu() ? Frame()->GetMenu()->m_hMenu : nullptr;
        for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
            if (MenuText(bar, i) != popupTitle)
                continue;
            HMENU popup = GetSubMenu(bar, i);
            Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(i, FALSE));
            // The entries are counted after the update, which may change the popup's contents.
            for (int j = 0; j < GetMenuItemCount(popup); ++j) {
                const std::string text = MenuText(popup, j);
                // Menu text has the key's name after a tab, so "Select &All\tCtrl+A" is compared
                // as "Select &All". Without a tab, find gives npos and substr keeps the whole
                // text. The ampersands are part of the comparison.
                if (text.substr(0, text.find('\t')) != entryText)
                    continue;
                if (GetMenuState(popup, j, MF_BYPOSITION) & MF_GRAYED)
                    return false;
                Command(GetMenuItemID(popup, j));
                return true;
            }
        }
        return false;
    }
    static std::string MenuText(HMENU menu, int position) {
        // The buffer starts empty, so an entry without text, such as a separator, gives an empty
        // string. Longer texts are cut to 127 characters.
        char text[128] = "";
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        return text;
    }
    std::string Caption() const {
        CString caption;
        Frame()->GetWindowText(caption);
        return static_cast<LPCSTR>(caption);
    }
    std::string PathCaption() const {
        return "Zorvel Builder - " + std::string(static_cast<LPCSTR>(document_->GetProject()->GetPath()));
    }
    // The caption's path is cut to 64 characters beside a form's title.
    std::string FormCaption() const {
        const std::string path = static_cast<LPCSTR>(document_->GetProject()->GetPath());
        return "Zorvel Builder - " + path.substr(0, 64) + " - [Form:Customer]";
    }
    std::set<int> ChildWidths() const {
        // A set keeps equal widths once, so its size is the number of different widths: three for
        // the form as opened, one when they are made the same.
        std::set<int> widths;
        for (const CZVUsedWidget* child : form_->GetChildren())
            widths.insert(child->GetRect().Width());
        return widths;
    }

    std::string path_;
    CZVProjDoc* document_ = nullptr;
    CZVDefaultWidget* form_ = nullptr;
};

struct MenuEntry {
    const char* name;
    UINT id;
    bool enabled;
    bool checked;
};

// The state comes in as a function, so this helper needs no fixture. A missing entry ends the
// check of the whole list, because the assertion returns from the function.
void ExpectMenu(const std::vector<MenuEntry>& entries, const std::function<UINT(UINT)>& state) {
    for (const MenuEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const UINT shown = state(entry.id);
        // This must come before the flag tests: -1 has its bits all set and would read as both
        // grayed and checked.
        ASSERT_NE(shown, static_cast<UINT>(-1)) << "not on the menu bar";
        EXPECT_EQ(entry.enabled, (shown & MF_GRAYED) == 0);
        EXPECT_EQ(entry.checked, (shown & MF_CHECKED) != 0);
    }
}

TEST_F(FormEditorFrameTest, WithAnEditorActiveTheMenuBarIsTheDocumentsAndItsEntriesFollowTheEditor) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Frame()->MDIGetActive(), editor);
    const auto state = [this](UINT id) { return MenuState(id); };
    ExpectMenu({{"Save", ID_FILE_SAVE, true, false},
                {"Save As", ID_FILE_SAVE_AS_RESOURCE, true, false},
                {"Close", ID_FILE_CLOSE, true, false},
                {"Close Form", ID_CLOSE_FORM, true, false},
                {"Report", ID_REPORT, true, false},
                {"Report current form", ID_REPORT_FORM, true, false},
                {"Exit", ID_APP_EXIT, true, false},
                {"Toolbar", ID_VIEW_TOOLBAR, true, true},
                {"Status Bar", ID_VIEW_STATUS_BAR, true, true},
                {"New Form", ID_NEW_FORM, true, false},
                {"Run", ID_RUN, true, false},
                {"Self-check", ID_SELF_CHECK, true, false},
                {"Select All", ID_EDIT_SELECT_ALL, true, false},
                {"Copy without a selection", ID_EDIT_COPY, false, false},
                {"Duplicate without a selection", ID_DUPLICATE, false, false},
                {"Align Left without a selection", ID_ALIGN_LEFT, false, false},
                {"Edit Tab Order", ID_EDIT_TAB_ORDER, true, false},
                {"Test Form", ID_TEST_FORM, true, false},
                {"Tracer", ID_TRACER, true, false},
                {"Properties", ID_PROPERTIES, true, false}},
               state);

    Command(ID_EDIT_SELECT_ALL);
    // The form's three labels are now selected, which is what the entries grayed above were
    // waiting for.
    ASSERT_EQ(editor->GetSurface()->GetSelection()->GetCount(), 3);
    ExpectMenu({{"Cut", ID_EDIT_CUT, true, false},
                {"Copy", ID_EDIT_COPY, true, false},
                {"Duplicate", ID_DUPLICATE, true, false},
                {"Delete", ID_DELETE_WIDGET, true, false},
                {"Bring to Front", ID_BRING_TO_FRONT, true, false},
                {"Send to Back", ID_SEND_TO_BACK, true, false},
                {"Align Left", ID_ALIGN_LEFT, true, false},
                {"Center Vertical", ID_CENTER_VERTICAL, true, false},
                {"Space Down", ID_SPACE_DOWN, true, false},
                {"Same Width", ID_SAME_WIDTH, true, false},
                {"Same Height", ID_SAME_HEIGHT, true, false},
                {"Same Size", ID_SAME_SIZE, true, false},
                {"Show/Hide Grid", ID_SHOW_GRID, true, PreferenceStore::Get()->m_bShowGrid != 0}},
               state);

    Command(ID_TEST_FORM);
    ExpectMenu({{"Test Form in test mode", ID_TEST_FORM, true, true},
                {"Align Left in test mode", ID_ALIGN_LEFT, false, false}},
               state);
    // The same command switches test mode off again, so the tracer is tried on an editor in its
    // normal state.
    Command(ID_TEST_FORM);
    Command(ID_TRACER);
    ExpectMenu({{"Tracer on", ID_TRACER, true, true}}, state);
}

TEST_F(FormEditorFrameTest, TheEditorsMenuEntriesReachItsSurfaceAndItsWindow) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    // The layout command works on the selection, so the labels are selected first. They stay
    // selected for Duplicate, which turns the three into six.
    ASSERT_TRUE(Choose("&Edit", "Select &All"));
    ASSERT_TRUE(Choose("&Layout", "Same &Width"));
    EXPECT_EQ(ChildWidths().size(), 1u);
    EXPECT_TRUE(document_->IsModified());

    ASSERT_TRUE(Choose("&Edit", "D&uplicate"));
    EXPECT_EQ(form_->GetChildren().size(), 6u);

    ASSERT_TRUE(Choose("&File", "Close &Form"));
    EXPECT_EQ(form_->FindFormWindow(), nullptr);
}

TEST_F(FormEditorFrameTest, TheCaptionNamesTheActiveEditorsFormAndFollowsTheActiveWindow) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Caption(), FormCaption());

    // The Window menu lists the form list's frame first and the editor second.
    Command(AFX_IDM_FIRST_MDICHILD);
    ASSERT_NE(Frame()->MDIGetActive(), editor);
    EXPECT_EQ(Caption(), PathCaption());

    // Command numbers of the Window menu's entries follow one another, so one more than the first
    // is the second window, the editor.
    Command(AFX_IDM_FIRST_MDICHILD + 1);
    ASSERT_EQ(Frame()->MDIGetActive(), editor);
    EXPECT_EQ(Caption(), FormCaption());

    // With the editor gone the form list's frame is active again, and the caption falls back to
    // the full path.
    ASSERT_TRUE(Choose("&File", "Close &Form"));
    EXPECT_EQ(Caption(), PathCaption());
}

TEST_F(FormEditorFrameTest, ClosingTheLastFileLeavesTheBareCaptionAndNoFormInTheStatusBar) {
    const struct {
        const char* from;
        bool withEditor;
    } cases[] = {{"its form's editor", true}, {"its form list", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The second round writes and opens the same file again, which works because the first
        // round closed its document.
        ASSERT_NE(OpenCustomerEditor(), nullptr);
        if (!c.withEditor)
            ASSERT_TRUE(Choose("&File", "Close &Form"));
        CStatusBar* status = static_cast<CStatusBar*>(Frame()->GetMessageBar());
        ASSERT_NE(status, nullptr);
        // The pane shows the number of the active editor's form, 1 in the sample file. It is
        // checked before closing, so that the empty panes below are a real change.
        ASSERT_EQ(std::string(static_cast<LPCSTR>(status->GetPaneText(1))), c.withEditor ? "Form 1" : "");

        ASSERT_TRUE(Choose("&File", "&Close"));

        EXPECT_TRUE(Frame()->Documents().empty());
        EXPECT_EQ(Caption(), "Zorvel Builder");
        // Pane 0 carries messages such as the outcome of a command, so it is left out of the
        // check.
        for (int pane = 1; pane <= 4; ++pane)
            EXPECT_EQ(std::string(static_cast<LPCSTR>(status->GetPaneText(pane))), "") << "pane " << pane;
    }
}

// Ways of giving Open Form: the File menu's entry, the tool bar's button and Ctrl+Shift+O.
class OpenFormTest : public FormEditorFrameTest {
protected:
    CZVProjView* OpenFormList() {
        CFormEditWnd* editor = OpenCustomerEditor();
        if (!editor)
            return nullptr;
        // The editor was opened just to fill document_ and form_. Closing it leaves the form list
        // as the place from which the form is opened.
        editor->SendMessage(WM_CLOSE);
        Pump();
        return ViewOf(document_);
    }
    bool ByMenu() { return Choose("&File", "Open Form"); }
    bool ByToolBarButton() {
        // A click reports no success of its own, so this way's result shows when the caller looks
        // for the editor window.
        ClickToolBarButton(ID_OPEN_FORM);
        return true;
    }
    bool ByKeys(HWND focus) { return PressKey(focus, 'O', {VK_CONTROL, VK_SHIFT}); }
};

TEST_F(OpenFormTest, OpensTheFormSelectedInTheFormListAndNothingWithoutASelection) {
    CZVProjView* list = OpenFormList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(form_->FindFormWindow(), nullptr);
    EXPECT_TRUE(MenuState(ID_OPEN_FORM) & MF_GRAYED) << "no form is selected";

    const struct {
        const char* way;
        std::function<bool()> give;
    } ways[] = {{"the menu entry", [this] { return ByMenu(); }},
                {"the tool bar button", [this] { return ByToolBarButton(); }},
                {"Ctrl+Shift+O", [this, list] { return ByKeys(list->m_hWnd); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Opening the form moved the focus to its editor in the round before, so the list takes it
        // back before it is given a key.
        list->SetFocus();
        // Home selects the first row, the only one, as under the user's hand.
        list->SendMessage(WM_KEYDOWN, VK_HOME, 0);
        Pump();
        // A search from -1 finds the first selected row, and 0 confirms that Home selected the
        // form.
        ASSERT_EQ(list->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 0);
        ASSERT_TRUE(way.give());
        CFormEditWnd* editor = form_->FindFormWindow();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(Frame()->MDIGetActive(), editor);
        // The editor is closed so that the next way has to open it anew and cannot pass on a
        // window left open by this one.
        editor->SendMessage(WM_CLOSE);
        Pump();
    }
}

} // namespace
