// Save As onto the file of another open document closes that document: when it holds unsaved
// changes the user is asked first, naming it, and only Yes lets the save go on; any other answer
// leaves both documents and both files as they were.
#include "BuilderAppFixture.h"

#include "CMDIChildWnd.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "IBAppResource.h"
#include "ScratchFolder.h"
#include "WindowScript.h"
#include "zvfileio/zvfileio.h"

#include <dlgs.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A fragment of the question's text, matched as a substring together with the second file's path,
// so the rest of the wording may differ.
const char kUnsaved[] = "is open in another window with unsaved changes";

class SaveAsOverOpenFileTest : public BuilderAppTest {
protected:
    void SetUp() override {
        BuilderAppTest::SetUp();
        // The two files share no class, so the forms found in a file after the save tell which
        // document was written to it.
        firstPath_ = WriteResourceFile("first.zvf", {{"ORDER", 1, "Orders"}});
        secondPath_ =
            WriteResourceFile("second.zvf", {{"CUSTOMER", 1, "Customer"}, {"CUSTOMER", 2, "Lines"}});
        first_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(firstPath_.c_str()));
        second_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(secondPath_.c_str()));
        // A fatal failure here keeps the test body from running, so the tests may use both
        // pointers without a null check.
        ASSERT_NE(nullptr, first_);
        ASSERT_NE(nullptr, second_);
    }
    // The user's change in the second window: its "Lines" row deleted with the Delete key.
    void DeleteARowOfTheSecond() {
        CListCtrl& list = ViewOf(second_)->GetListCtrl();
        const std::vector<std::string> captions = Column(ViewOf(second_), 0);
        // With the captions "Customer", "Lines" the row is 1; a missing caption would give the
        // number of captions, which is no row's index.
        const int row =
            static_cast<int>(std::find(captions.begin(), captions.end(), "Lines") - captions.begin());
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
        list.SendMessage(WM_KEYUP, VK_DELETE, 0xC0000001);
        Pump();
    }
    // The first window activated, Save As chosen and the second's file named in its dialog; the
    // dialog's own question (the file exists) is answered Yes.
    bool SaveTheFirstAsTheSecond() {
        // The frame routes the command to its active window, and the second document was opened
        // last, so the first has to be brought forward.
        Frame()->MDIActivate(ViewOf(first_)->GetParentFrame());
        Pump();
        // Must exist before the command is sent: the command returns only after the modal dialog
        // has closed, and the script's timer runs inside that dialog's loop.
        WindowScript save("Save ZV Resource file As", [this](HWND dialog) {
            const int box = ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
            ::SetDlgItemTextA(dialog, box, secondPath_.c_str());
            ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);
        Pump();
        return save.Ran();
    }
    // Counts the boxes holding both the words and the second file's path, so a question asked
    // twice fails a test just as a missing one does.
    int BoxesNamingTheSecondAnd(const char* words) const {
        int count = 0;
        for (const std::string& text : boxes_->Texts())
            count += text.find(words) != std::string::npos && text.find(secondPath_) != std::string::npos;
        return count;
    }
    int QuestionsNamingTheSecond() const { return BoxesNamingTheSecondAnd(kUnsaved); }
    int NotesThatTheSecondGoes() const {
        return BoxesNamingTheSecondAnd("will be removed from the ProjView");
    }
    // Reads the file from disk, not an open document. A file that cannot be opened also gives
    // false, so a false result alone does not show that the form is gone.
    static bool FileHasForm(const std::string& path, const char* className, int number) {
        zvbase* saved = zvf_open_base(path.c_str());
        const bool has = saved && zvf_get_form_alias(saved, className, number);
        if (saved)
            zvf_close_base(saved);
        return has;
    }
    // Compares pointers without following them, so it can also be asked about a document that has
    // been closed and destroyed.
    bool IsOpen(CZVProjDoc* document) const {
        const std::vector<CZVProjDoc*> documents = Frame()->Documents();
        return std::find(documents.begin(), documents.end(), document) != documents.end();
    }

    std::string firstPath_;
    std::string secondPath_;
    CZVProjDoc* first_ = nullptr;
    CZVProjDoc* second_ = nullptr;
};

struct AnswerCase {
    const char* name;
    bool changeTheSecond; // the user's own change in the second window
    int answer;           // to the question about its changes
    bool replaced;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveAsOverOpenFileAnswerTest : public SaveAsOverOpenFileTest,
                                     public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SaveAsOverOpenFileAnswerTest, OnlyYesToTheQuestionLetsTheOtherDocumentGo) {
    const AnswerCase& c = GetParam();
    if (c.changeTheSecond)
        DeleteARowOfTheSecond();
    // Checks both directions: the deletion marked the document modified, and opening alone did
    // not.
    ASSERT_EQ(c.changeTheSecond, second_->IsModified() != FALSE);
    // Set by hand so that the flag shows the outcome: cleared by a save that went through, kept by
    // a refused one.
    first_->SetModifiedFlag(TRUE);
    const std::vector<unsigned char> firstBytes = zvtest::ReadBytes(firstPath_);
    const std::vector<unsigned char> secondBytes = zvtest::ReadBytes(secondPath_);
    boxes_->Clear();
    // Answers are queued in the order the boxes appear: the dialog's question first, then the one
    // about unsaved changes, which gets an answer only in the cases that expect it.
    boxes_->Answer(IDYES); // the file exists
    if (c.changeTheSecond)
        boxes_->Answer(c.answer);

    ASSERT_TRUE(SaveTheFirstAsTheSecond());

    EXPECT_EQ(c.changeTheSecond ? 1 : 0, QuestionsNamingTheSecond());
    EXPECT_EQ(firstBytes, zvtest::ReadBytes(firstPath_)) << "Save As leaves the first file alone";
    EXPECT_TRUE(IsOpen(first_));
    if (c.replaced) {
        EXPECT_EQ(1, NotesThatTheSecondGoes());
        EXPECT_FALSE(IsOpen(second_));
        EXPECT_FALSE(first_->IsModified());
        EXPECT_STRCASEEQ(secondPath_.c_str(), first_->GetProject()->GetPath());
        EXPECT_TRUE(FileHasForm(secondPath_, "ORDER", 1)) << "the first window's content";
        EXPECT_FALSE(FileHasForm(secondPath_, "CUSTOMER", 1));
        // The second document is closed by now, and the checks below would follow its pointer.
        return;
    }
    EXPECT_EQ(0, NotesThatTheSecondGoes());
    ASSERT_TRUE(IsOpen(second_));
    EXPECT_TRUE(second_->IsModified());
    // The deleted row is still gone, so the document was not read again from its file, which still
    // holds "Lines".
    EXPECT_EQ((std::vector<std::string>{"Customer"}), Column(ViewOf(second_), 0));
    EXPECT_TRUE(first_->IsModified());
    EXPECT_STRCASEEQ(firstPath_.c_str(), first_->GetProject()->GetPath());
    EXPECT_EQ(secondBytes, zvtest::ReadBytes(secondPath_));
}

// ChangesNo expects one question and no note, with both documents kept; ChangesYes one question
// and one note; NoChanges only the note, so its answer of 0 is never queued.
INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverOpenFileAnswerTest,
                         ::testing::Values(AnswerCase{"ChangesNo", true, IDNO, false},
                                           AnswerCase{"ChangesYes", true, IDYES, true},
                                           AnswerCase{"NoChanges", false, 0, true}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

} // namespace
