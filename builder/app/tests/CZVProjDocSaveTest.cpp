// Saves of a resource document that fail, through the Save command and the auto-save timer: the
// box names the file and the system's reason, the old file stays byte for byte with no
// temporary file beside it, the document stays modified with its editor open, and the save
// after the cause has gone writes the file.
#include "SaveFailureFixture.h"

#include "AfxIds.h"
#include "CMainFrame.h"
#include "CZVProjDoc.h"

namespace {

struct CauseCase {
    SaveCause cause;
    const char* name;
    DWORD code; // what the system reports for it
};

void PrintTo(const CauseCase& c, std::ostream* out) {
    *out << c.name;
}

const CauseCase kCauses[] = {
    {SaveCause::ReadOnly, "ReadOnly", ERROR_ACCESS_DENIED},
    {SaveCause::HeldOpen, "HeldOpen", ERROR_ACCESS_DENIED},
    {SaveCause::FolderGone, "FolderGone", ERROR_DIRECTORY},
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
        Pump();
        EXPECT_FALSE(Frame()->IsAutoSaveDue());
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
    EXPECT_EQ(StatusText(), "Auto Save OK.");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Causes, AutoSaveFailureTest, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<CauseCase>& info) { return info.param.name; });

} // namespace
