// Save As of a resource document onto a file that cannot be replaced, and under a name the system
// refuses, through the command and the Save As dialog as a user types the name: the box names the
// file and the reason, the old file keeps its bytes with no temporary file beside it, and the
// document stays modified with its editor open until a Save As succeeds.
#include "SaveFailureFixture.h"

#include "CZVProjDoc.h"
#include "IBAppResource.h"
#include "WindowScript.h"

#include <dlgs.h>

#include <string>

namespace {

const char kSaveAsCaption[] = "Save ZV Resource file As";
const char kWriteFailed[] = "Error writing ZV Resource file.";

// A dialog that refused the name stays up: it is cancelled a while later, as a user gives up.
void CALLBACK CancelIfStillUp(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(dialog, timer);
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void TypeAndSave(HWND dialog, const std::string& path) {
    const int box = ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
    ::SetDlgItemTextA(dialog, box, path.c_str());
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ::SetTimer(dialog, 1, 3000, &CancelIfStillUp);
}

struct CauseCase {
    SaveCause cause;
    const char* name;
    DWORD code;
};

void PrintTo(const CauseCase& c, std::ostream* out) {
    *out << c.name;
}

const CauseCase kNotReplaceable[] = {
    {SaveCause::ReadOnly, "ReadOnly", ERROR_ACCESS_DENIED},
    {SaveCause::HeldOpen, "HeldOpen", ERROR_ACCESS_DENIED},
};
const CauseCase kNotWritableInPlace[] = {
    {SaveCause::ReadOnly, "ReadOnly", ERROR_ACCESS_DENIED},
    {SaveCause::FolderGone, "FolderGone", ERROR_DIRECTORY},
};

std::string NameOf(const ::testing::TestParamInfo<CauseCase>& info) {
    return info.param.name;
}

class SaveAsFailureTest : public SaveFailureTest, public ::testing::WithParamInterface<CauseCase> {
protected:
    void SaveAs(const std::string& target) {
        WindowScript type(kSaveAsCaption, [target](HWND dialog) { TypeAndSave(dialog, target); });
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);
        EXPECT_TRUE(type.Ran());
    }
    const zvtest::RecordedBox* WriteFailedBox() const {
        for (const zvtest::RecordedBox& box : boxes_->Boxes())
            if (box.text.rfind(kWriteFailed, 0) == 0)
                return &box;
        return nullptr;
    }
};

TEST_P(SaveAsFailureTest, OntoAFileThatCannotBeReplacedNamesItAndTheReasonAndKeepsItsBytes) {
    Make(GetParam().cause);
    SaveAs(path_);
    const zvtest::RecordedBox* box = WriteFailedBox();
    ASSERT_NE(box, nullptr) << ::testing::PrintToString(boxes_->Texts());
    ExpectBoxNaming(*box, path_, GetParam().code);
    ExpectNothingLost();

    TakeAway();
    boxes_->Clear();
    SaveAs(path_);
    EXPECT_EQ(WriteFailedBox(), nullptr);
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheChange());
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveAsFailureTest, ::testing::ValuesIn(kNotReplaceable), NameOf);

// The dialog itself refuses such a name and says so; the save is never tried.
TEST_F(SaveFailureTest, ASaveAsUnderANameTheSystemRefusesChangesNothing) {
    WindowScript type(kSaveAsCaption, [this](HWND dialog) { TypeAndSave(dialog, folder_ + "\\sh|op.zvf"); });
    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);
    EXPECT_TRUE(type.Ran());
    EXPECT_EQ(boxes_->Boxes().size(), 1u) << "the dialog's refusal";
    for (const zvtest::RecordedBox& box : boxes_->Boxes())
        EXPECT_EQ(box.text.rfind(kWriteFailed, 0), std::string::npos);
    ExpectNothingLost();
}

// Save does not write a file it cannot write in place: it asks for a new name, and the file at
// the old place keeps its bytes.
class SaveInPlaceRefusedTest : public SaveAsFailureTest {};

TEST_P(SaveInPlaceRefusedTest, ASaveOfAFileThatCannotBeWrittenInPlaceAsksForANewName) {
    Make(GetParam().cause);
    const std::string elsewhere = scratch_.File("elsewhere.zvf");
    WindowScript type(kSaveAsCaption, [elsewhere](HWND dialog) { TypeAndSave(dialog, elsewhere); });
    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_TRUE(type.Ran());
    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{});
    EXPECT_FALSE(document_->IsModified());
    EXPECT_STRCASEEQ(document_->GetPathName(), elsewhere.c_str());
    EXPECT_EQ(FileBytes(), oldBytes_);
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveInPlaceRefusedTest, ::testing::ValuesIn(kNotWritableInPlace), NameOf);

} // namespace
