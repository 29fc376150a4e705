// Auto-save of a document whose file another program deleted or moved, or whose folder it moved:
// the file is not written anew at its old place, nothing is asked, the status bar says why the
// document was left, and the document keeps its change with its editor open. A file put back
// where it was is saved by the next round.
#include "SaveFailureFixture.h"

#include "CMainFrame.h"
#include "CZVProjDoc.h"
#include "ScratchFolder.h"

#include <string>
#include <vector>

namespace {

enum class Gone { FileDeleted, FileMoved, FolderMoved };

struct GoneCase {
    Gone how;
    const char* name;
};

void PrintTo(const GoneCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoSaveGoneFileTest : public SaveFailureTest, public ::testing::WithParamInterface<GoneCase> {
protected:
    void AutoSave() {
        Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
        ASSERT_TRUE(Frame()->IsAutoSaveDue());
        Pump();
        EXPECT_FALSE(Frame()->IsAutoSaveDue());
    }
    // Where the other program put the file; empty when it deleted it.
    std::string TakeTheFileAway() {
        switch (GetParam().how) {
        case Gone::FileDeleted:
            EXPECT_TRUE(::DeleteFileA(path_.c_str()));
            return "";
        case Gone::FileMoved:
            EXPECT_TRUE(::MoveFileA(path_.c_str(), (folder_ + "\\moved.zvf").c_str()));
            return folder_ + "\\moved.zvf";
        case Gone::FolderMoved:
            Make(SaveCause::FolderGone);
            return folder_ + ".gone\\shop.zvf";
        }
        return "";
    }
    void PutTheFileBack(const std::string& movedTo) {
        if (GetParam().how == Gone::FolderMoved)
            TakeAway();
        else
            EXPECT_TRUE(::MoveFileA(movedTo.c_str(), path_.c_str()));
    }
};

TEST_P(AutoSaveGoneFileTest, LeavesTheDocumentAloneAndSaysSoOnTheStatusBar) {
    const std::string movedTo = TakeTheFileAway();

    AutoSave();

    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{}) << "auto-save asks nothing";
    EXPECT_EQ(StatusText(),
              "Auto Save left \"" + path_ + "\" as it is: another program has deleted or moved it.");
    EXPECT_EQ(::GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES) << "not written anew";
    EXPECT_TRUE(document_->IsModified());
    EXPECT_EQ(document_->FormWindows().size(), 1u);
    if (movedTo.empty())
        return;
    EXPECT_EQ(zvtest::ReadBytes(movedTo), oldBytes_) << "the moved file keeps its bytes";

    PutTheFileBack(movedTo);
    AutoSave();
    EXPECT_EQ(StatusText(), "Auto Save OK: saved \"" + path_ + "\".");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

const GoneCase kGone[] = {
    {Gone::FileDeleted, "FileDeleted"},
    {Gone::FileMoved, "FileMoved"},
    {Gone::FolderMoved, "FolderMoved"},
};

INSTANTIATE_TEST_SUITE_P(Ways, AutoSaveGoneFileTest, ::testing::ValuesIn(kGone),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return info.param.name; });

} // namespace
