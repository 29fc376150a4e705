// A Java program in packages as its developer meets it in the designer, on class files that the
// machine's own Java compiler made: a form of a packaged class made by the new-form wizard, filed
// under the class's full name and found again everywhere; a file that names the class by its simple
// name alone; the texts of features whose types the Java machine cannot load; names beyond ASCII;
// no member that the compiler made; the Recompile command on a class that no longer loads; and a
// wizard form of the Java sample's form class, whose routine with arguments keeps them as the host
// looks them up.
#include "CompileDialogWatch.h"
#include "JavaSessionTest.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFeaturesBox.h"
#include "CFormEditWnd.h"
#include "CFormList.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CArgument.h"
#include "CNewFormWizard.h"
#include "CProjBar.h"
#include "CProjTabs.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FaultWatch.h"
#include "IBAppResource.h"
#include "NewFormWizardIds.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ResourceProjectManager.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using session::ClickControl;
using session::FindTreeItem;
using session::ItemRect;
using session::ModalSteps;
using session::PageControl;

const char kCustomer[] = "shop/model/Customer";

// The name as the designer shows it: the user's characters (the ANSI code page).
std::string Shown(const wchar_t* text) {
    char shown[256] = "";
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, shown, sizeof shown, nullptr, nullptr);
    return shown;
}

// Copies the compiled classes, folders and all, into the program directory.
void CopyTree(const std::string& from, const std::string& to) {
    ::CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CopyTree(from + "\\" + name, to + "\\" + name);
        else
            ::CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

std::vector<std::string> ClassNamesOf(const std::string& path) {
    std::vector<std::string> names;
    zvbase* base = zvf_open_base(path.c_str());
    if (!base)
        return names;
    for (int pos = zvf_get_first_class(base); pos; pos = zvf_get_next_class(base, pos))
        names.push_back(zvf_class_item_name(zvf_class_item(base, pos)));
    zvf_close_base(base);
    return names;
}

std::vector<std::string> TreeTexts(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::string> texts;
    for (HTREEITEM item = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item))
        texts.push_back(static_cast<const char*>(tree.GetItemText(item)));
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool HoldsPart(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

class JavaPackagesSessionTest : public JavaSessionTest {
protected:
    std::string Profile() const override {
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n";
    }

    void WriteProgram() override { CopyTree(ZV_SESSION_JAVA_CLASSES, scratch_.Path()); }
    std::string PicturePrefix() const override { return "java-packages-"; }

    std::vector<std::string> BoxTexts() const { return boxes_->Texts(); }

    // A Java resource file of the program directory with those forms, opened as a person opens it.
    void OpenFile(const std::vector<FormSpec>& forms) {
        path_ = WriteResourceFile("shop.zvf", forms);
        ASSERT_NE(nullptr, app_->OpenDocumentFile(path_.c_str()));
        session::Settle();
        ASSERT_NE(nullptr, CurrentProject());
    }

    // The class view's item of a class of the package, the package opened as a person opens it.
    HTREEITEM ClassItem(const std::string& package, const std::string& name) {
        HTREEITEM top = FindTreeItem(*g_pClassView, nullptr, package.substr(0, package.find('.')), 1);
        if (top && package.find('.') != std::string::npos) {
            g_pClassView->Expand(top, TVE_EXPAND);
            top = FindTreeItem(*g_pClassView, top, package, 1);
        }
        if (!top)
            return nullptr;
        g_pClassView->Expand(top, TVE_EXPAND);
        return FindTreeItem(*g_pClassView, top, name, 1);
    }
    // The project bar's Classes tab first, as a person turns back to it from a form's features.
    bool ClickClass(const std::string& package, const std::string& name) {
        if (g_pProjBar->GetCurrentTab() != CProjTabs::ClassesTab) {
            session::ClickTab(g_pProjBar->GetTabs().GetSafeHwnd(), CProjTabs::ClassesTab);
            session::Settle();
        }
        HTREEITEM item = ClassItem(package, name);
        if (!item)
            return false;
        session::ClickCentre(g_pClassView->GetSafeHwnd(), ItemRect(*g_pClassView, item));
        session::Settle();
        return g_pClassView->GetSelectedItem() == item;
    }

    // The new-form wizard on the class view's class: the title typed, every offered feature chosen
    // with ">>" and Create Now. The texts of the Available list are kept.
    void NewFormOfEveryFeature() {
        std::vector<ModalSteps::Step> steps = {[](HWND sheet) {
            session::Type(PageControl(sheet, IDC_NF_TITLE), "Customer");
            return true;
        }};
        steps.push_back(Clicking(ID_WIZNEXT, false));
        steps.push_back([this](HWND sheet) {
            auto* available =
                dynamic_cast<CFeaturesBox*>(CWnd::FromHandle(PageControl(sheet, IDC_NF_AVAILABLE)));
            if (!available)
                return false;
            for (int row = 0; row < available->GetCount(); ++row)
                offered_.push_back(available->FeatureAt(row)->GetText());
            return true;
        });
        for (const int id : {IDC_NF_CHOOSE_ALL, ID_WIZNEXT, ID_WIZNEXT, ID_WIZNEXT})
            steps.push_back(Clicking(id, id == IDC_NF_CHOOSE_ALL));
        ModalSteps wizard(session::Finds<CNewFormWizard>(), steps);
        session::PressKey('N', {VK_CONTROL, VK_SHIFT});
        session::Settle();
        ASSERT_TRUE(wizard.Finished());
    }
    static ModalSteps::Step Clicking(int id, bool onPage) {
        return [id, onPage](HWND sheet) {
            HWND button = onPage ? PageControl(sheet, id) : ::GetDlgItem(sheet, id);
            if (!button || !::IsWindowEnabled(button))
                return false;
            ClickControl(button);
            return true;
        };
    }

    // The form's editor window opened from the forms list of its class, as a double click opens it;
    // the texts of the project bar's features tree for it.
    std::vector<std::string> FeaturesTreeTexts(CZVDefaultWidget* form) {
        form->Open();
        session::Settle();
        CFormEditWnd* editor = form->FindFormWindow();
        if (!editor || editor->GetSurface()->GetFeaturesTrees().empty())
            return {};
        return TreeTexts(*editor->GetSurface()->GetFeaturesTrees().front(), nullptr);
    }

    // Save As in the binary format, as a person saves.
    void SaveAs(const std::string& path) {
        ModalSteps dialog([] { return session::FindCaption("Save ZV Resource file As"); },
                          session::FileDialogSteps(path, 1));
        Command(ID_FILE_SAVE_AS_RESOURCE);
        EXPECT_TRUE(dialog.Finished()) << path;
    }

    FaultWatch faults_;
    std::string path_;
    std::vector<std::string> offered_;
};

TEST_F(JavaPackagesSessionTest, AWizardFormOfAPackagedClassIsFiledUnderItsFullNameAndFoundAgainEverywhere) {
    OpenFile({});
    ASSERT_TRUE(ClickClass("shop.model", "Customer")) << "the class view lists the packaged class";
    NewFormOfEveryFeature();
    ASSERT_FALSE(HasFatalFailure());

    CDisplayableClass* customer = CurrentProject()->FindDisplayableClass(kCustomer);
    ASSERT_TRUE(customer && customer->GetForms().size() == 1u) << "the form is the class's, by its full name";
    CZVDefaultWidget* form = customer->GetForms().front();
    // A name beyond ASCII reads in the user's characters, in the wizard and in the label it made.
    EXPECT_TRUE(Holds(offered_, Shown(L"public int shop.model.Customer.gr\u00f6\u00dfe")));
    EXPECT_FALSE(HoldsPart(offered_, "lambda$")) << "the compiler's lambda body is no feature";
    std::vector<std::string> captions;
    for (CZVUsedWidget* child : form->GetChildren())
        if (child->GetKindSign() == zvkind::Label)
            if (stobject* title = PropertyServer::GetProp5(child->GetNode(), zvid::Properties, zvid::Window,
                                                           zvid::Title, zvid::Callback, zvid::Value))
                captions.push_back(zvf_get_prop_str(title));
    EXPECT_TRUE(Holds(captions, Shown(L"Gr\u00f6\u00dfe:"))) << "the label of the field";

    // The open form's features tree shows the class, its ancestor and its features.
    const std::vector<std::string> features = FeaturesTreeTexts(form);
    EXPECT_TRUE(Holds(features, "public java.lang.String shop.model.Customer.name"));
    EXPECT_TRUE(HoldsPart(features, "Current: Customer"));
    // The class view's class lists its form.
    ASSERT_TRUE(ClickClass("shop.model", "Customer"));
    EXPECT_EQ(1, g_pFormList->GetItemCount());

    // The wizard placed book(Date) too; its day takes no literal, so the check asks for it.
    boxes_->Clear();
    Command(ID_SELF_CHECK);
    EXPECT_TRUE(HoldsPart(BoxTexts(), "Parameter missed.")) << (BoxTexts().empty() ? "" : BoxTexts().front());
    EXPECT_TRUE(HoldsPart(BoxTexts(), ".book\"")) << (BoxTexts().empty() ? "" : BoxTexts().front());

    // The file names the class as the run time asks for it.
    const std::string saved = scratch_.File("saved.zvf");
    SaveAs(saved);
    EXPECT_EQ(std::vector<std::string>{kCustomer}, ClassNamesOf(saved));
    zvbase* base = zvf_open_base(saved.c_str());
    ASSERT_NE(nullptr, base);
    EXPECT_NE(nullptr, zvf_get_form(base, kCustomer, 1));
    zvf_close_base(base);
    EXPECT_TRUE(faults_.Clean());
}

TEST_F(JavaPackagesSessionTest, AFileThatNamesPackagedClassesBySimpleNameOpensTheirFormsUnderTheirClasses) {
    // Source is the simple name of two classes, so it names neither.
    OpenFile({{"Customer", 1, "Customer"}, {"Names", 1, "Names"}, {"Source", 1, "Source"}});
    struct Case {
        const char* name;
        const char* package; // null: the file's name stays as it is
        const char* simple;
    };
    const Case cases[] = {
        {kCustomer, "shop.model", "Customer"},
        {"shop/util/Names", "shop.util", "Names"},
        {"Source", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDisplayableClass* cls = CurrentProject()->FindDisplayableClass(c.name);
        ASSERT_TRUE(cls && cls->GetForms().size() == 1u) << "its form";
        if (!c.package)
            continue;
        EXPECT_EQ(cls->GetRepositoryClass(), CurrentProject()->FindRepositoryClass(c.name));
        ASSERT_TRUE(ClickClass(c.package, c.simple));
        EXPECT_EQ(1, g_pFormList->GetItemCount()) << "the class view's class lists its form";
    }
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts());

    const std::string saved = scratch_.File("saved.zvf");
    SaveAs(saved);
    EXPECT_EQ((std::vector<std::string>{"Source", kCustomer, "shop/util/Names"}), ClassNamesOf(saved));
    EXPECT_TRUE(faults_.Clean());
}

// Every row has its text, also where the Java machine cannot load the type (java.util.Date), and
// no row is a member the compiler made: a lambda's body, a bridge of a generic override.
TEST_F(JavaPackagesSessionTest, FeatureRowsHaveTheirTextsAndNoMemberTheCompilerMade) {
    OpenFile({{kCustomer, 1, "Customer"}, {"shop/util/Names", 1, "Names"}});
    struct Case {
        const char* name;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {kCustomer,
         {"public java.util.Date shop.model.Customer.since",
          "public void shop.model.Customer.book(java.util.Date)",
          Shown(L"public int shop.model.Customer.gr\u00f6\u00dfe")},
         {"private void shop.model.Customer.lambda$greet$0()"}},
        {"shop/util/Names",
         {"public java.lang.String shop.util.Names.next()"},
         {"public java.lang.Object shop.util.Names.next()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDisplayableClass* cls = CurrentProject()->FindDisplayableClass(c.name);
        ASSERT_TRUE(cls && !cls->GetForms().empty());
        const std::vector<std::string> texts = FeaturesTreeTexts(cls->GetForms().front());
        EXPECT_FALSE(Holds(texts, "")) << "a row without text";
        for (const std::string& text : c.shown)
            EXPECT_TRUE(Holds(texts, text)) << text;
        for (const std::string& text : c.hidden)
            EXPECT_FALSE(Holds(texts, text)) << text;
    }
    // The class view lists a class's static features.
    HTREEITEM customer = ClassItem("shop.model", "Customer");
    ASSERT_NE(nullptr, customer);
    g_pClassView->Expand(customer, TVE_EXPAND);
    EXPECT_EQ(std::vector<std::string>{"public static java.util.Date shop.model.Customer.today()"},
              TreeTexts(*g_pClassView, customer));
    EXPECT_TRUE(faults_.Clean());
}

TEST_F(JavaPackagesSessionTest, RecompilingAClassThatNoLongerLoadsNamesItsSourceAndOpensTheFileAgain) {
    OpenFile({{kCustomer, 1, "Customer"}});
    ASSERT_TRUE(::DeleteFileA(scratch_.File("shop\\model\\Customer.class").c_str()));
    ASSERT_TRUE(ClickClass("shop.model", "Customer"));
    boxes_->Clear();
    CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });

    session::PressKey(VK_F7);
    session::SettleUntil([&watch] { return watch.SawFinishedDialog() || watch.TimedOut(); }, 15000);
    session::Settle();

    EXPECT_TRUE(watch.SawFinishedDialog());
    EXPECT_TRUE(HoldsPart(watch.Lines(), "shop/model/Customer.java"))
        << "the dialog names the class's source";
    for (const std::string& text : BoxTexts())
        EXPECT_EQ(std::string::npos, text.find("unknown exception")) << text;
    ASSERT_EQ(1u, BoxTexts().size()) << "one box tells why the class did not load";
    EXPECT_NE(std::string::npos, BoxTexts().front().find(kCustomer));
    EXPECT_NE(std::string::npos, BoxTexts().front().find("shop/model/Customer.class"));
    // The command ends by opening the file again.
    CZVProjDoc* reopened = OnlyDocument();
    ASSERT_NE(nullptr, reopened);
    EXPECT_TRUE(reopened->GetProject()->IsOpen());
    EXPECT_EQ(CString(path_.c_str()), reopened->GetProject()->GetPath());
    EXPECT_TRUE(faults_.Clean());
}

// The Java sample's form class beside the program's classes: it extends DisplayManager and has
// recompute(int, String).
class JavaSampleFormSessionTest : public JavaPackagesSessionTest {
protected:
    void WriteProgram() override {
        JavaPackagesSessionTest::WriteProgram();
        CopyTree(std::string(ZV_JAVA_SAMPLE_DIR) + "\\classes\\shop\\view", scratch_.File("shop\\view"));
    }
};

std::string StringOf(stobject* item, int sign) {
    stobject* found = zvf_get_prop(item, sign);
    return found ? zvf_get_prop_str(found) : "";
}

TEST_F(JavaSampleFormSessionTest, ARoutineWithArgumentsIsChosenAndItsArgumentsStoredAsTheHostLooksThemUp) {
    OpenFile({});
    ASSERT_TRUE(ClickClass("shop.view", "OrderForm"));
    NewFormOfEveryFeature();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Holds(offered_, "public void shop.view.OrderForm.recompute(int,java.lang.String)"));

    CDisplayableClass* shown = CurrentProject()->FindDisplayableClass("shop/view/OrderForm");
    ASSERT_TRUE(shown && shown->GetForms().size() == 1u);
    std::vector<stobject*> arguments;
    CollectArguments(shown->GetForms().front()->GetNode(), arguments);
    ASSERT_EQ(2u, arguments.size()) << "the button's call of recompute carries both";
    const struct {
        const char* className;
        const char* signature;
    } expected[] = {{"I", "I"}, {"java/lang/String", "Ljava/lang/String;"}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        SCOPED_TRACE(expected[i].className);
        EXPECT_EQ(expected[i].className, StringOf(arguments[i], zvid::ClassName));
        EXPECT_EQ(expected[i].signature, StringOf(arguments[i], zvid::Signature));
        // The Events page's item of the argument offers its literal edit.
        CArgument argument(arguments[i]);
        EXPECT_TRUE(argument.CanEditLiteral());
    }
    EXPECT_TRUE(faults_.Clean());
}

} // namespace
