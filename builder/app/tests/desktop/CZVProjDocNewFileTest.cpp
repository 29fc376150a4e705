// Saving a new file that the user has not named yet, by Ctrl+S, the File menu's Save, the tool
// bar's button and on closing: each asks for a name even when a file has come to lie at the
// wizard's path, and a name chosen for a file that exists is asked about before that file is
// replaced. Once named, the file is saved in place.
#include "NewResourceFixture.h"

#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "IBAppResource.h"
#include "WindowScript.h"
#include "zvfileio/zvfileio.h"

#include <dlgs.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char kSaveAsCaption[] = "Save ZV Resource file As";

int NameBox(HWND dialog) {
    return ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
}

std::string ShownName(HWND dialog) {
    char name[MAX_PATH] = "";
    ::GetDlgItemTextA(dialog, NameBox(dialog), name, sizeof name);
    return name;
}

// The name typed and the dialog's Save pressed, handled before this returns.
void TypeAndSave(HWND dialog, const std::string& path) {
    ::SetDlgItemTextA(dialog, NameBox(dialog), path.c_str());
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

class NewFileSaveTest : public NewResourceTest {
protected:
    void SetUp() override {
        NewResourceTest::SetUp();
        folder_ = scratch_.Path() + "\\shop";
        ASSERT_TRUE(::CreateDirectoryA(folder_.c_str(), nullptr));
        document_ = NewResource(Program::Java, folder_);
        ASSERT_NE(document_, nullptr);
        // A file that came to lie at the wizard's path after Finish, as another program's.
        provisional_ = std::string(document_->GetProject()->GetPath());
        zvtest::WriteBytes(provisional_, {'Z', 'V', 'F'});
        zvf_add_form(document_->GetProject()->GetBase(), "CUSTOMER", 1, "Customer");
        document_->SetModifiedFlag(TRUE);
        boxes_->Clear();
    }

    bool ByKeys() const {
        CZVProjView* list = ViewOf(document_);
        if (!list)
            return false;
        list->SetFocus();
        return PressKey(list->m_hWnd, 'S', {VK_CONTROL});
    }
    bool ByMenu() const {
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        Pump();
        return true;
    }
    bool ByToolBarButton() const {
        ClickToolBarButton(ID_FILE_SAVE);
        return true;
    }
    bool FileHasTheForm(const std::string& path) const {
        zvbase* saved = zvf_open_base(path.c_str());
        const char* alias = saved ? zvf_get_form_alias(saved, "CUSTOMER", 1) : nullptr;
        const bool has = alias && std::string(alias) == "Customer";
        if (saved)
            zvf_close_base(saved);
        return has;
    }

    std::string folder_;
    std::string provisional_;
    CZVProjDoc* document_ = nullptr;
};

TEST_F(NewFileSaveTest, EveryWayOfSavingAsksForANameAndLeavesTheFileAtTheWizardsPath) {
    const struct {
        const char* way;
        std::function<bool()> give;
    } ways[] = {{"Ctrl+S", [this] { return ByKeys(); }},
                {"the menu entry", [this] { return ByMenu(); }},
                {"the tool bar button", [this] { return ByToolBarButton(); }}};
    const std::string proposal = provisional_.substr(provisional_.rfind('\\') + 1) + ".zvf";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        std::string shown;
        WindowScript cancel(kSaveAsCaption, [&shown](HWND dialog) {
            shown = ShownName(dialog);
            ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });

        ASSERT_TRUE(way.give());

        EXPECT_TRUE(cancel.Ran()) << "Save As came up";
        EXPECT_EQ(shown, proposal);
        EXPECT_EQ(zvtest::ReadBytes(provisional_), (std::vector<unsigned char>{'Z', 'V', 'F'}));
        EXPECT_TRUE(document_->IsModified());
        EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{});
    }
}

// The system's question for the file that exists is answered No: the dialog stays up for another
// name, and the file keeps its bytes.
TEST_F(NewFileSaveTest, ANameOfAFileThatExistsIsAskedAboutAndOnceNamedTheFileIsSavedInPlace) {
    const std::string taken = WriteResourceFile("shop\\orders.zvf", {{"ORDER", 1, "Order"}});
    const std::vector<unsigned char> takenBytes = zvtest::ReadBytes(taken);
    const std::string chosen = folder_ + "\\customers.zvf";
    boxes_->Answer(IDNO);
    WindowScript save(kSaveAsCaption, [&](HWND dialog) {
        TypeAndSave(dialog, taken);
        TypeAndSave(dialog, chosen);
    });

    ASSERT_TRUE(ByKeys());

    ASSERT_TRUE(save.Ran());
    ASSERT_EQ(boxes_->Boxes().size(), 1u) << "the question before replacing";
    EXPECT_NE(boxes_->Boxes()[0].text.find("already exists"), std::string::npos) << boxes_->Boxes()[0].text;
    EXPECT_EQ(zvtest::ReadBytes(taken), takenBytes);
    EXPECT_EQ(zvtest::ReadBytes(provisional_), (std::vector<unsigned char>{'Z', 'V', 'F'}));
    EXPECT_STRCASEEQ(document_->GetPathName(), chosen.c_str());
    EXPECT_FALSE(document_->IsModified());
    EXPECT_TRUE(FileHasTheForm(chosen));

    // Named, the file is written where it is without a question.
    zvf_add_form(document_->GetProject()->GetBase(), "ORDER", 1, "Order");
    document_->SetModifiedFlag(TRUE);
    const std::vector<unsigned char> firstSave = zvtest::ReadBytes(chosen);
    WindowScript unexpected(kSaveAsCaption, [](HWND dialog) {
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    ASSERT_TRUE(ByKeys());
    EXPECT_FALSE(unexpected.Ran());
    EXPECT_FALSE(document_->IsModified());
    EXPECT_NE(zvtest::ReadBytes(chosen), firstSave);
}

// Closing asks whether to save; Yes asks for a name too.
TEST_F(NewFileSaveTest, SavingOnClosingAsksForANameAndCancellingKeepsTheDocumentOpen) {
    boxes_->Answer(IDYES);
    WindowScript cancel("Save As", [](HWND dialog) {
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });

    Frame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    Pump();

    EXPECT_TRUE(cancel.Ran()) << "Save As came up";
    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(boxes_->Boxes()[0].text.rfind("Save changes to ", 0), 0u) << boxes_->Boxes()[0].text;
    EXPECT_EQ(zvtest::ReadBytes(provisional_), (std::vector<unsigned char>{'Z', 'V', 'F'}));
    ASSERT_EQ(Frame()->Documents(), std::vector<CZVProjDoc*>{document_});
    EXPECT_TRUE(document_->IsModified());
}

} // namespace
