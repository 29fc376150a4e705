// Saves of a resource document that fail, through the Save command and the auto-save timer: the
// box names the file and the system's reason, the old file stays byte for byte with no
// temporary file beside it, the document stays modified with its editor open, and the save
// after the cause has gone writes the file. Auto-save leaves a new file that the user has not
// named yet where it is, in memory.
#include "SaveFailureFixture.h"

#include "AfxIds.h"
#include "CMainFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "FormFixture.h"
#include "NewResourceFixture.h"
#include "zvfileio/zvfileio.h"

namespace {

struct CauseCase {
    SaveCause cause;
    const char* name;
    DWORD code; // what the system reports for it
};

void PrintTo(const CauseCase& c, std::ostream* out) {
    *out << c.name;
}

// A file whose folder has gone is no failure of auto-save: it is left alone (AutoSaveGoneFileTest).
const CauseCase kCauses[] = {
    {SaveCause::ReadOnly, "ReadOnly", ERROR_ACCESS_DENIED},
    {SaveCause::HeldOpen, "HeldOpen", ERROR_ACCESS_DENIED},
};

// Only a file held open reaches the write: Save asks a new name for a read-only file and for one
// it cannot find.
TEST_F(SaveFailureTest, ASaveOfAFileHeldOpenFailsNamingItAndTheNextSaveWritesIt) {
    Make(SaveCause::HeldOpen);
    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(boxes_->Boxes()[0].caption, "File save");
    ExpectBoxNaming(boxes_->Boxes()[0], path_, ERROR_ACCESS_DENIED);
    ExpectNothingLost();

    TakeAway();
    boxes_->Clear();
    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{});
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

class AutoSaveFailureTest : public SaveFailureTest, public ::testing::WithParamInterface<CauseCase> {
protected:
    void AutoSave() {
        Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
        ASSERT_TRUE(Frame()->IsAutoSaveDue());
        fflush(stderr);
        Pump();
        EXPECT_FALSE(Frame()->IsAutoSaveDue());
        fflush(stderr);
    }
};

TEST_P(AutoSaveFailureTest, TellsTheFailureOnceKeepsEverythingAndTriesAgainNextTime) {
    Make(GetParam().cause);
    AutoSave();
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(boxes_->Boxes()[0].caption, "Auto Save");
    ExpectBoxNaming(boxes_->Boxes()[0], path_, GetParam().code);
    EXPECT_EQ(StatusText(), "Auto Save failed: \"" + path_ + "\"");
    ExpectNothingLost();

    AutoSave();
    EXPECT_EQ(boxes_->Boxes().size(), 1u) << "the same failure is told once";
    EXPECT_EQ(StatusText(), "Auto Save failed: \"" + path_ + "\"");
    ExpectNothingLost();

    TakeAway();
    AutoSave();
    EXPECT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(StatusText(), "Auto Save OK: saved \"" + path_ + "\".");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Causes, AutoSaveFailureTest, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<CauseCase>& info) { return info.param.name; });

// The frame's own timer, every minute, and the idle work after it. A file of the same program is
// open beside the new one: a new Java file goes into a folder that holds that file, a new Eiffel
// file into a project folder that does not exist.
class AutoSaveTimerTest : public NewResourceTest,
                          public ::testing::WithParamInterface<NewResourceTest::Program> {
protected:
    std::string Profile() const override {
        return NewResourceTest::Profile() + "[Preferences]\r\nAutoSave=1\r\nAutoSaveTime=1\r\n";
    }
    std::string StatusText() const {
        CString text;
        Frame()->GetMessageBar()->GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }
    // Until the round of auto-save has told its outcome, a while longer than the minute.
    void AwaitAutoSave() const {
        const DWORD start = ::GetTickCount();
        while (StatusText().rfind("Auto Save", 0) != 0 && ::GetTickCount() - start < 75000) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 500, QS_ALLINPUT);
            Pump();
        }
    }
    std::string WriteNamedFile() const {
        const std::string path = scratch_.File("named.zvf");
        if (GetParam() == Program::Java)
            return WriteResourceFile("named.zvf", {{"CUSTOMER", 1, "Customer"}});
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        file.SaveAs(path);
        return path;
    }
    static void Change(CZVProjDoc* document) {
        zvf_add_form(document->GetProject()->GetBase(), "CUSTOMER", 7, "Customer details");
        document->SetModifiedFlag(TRUE);
    }
};

TEST_P(AutoSaveTimerTest, ANewFileThatTheUserHasNotNamedIsLeftInMemoryAndAFileOnDiskIsSaved) {
    const std::string named = WriteNamedFile();
    auto* namedDocument = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(named.c_str()));
    ASSERT_NE(namedDocument, nullptr);
    // A Java file's project is its folder as the file keeps it, with the separator at its end.
    const std::string folder = scratch_.Path() + (GetParam() == Program::Java ? "\\" : "\\shop");
    if (GetParam() == Program::Eiffel)
        PutEiffelProjectIn(folder);
    CZVProjDoc* created = NewResource(GetParam(), folder);
    ASSERT_NE(created, nullptr);
    Change(namedDocument);
    Change(created);
    Files others = FolderFiles(folder);
    others.erase("named.zvf");
    boxes_->Clear();

    AwaitAutoSave();

    EXPECT_EQ(StatusText(),
              "Auto Save skipped \"" + std::string(created->GetPathName()) + "\": it has no file name yet.");
    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{});
    Files after = FolderFiles(folder);
    after.erase("named.zvf");
    EXPECT_EQ(after, others);
    EXPECT_EQ(::GetFileAttributesA(created->GetPathName()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(created->IsModified());
    EXPECT_FALSE(namedDocument->IsModified());
    zvbase* saved = zvf_open_base(named.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(zvf_get_form_alias(saved, "CUSTOMER", 7), "Customer details");
    zvf_close_base(saved);
}

INSTANTIATE_TEST_SUITE_P(Programs, AutoSaveTimerTest, ::testing::ValuesIn(kPrograms), ProgramName);

} // namespace
