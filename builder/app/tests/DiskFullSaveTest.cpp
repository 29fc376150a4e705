// Saves that the disk fills half way, through Save and auto-save, then saves once space is back:
// the failure is told as a full disk (also where the system writes part of a block and reports it
// done), the old file keeps its bytes with no temporary file beside it, every later save, in
// place and by auto-save, writes the file, and a full disk after them is told again.
#include "SaveFailureFixture.h"

#include "AfxIds.h"
#include "CMainFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "ScratchFolder.h"
#include "StoreWriteFailure.h"
#include "zvfileio/zvfileio.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct FullDiskCase {
    StoreWriteFailure::Kind kind;
    const char* name;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class DiskFullSaveTest : public SaveFailureTest, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    void Save() {
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        Pump();
    }
    void AutoSave() {
        Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
        ASSERT_TRUE(Frame()->IsAutoSaveDue());
        Pump();
    }
    // A further change of the user's: a form of the number.
    void Change(int number) {
        zvf_add_form(document_->GetProject()->GetBase(), "CUSTOMER", number, "Customer lines");
        document_->SetModifiedFlag(TRUE);
    }
    bool FileHasForm(int number) const {
        zvbase* saved = zvf_open_base(path_.c_str());
        const bool has = saved && zvf_get_form_alias(saved, "CUSTOMER", number);
        if (saved)
            zvf_close_base(saved);
        return has;
    }
};

TEST_P(DiskFullSaveTest, AFullDiskIsToldAsSuchAndEverySaveWorksOnceSpaceIsBack) {
    auto full = std::make_unique<StoreWriteFailure>(oldBytes_.size() / 2, GetParam().kind);
    ASSERT_TRUE(full->Installed());

    Save();
    ASSERT_EQ(boxes_->Boxes().size(), 1u) << ::testing::PrintToString(boxes_->Texts());
    EXPECT_EQ(boxes_->Boxes()[0].caption, "File save");
    ExpectBoxNaming(boxes_->Boxes()[0], path_, ERROR_DISK_FULL);
    ExpectNothingLost();

    AutoSave();
    ASSERT_EQ(boxes_->Boxes().size(), 2u);
    EXPECT_EQ(boxes_->Boxes()[1].caption, "Auto Save");
    ExpectBoxNaming(boxes_->Boxes()[1], path_, ERROR_DISK_FULL);
    EXPECT_EQ(StatusText(), "Auto Save failed: \"" + path_ + "\"");
    ExpectNothingLost();

    full.reset();
    boxes_->Clear();
    Save();
    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{});
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});

    for (int number = 3; number <= 4; ++number) {
        SCOPED_TRACE(number);
        Change(number);
        Save();
        EXPECT_FALSE(document_->IsModified());
        EXPECT_TRUE(FileHasForm(number));
    }
    // Saves worked since auto-save last failed, so the same failure is news again.
    oldBytes_ = zvtest::ReadBytes(path_);
    full = std::make_unique<StoreWriteFailure>(oldBytes_.size() / 2, GetParam().kind);
    Change(5);
    AutoSave();
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(boxes_->Boxes()[0].caption, "Auto Save");
    ExpectNothingLost();

    full.reset();
    AutoSave();
    EXPECT_EQ(StatusText(), "Auto Save OK: saved \"" + path_ + "\".");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasForm(5));
    EXPECT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

const FullDiskCase kFullDisks[] = {
    {StoreWriteFailure::Kind::Refused, "WriteRefused"},
    {StoreWriteFailure::Kind::ShortWrite, "ShortWrite"},
};

INSTANTIATE_TEST_SUITE_P(Disks, DiskFullSaveTest, ::testing::ValuesIn(kFullDisks),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.name; });

} // namespace
