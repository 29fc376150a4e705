// A resource file that another program changes while it is open in the builder is never written
// over unasked: Ctrl+S, the save offered on closing and Save As onto the file ask first (No keeps
// the file and the document as they are), auto-save leaves it alone and says so on the status bar,
// and a document with no changes of its own offers to read the file again.
#include "BuilderAppFixture.h"

#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "IBAppResource.h"
#include "ScratchFolder.h"
#include "WindowScript.h"
#include "zvfileio/zvfileio.h"

#include <dlgs.h>

#include <string>
#include <vector>

namespace {

const char kChanged[] = "has been changed by another program";

class OutsideChangeTest : public BuilderAppTest {
protected:
    void SetUp() override {
        BuilderAppTest::SetUp();
        path_ = WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}});
        document_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path_.c_str()));
        ASSERT_NE(nullptr, document_);
    }
    // The user's own change in the builder: a new form of that number.
    void ChangeInTheBuilder(int number = 2) {
        zvf_add_form(document_->GetProject()->GetBase(), "CUSTOMER", number, "Customer lines");
        document_->SetModifiedFlag(TRUE);
    }
    // Another program's change of the file; its bytes.
    std::vector<unsigned char> ChangeOutside() {
        WriteResourceFile("shop.zvf", {{"CUSTOMER", 1, "Customer"}, {"ORDER", 1, "Order"}});
        boxes_->Clear();
        return zvtest::ReadBytes(path_);
    }
    bool CtrlS() {
        CZVProjView* view = ViewOf(document_);
        if (!view)
            return false;
        view->SetFocus();
        return PressKey(view->m_hWnd, 'S', {VK_CONTROL});
    }
    std::string StatusText() const {
        CString text;
        Frame()->GetMessageBar()->GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }
    bool FileHasForm(const char* className, int number) const {
        zvbase* saved = zvf_open_base(path_.c_str());
        const bool has = saved && zvf_get_form_alias(saved, className, number);
        if (saved)
            zvf_close_base(saved);
        return has;
    }
    int QuestionsAboutTheChange() const {
        int count = 0;
        for (const std::string& text : boxes_->Texts())
            count += text.find(kChanged) != std::string::npos && text.find(path_) != std::string::npos;
        return count;
    }

    std::string path_;
    CZVProjDoc* document_ = nullptr;
};

TEST_F(OutsideChangeTest, CtrlSAsksBeforeReplacingAndNoKeepsTheFileAndTheDocument) {
    ChangeInTheBuilder();
    const std::vector<unsigned char> outside = ChangeOutside();
    boxes_->Answer(IDNO);

    ASSERT_TRUE(CtrlS());

    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    EXPECT_TRUE(document_->IsModified());

    boxes_->Clear();
    boxes_->Answer(IDYES);
    ASSERT_TRUE(CtrlS());
    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_TRUE(FileHasForm("CUSTOMER", 2)) << "replaced as the user said";
    EXPECT_FALSE(FileHasForm("ORDER", 1));
    EXPECT_FALSE(document_->IsModified());

    // Written by the builder itself, the file is saved again without a question.
    ChangeInTheBuilder(3);
    boxes_->Clear();
    ASSERT_TRUE(CtrlS());
    EXPECT_EQ(std::vector<std::string>{}, boxes_->Texts());
    EXPECT_FALSE(document_->IsModified());
}

TEST_F(OutsideChangeTest, AutoSaveLeavesTheChangedFileAloneAndSaysSoOnTheStatusBar) {
    ChangeInTheBuilder();
    const std::vector<unsigned char> outside = ChangeOutside();

    Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
    ASSERT_TRUE(Frame()->IsAutoSaveDue());
    Pump();

    EXPECT_FALSE(Frame()->IsAutoSaveDue());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    EXPECT_TRUE(document_->IsModified());
    EXPECT_EQ(std::vector<std::string>{}, boxes_->Texts()) << "auto-save asks nothing";
    EXPECT_EQ("Auto Save left \"" + path_ + "\" as it is: another program has changed it.", StatusText());
}

TEST_F(OutsideChangeTest, TheSaveOfferedOnClosingAsksTooAndNoKeepsTheDocumentOpen) {
    ChangeInTheBuilder();
    const std::vector<unsigned char> outside = ChangeOutside();
    boxes_->Answer(IDYES); // save the changes
    boxes_->Answer(IDNO);  // but not over the other program's

    Frame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Pump();

    EXPECT_EQ(1, BoxesSaying("Save changes to " + path_ + "?"));
    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    ASSERT_EQ(std::vector<CZVProjDoc*>{document_}, Frame()->Documents());
    EXPECT_TRUE(document_->IsModified());
}

TEST_F(OutsideChangeTest, SaveAsOntoTheDocumentsOwnFileAsksToo) {
    ChangeInTheBuilder();
    const std::vector<unsigned char> outside = ChangeOutside();
    boxes_->Answer(IDYES); // the dialog's own question: the file exists
    boxes_->Answer(IDNO);
    WindowScript save("Save ZV Resource file As", [this](HWND dialog) {
        const int box = ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
        ::SetDlgItemTextA(dialog, box, path_.c_str());
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });

    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);
    Pump();

    ASSERT_TRUE(save.Ran());
    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    EXPECT_TRUE(document_->IsModified());
}

TEST_F(OutsideChangeTest, ADocumentWithoutChangesOffersToReadTheChangedFileAgain) {
    const std::vector<unsigned char> outside = ChangeOutside();
    boxes_->Answer(IDNO);
    ASSERT_TRUE(CtrlS());
    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    EXPECT_EQ(std::vector<std::string>{"Customer"}, Column(ViewOf(document_), 0));

    boxes_->Clear();
    boxes_->Answer(IDYES);
    ASSERT_TRUE(CtrlS());
    EXPECT_EQ(1, QuestionsAboutTheChange());
    EXPECT_EQ(outside, zvtest::ReadBytes(path_));
    CZVProjDoc* reloaded = OnlyDocument();
    ASSERT_NE(nullptr, reloaded);
    EXPECT_EQ(CString(path_.c_str()), reloaded->GetPathName());
    EXPECT_EQ((std::vector<std::string>{"Customer", "Order"}), Column(ViewOf(reloaded), 0));
}

} // namespace
