// The frame's Window menu lists every open document and form window by its title, a form window
// with its file beside it: right after a start on a file, with a form open in its editor, once that
// form is retitled on its Form page, after a new Eiffel resource of the wizard, and with the
// Customer forms of two files open.
#include "BuilderAppFixture.h"

#include "CControlPropSheet.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPropPage.h"
#include "CNewResourceWizard.h"
#include "CNewResourceWizardIds.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "FormFixture.h"
#include "OpenMenuStep.h"
#include "SessionInput.h"

#include <prsht.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char kStep1[] = "New resource file - Step 1";
const char kEiffelStep[] = "New resource file - Step 2 (Eiffel)";
constexpr int kFormPage = 2;
constexpr int kTitleCode = 41;

class WindowMenuTest : public BuilderAppTest {
public:
    // The window of the Customer form, opened from the document's project as the forms list
    // opens it.
    std::string OpenCustomerForm() { return OpenCustomerFormOf(OnlyDocument()) ? "Customer - " + path_ : ""; }
    // A second file of the project with a Customer form too, both forms open: each names its file.
    std::vector<std::string> OpenTwoFilesCustomerForms() {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        const std::string other = scratch_.File("shop-b.zvf");
        file.SaveAs(other);
        CZVProjDoc* first = OnlyDocument();
        auto* second = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(other.c_str()));
        if (!OpenCustomerFormOf(first) || !OpenCustomerFormOf(second))
            return {};
        return {"&2 " + other, "&3 Customer - " + path_, "&4 Customer - " + other};
    }
    bool OpenCustomerFormOf(CZVProjDoc* document) {
        CZVDefaultWidget* form =
            document ? document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1) : nullptr;
        if (!form)
            return false;
        form->ShowFormWindow();
        session::Settle();
        return form->FindFormWindow() != nullptr;
    }
    // The Customer form opened and given a new title on its Form page, whose label the user edits.
    std::string RetitleCustomerForm() {
        if (OpenCustomerForm().empty())
            return "";
        CFormEditWnd* editor = dynamic_cast<CFormEditWnd*>(Frame()->MDIGetActive());
        if (!editor)
            return "";
        editor->SendMessage(WM_COMMAND, ID_SHOW_PROPERTIES);
        session::Settle();
        CControlPropSheet* sheet =
            Frame()->GetPropSheetFrame() ? Frame()->GetPropSheetFrame()->GetSheet() : nullptr;
        auto* page = sheet ? dynamic_cast<CFormPropPage*>(sheet->PageAt(kFormPage)) : nullptr;
        if (!page)
            return "";
        sheet->SetActivePage(sheet->GetPageIndex(page));
        session::Settle();
        CTreeCtrl& tree = page->PropertyTree();
        HTREEITEM title = page->FindItemByCode(kTitleCode);
        tree.SelectItem(title);
        CEdit* edit = title ? tree.EditLabel(title) : nullptr;
        if (!edit)
            return "";
        edit->SetWindowText("Open customers");
        tree.EndEditLabelNow(FALSE);
        session::Settle();
        return "Open customers - " + path_;
    }
    // A new Eiffel resource of the wizard that Ctrl+N runs, for the project the wizard proposes.
    std::string MakeNewEiffelResource() {
        const std::string name = "New resource " + std::to_string(CNewResourcePage1::s_nNextResourceNumber);
        session::ModalSteps wizard(
            [] {
                HWND sheet = session::FindCaption(kStep1);
                return sheet ? sheet : session::FindCaption(kEiffelStep);
            },
            {[](HWND sheet) {
                 HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                 SendDlgItemMessageA(page, IDC_NEW_RESOURCE_NEW_PROJECT, BM_CLICK, 0, 0);
                 SendDlgItemMessageA(page, IDC_NEW_RESOURCE_EIFFEL, BM_CLICK, 0, 0);
                 Press(sheet, ID_WIZNEXT);
                 return true;
             },
             [](HWND sheet) {
                 if (sheet != session::FindCaption(kEiffelStep))
                     return false;
                 Press(sheet, ID_WIZFINISH);
                 return true;
             }});
        if (!Foreground())
            return "";
        session::PressKey('N', VK_CONTROL);
        session::SettleUntil([&wizard] { return wizard.Finished() && !session::FindCaption(kEiffelStep); });
        session::Settle();
        return Frame()->Documents().size() == 2 ? "C:\\shop\\" + name : "";
    }

protected:
    void SetUp() override {
        path_ = scratch_.File("shop.zvf");
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        file.SaveAs(path_);
        BuilderAppTest::SetUp();
    }
    std::vector<std::string> Arguments() const override { return {path_}; }

    static void Press(HWND sheet, int button) {
        SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(sheet, button)));
    }
    // Keys go to the foreground window.
    bool Foreground() const {
        HWND frame = Frame()->m_hWnd;
        SetForegroundWindow(frame);
        return session::SettleUntil([frame] { return GetForegroundWindow() == frame; });
    }
    // The entries below the window commands of the Window menu, opened with Alt+W and read while
    // it is open.
    std::vector<std::string> ListedWindows() {
        std::vector<std::string> entries;
        if (!Foreground())
            return entries;
        {
            OpenMenuStep read([&entries](HWND popup) {
                entries = MenuTexts(PopupMenuOf(popup));
                session::PressKey(VK_ESCAPE);
                session::PressKey(VK_ESCAPE);
            });
            session::PressKey('W', VK_MENU);
            session::SettleUntil([&read] { return read.Ran() && !InMenu(); }, 8000);
        }
        const auto separator = std::find(entries.rbegin(), entries.rend(), std::string());
        return std::vector<std::string>(separator.base(), entries.end());
    }

    std::string path_;
};

struct Opening {
    const char* name;
    // Opens further windows and gives their entries after the file's own; none for the start alone.
    std::vector<std::string> (*open)(WindowMenuTest&);
};

// One second window, listed second by its title.
std::vector<std::string> Second(const std::string& title) {
    return title.empty() ? std::vector<std::string>{} : std::vector<std::string>{"&2 " + title};
}

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

class WindowMenuListTest : public WindowMenuTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(WindowMenuListTest, ListsEveryOpenWindowByItsTitleAndAFormsByItsFileToo) {
    std::vector<std::string> expected{"&1 " + path_};
    if (GetParam().open) {
        const std::vector<std::string> more = GetParam().open(*this);
        ASSERT_FALSE(more.empty()) << "the further windows opened";
        expected.insert(expected.end(), more.begin(), more.end());
    }

    EXPECT_EQ(ListedWindows(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Openings, WindowMenuListTest,
    ::testing::Values(
        Opening{"StartUp", nullptr},
        Opening{"FormEditor", [](WindowMenuTest& test) { return Second(test.OpenCustomerForm()); }},
        Opening{"RetitledForm", [](WindowMenuTest& test) { return Second(test.RetitleCustomerForm()); }},
        Opening{"NewEiffelResource",
                [](WindowMenuTest& test) { return Second(test.MakeNewEiffelResource()); }},
        Opening{"TwoFilesCustomerForms",
                [](WindowMenuTest& test) { return test.OpenTwoFilesCustomerForms(); }}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

} // namespace
