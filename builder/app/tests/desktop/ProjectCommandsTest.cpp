// The resource document's file-level commands: Save As that is cancelled keeps the document as it
// was, Set Root Class names the class a Java project runs, and recompiling the class view's class
// compiles the Eiffel project and opens the file again.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CResourceProject.h"
#include "CSelRootDlgIds.h"
#include "CZVProjDoc.h"
#include "CompileDialogWatch.h"
#include "FormFixture.h"
#include "WindowScript.h"

#include <string>

namespace {

void Press(HWND dialog, int button) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

class ProjectCommandsTest : public BuilderAppTest {
protected:
    CZVProjDoc* OpenShopFile() {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        path_ = scratch_.File("shop.zvf");
        file.SaveAs(path_);
        return static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path_.c_str()));
    }
    // Selects the class of that name in the class view's first cluster.
    bool SelectClass(const char* name) {
        HTREEITEM cluster = g_pClassView ? g_pClassView->GetRootItem() : nullptr;
        if (!cluster)
            return false;
        g_pClassView->Expand(cluster, TVE_EXPAND);
        for (HTREEITEM item = g_pClassView->GetChildItem(cluster); item;
             item = g_pClassView->GetNextSiblingItem(item))
            if (g_pClassView->GetItemText(item) == name)
                return g_pClassView->SelectItem(item) != FALSE;
        return false;
    }

    std::string path_;
};

TEST_F(ProjectCommandsTest, ACancelledSaveAsKeepsTheDocumentModifiedAndItsPath) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    document->SetModifiedFlag(TRUE);
    WindowScript cancel("Save ZV Resource file As", [](HWND dialog) { Press(dialog, IDCANCEL); });

    document->OnFileSaveAs();

    EXPECT_TRUE(cancel.Ran());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CString(path_.c_str()), document->GetProject()->GetPath());
}

TEST_F(ProjectCommandsTest, SetRootClassStoresTheNameOnOkOnly) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    {
        WindowScript name("Please enter root full class name", [](HWND dialog) {
            ::SetDlgItemTextA(dialog, IDC_ROOT_CLASS, "shop/Main");
            Press(dialog, IDOK);
        });
        EXPECT_TRUE(document->SetRootClass());
        EXPECT_TRUE(name.Ran());
    }
    EXPECT_EQ(CString("shop/Main"), document->GetProject()->GetRootClassName());
    {
        WindowScript cancel("Please enter root full class name", [](HWND dialog) {
            char shown[64] = "";
            ::GetDlgItemTextA(dialog, IDC_ROOT_CLASS, shown, sizeof shown);
            EXPECT_STREQ("shop/Main", shown) << "the dialog starts with the name";
            ::SetDlgItemTextA(dialog, IDC_ROOT_CLASS, "other/Main");
            Press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(document->SetRootClass());
        EXPECT_TRUE(cancel.Ran());
    }
    EXPECT_EQ(CString("shop/Main"), document->GetProject()->GetRootClassName());
}

TEST_F(ProjectCommandsTest, RecompilingTheSelectedClassCompilesTheProjectAndOpensTheFileAgain) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    ASSERT_TRUE(SelectClass("CUSTOMER"));
    CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });

    document->RecompileSelectedClass();

    EXPECT_TRUE(watch.SawFinishedDialog());
    EXPECT_FALSE(watch.TimedOut());
    CZVProjDoc* reopened = OnlyDocument();
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(CString(path_.c_str()), reopened->GetProject()->GetPath());
    EXPECT_TRUE(reopened->GetProject()->IsOpen());
}

} // namespace
