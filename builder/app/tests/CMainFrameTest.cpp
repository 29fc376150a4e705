// The main frame: its placement from and to the profile, the watcher of the workbench's saves and
// the reload it brings, auto-save, and closing with a modified document.
#include "BuilderAppFixture.h"

#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "CZVWidget.h"
#include "ResourceFileBuilder.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>

namespace {

const char kReloadQuestion[] = "Some projects have been changed outside of ZV and will be reloaded now.";

// Ten numbers as the frame writes them; fewer when the text is malformed.
int ParsePlacement(const CString& text, WINDOWPLACEMENT& placement) {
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

    Frame()->MoveWindow(40, 50, 700, 500);
    Frame()->SendMessage(WM_CLOSE);
    WINDOWPLACEMENT written{};
    ASSERT_EQ(ParsePlacement(app_->GetProfileString("Settings", "WindowPos"), written), 10);
    EXPECT_EQ(written.flags, 0u);
    EXPECT_EQ(CRect(written.rcNormalPosition), CRect(40, 50, 740, 550));
}

class WatchedBuilderTest : public BuilderAppTest {
protected:
    void SetUp() override {
        // An event of this test's own: builders of other test programs watch the real one.
        eventName_ = "Zorvel test saved " + std::to_string(GetCurrentProcessId());
        CMainFrame::s_lpszWatchEventName = eventName_.c_str();
        BuilderAppTest::SetUp();
    }
    void TearDown() override {
        BuilderAppTest::TearDown();
        CMainFrame::s_lpszWatchEventName = kWorkbenchEvent;
    }
    // Signals the event as the workbench does, leaving it set, and waits for the frame to hear it.
    void SignalSaved() {
        HANDLE event = CreateEventA(nullptr, TRUE, FALSE, eventName_.c_str());
        ASSERT_NE(event, nullptr);
        SetEvent(event);
        for (int i = 0; i < 200 && !Frame()->IsReloadDue(); ++i) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
            Sleep(10);
        }
        CloseHandle(event);
    }

    static constexpr const char* kWorkbenchEvent = "Halvern project context saved";
    std::string eventName_;
};

TEST_F(WatchedBuilderTest, TheWorkbenchEventIsTheHalvernOne) {
    EXPECT_STREQ(kWorkbenchEvent, "Halvern project context saved");
}

TEST_F(WatchedBuilderTest, OneSignalAsksOnceAndReopensTheDocuments) {
    const std::string path = WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}});
    ASSERT_NE(app_->OpenDocumentFile(path.c_str()), nullptr);
    SignalSaved();
    ASSERT_TRUE(Frame()->IsReloadDue());
    Pump();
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
    keptDocument->SetModifiedFlag(TRUE);
    WriteResourceFile("kept.zvf", {{"CUSTOMER", 1, "Customer"}, {"CUSTOMER", 2, "Customer lines"}});
    WriteResourceFile("other.zvf", {{"ORDER", 1, "Order"}, {"ORDER", 2, "Order lines"}});
    boxes_->Clear();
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
    CZVProjDoc* reloaded = documents.front() == keptDocument ? documents.back() : documents.front();
    EXPECT_EQ(reloaded->GetPathName(), CString(other.c_str()));
    EXPECT_EQ(Column(ViewOf(reloaded), 0), (std::vector<std::string>{"Order", "Order lines"}));
}

TEST_F(WatchedBuilderTest, ASignalWithNoDocumentOpenAsksNothing) {
    SignalSaved();
    ASSERT_TRUE(Frame()->IsReloadDue());
    Pump();
    EXPECT_EQ(BoxesSaying(kReloadQuestion), 0);
    EXPECT_FALSE(Frame()->IsReloadDue());
}

TEST_F(BuilderAppTest, AutoSaveSavesTheModifiedDocumentsAndLeavesTheOthersByteForByte) {
    const std::string changed = WriteResourceFile("changed.zvf", {{"CUSTOMER", 1, "Customer"}});
    const std::string untouched = WriteResourceFile("untouched.zvf", {{"ORDER", 1, "Order"}});
    const std::vector<unsigned char> untouchedBytes = zvtest::ReadBytes(untouched);
    auto* changedDoc = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(changed.c_str()));
    ASSERT_NE(app_->OpenDocumentFile(untouched.c_str()), nullptr);
    ASSERT_NE(changedDoc, nullptr);
    zvf_add_form(changedDoc->GetProject()->GetBase(), "CUSTOMER", 2, "Customer details");
    changedDoc->SetModifiedFlag(TRUE);

    Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
    ASSERT_TRUE(Frame()->IsAutoSaveDue());
    Pump();

    EXPECT_FALSE(Frame()->IsAutoSaveDue());
    EXPECT_FALSE(changedDoc->IsModified());
    zvbase* saved = zvf_open_base(changed.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(zvf_get_form_alias(saved, "CUSTOMER", 2), "Customer details");
    zvf_close_base(saved);
    EXPECT_EQ(zvtest::ReadBytes(untouched), untouchedBytes);
}

TEST_F(BuilderAppTest, ClosingWithAModifiedDocumentAsksAndCancelKeepsItOpen) {
    const std::string path = WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}});
    CDocument* document = app_->OpenDocumentFile(path.c_str());
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
    boxes_->Clear();
    boxes_->Answer(IDCANCEL);
    Frame()->SendMessage(WM_CLOSE);
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_NE(boxes_->Boxes()[0].text.find("shop.zvf"), std::string::npos);
    ASSERT_NE(g_pMainFrame, nullptr);
    EXPECT_EQ(OnlyDocument(), document);
}

// A form that already has its place in the file keeps it when its editor opens; only a form
// without a size takes the new window's.
TEST_F(BuilderAppTest, ReopeningAFormAndShowingItsPropertySheetLeavesItsFileUnmodified) {
    const std::string path = WriteResourceFile("shown.zvf", {{"CUSTOMER", 1, "Customer"}});
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(document, nullptr);
    CZVDefaultWidget* form = document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(form, nullptr);
    form->ShowFormWindow();
    Pump();
    ASSERT_NE(form->FindFormWindow(), nullptr);
    EXPECT_TRUE(document->IsModified()) << "a form without a size takes the window's";
    document->Save();
    ASSERT_FALSE(document->IsModified());
    const CRect placed = form->GetRect();
    form->FindFormWindow()->DestroyWindow();
    Pump();

    form->ShowFormWindow();
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(form->GetRect().Size(), placed.Size());
    EXPECT_FALSE(document->IsModified()) << "opening a form is no edit";

    Frame()->ShowPropertySheet(editor);
    Pump();

    ASSERT_NE(Frame()->GetPropSheetFrame(), nullptr);
    EXPECT_TRUE(Frame()->GetPropSheetFrame()->IsWindowVisible());
    EXPECT_FALSE(document->IsModified()) << "closing would ask to save a file nobody changed";
}

} // namespace
