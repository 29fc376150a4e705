// F7 on a new file that the user has not saved yet: the class view's class is compiled, and the
// document stays open as it is, since there is no file on disk to read it again from.
#include "NewResourceFixture.h"

#include "CClassTree.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CompileDialogWatch.h"
#include "zvfileio/zvfileio.h"

#include <string>
#include <vector>

namespace {

class RecompileNewFileTest : public NewResourceTest {
protected:
    // Selects the first class of the class view, opening its packages on the way.
    static bool SelectFirstClass(HTREEITEM parent, int depth) {
        for (HTREEITEM item = parent ? g_pClassView->GetChildItem(parent) : g_pClassView->GetRootItem(); item;
             item = g_pClassView->GetNextSiblingItem(item)) {
            g_pClassView->SelectItem(item);
            if (g_pClassView->GetSelectedClass(FALSE))
                return true;
            g_pClassView->Expand(item, TVE_EXPAND);
            if (depth < 3 && SelectFirstClass(item, depth + 1))
                return true;
        }
        return false;
    }
};

TEST_F(RecompileNewFileTest, F7OnANewFileNotYetSavedKeepsItOpenAsItIs) {
    const struct {
        const char* file;
        bool withForm;
    } cases[] = {{"as the wizard made it", false}, {"with a form added", true}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string folder = scratch_.Path() + "\\jtwo" + std::to_string(round++);
        ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
        CZVProjDoc* document = NewResource(Program::Java, folder);
        ASSERT_NE(nullptr, document);
        if (c.withForm) {
            zvf_add_form(document->GetProject()->GetBase(), "CUSTOMER", 1, "Customer");
            document->SetModifiedFlag(TRUE);
        }
        const CString path = document->GetPathName();
        ASSERT_NE(nullptr, g_pClassView);
        ASSERT_TRUE(SelectFirstClass(nullptr, 0));
        boxes_->Clear();
        CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });

        ASSERT_TRUE(PressKey(g_pClassView->GetSafeHwnd(), VK_F7, {}));

        EXPECT_TRUE(watch.SawFinishedDialog()) << "the class was compiled";
        EXPECT_EQ(std::vector<std::string>{}, boxes_->Texts());
        ASSERT_EQ(std::vector<CZVProjDoc*>{document}, Frame()->Documents());
        EXPECT_EQ(path, document->GetPathName());
        EXPECT_TRUE(document->GetProject()->IsOpen());
        EXPECT_EQ(c.withForm, document->IsModified() != FALSE);
        EXPECT_EQ(c.withForm,
                  zvf_get_form_alias(document->GetProject()->GetBase(), "CUSTOMER", 1) != nullptr);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(path)) << "nothing written";
        document->SetModifiedFlag(FALSE);
        document->OnCloseDocument();
        Pump();
    }
}

} // namespace
