// The Features tabs of an open form: the form's surface gives the project bar a tree of the form's
// class, Add Tab adds another tree of that class, Hide Tab takes the current one away but never
// the last Features tab, and closing the form brings the Classes tab back. The bar with two Features
// tabs is photographed for a person to look at (build/pictures/builder/features-tabs.png).
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CProjBarIds.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormFixture.h"
#include "WindowPicture.h"

#include <string>
#include <vector>

namespace {

class ProjBarTabsTest : public BuilderAppTest {
protected:
    CProjBar& Bar() const { return *g_pProjBar; }
    void Command(UINT id) {
        Bar().SendMessage(WM_COMMAND, id);
        Pump();
    }
    // The sample project's customer form, opened in its editor window.
    CZVDefaultWidget* OpenCustomerForm() {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        const std::string path = scratch_.File("shop.zvf");
        file.SaveAs(path);
        CZVProjDoc* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
        CDisplayableClass* customer =
            document ? document->GetProject()->FindDisplayableClass("CUSTOMER") : nullptr;
        CZVDefaultWidget* form = customer ? customer->FindFormById(1) : nullptr;
        if (form)
            form->ShowFormWindow();
        Pump();
        return form;
    }
    // The main frame on top, painted, in build/pictures/builder. Other tests' windows may come up at any
    // time, so the picture waits (a while at most) until the screen shows the frame at its corners.
    bool Photograph(const std::string& name) {
        HWND frame = Frame()->GetSafeHwnd();
        for (int round = 0; round < 160 && !OnTop(frame); ++round, ::Sleep(25)) {
            ::SetWindowPos(frame, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            ::RedrawWindow(frame, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            Pump();
        }
        for (int round = 0; round < 10; ++round, ::Sleep(25))
            Pump();
        return zvtest::SaveWindowPicture(frame, zvtest::PictureFolder("builder") + "\\" + name);
    }
    static bool OnTop(HWND frame) {
        RECT rect;
        ::GetWindowRect(frame, &rect);
        const POINT corners[] = {{rect.left + 4, rect.top + 4},
                                 {rect.right - 5, rect.top + 4},
                                 {rect.left + 4, rect.bottom - 5},
                                 {rect.right - 5, rect.bottom - 5},
                                 {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}};
        for (const POINT& corner : corners)
            if (::GetAncestor(::WindowFromPoint(corner), GA_ROOT) != frame)
                return false;
        return true;
    }
    static std::vector<std::string> TopTexts(CClassTree* tree) {
        std::vector<std::string> texts;
        for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item))
            texts.push_back(static_cast<LPCSTR>(tree->GetItemText(item)));
        return texts;
    }
};

TEST_F(ProjBarTabsTest, AddTabAndHideTabChangeTheOpenFormsTreesOfItsClass) {
    CZVDefaultWidget* form = OpenCustomerForm();
    ASSERT_NE(nullptr, form);
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor);
    ASSERT_EQ(2, Bar().GetTabs().GetItemCount()) << "Classes and the form's Features";
    ASSERT_EQ(1u, Bar().GetFeaturesTrees().size());
    CClassTree* first = Bar().GetFeaturesTrees().front();
    EXPECT_EQ(form, first->GetWidget());
    const std::vector<std::string> classTree = TopTexts(first);
    EXPECT_EQ("DISPLAYABLE", classTree.front()) << "the ancestors, Current and the features of CUSTOMER";
    EXPECT_GT(classTree.size(), 3u);

    Command(ID_ADD_FEATURES_TAB);

    ASSERT_EQ(3, Bar().GetTabs().GetItemCount());
    ASSERT_EQ(2u, Bar().GetFeaturesTrees().size());
    CClassTree* added = Bar().GetFeaturesTrees().back();
    EXPECT_EQ(form, added->GetWidget());
    EXPECT_EQ(classTree, TopTexts(added));
    EXPECT_EQ(2, Bar().GetCurrentTab());
    for (int filter = 1; filter <= 4; ++filter)
        EXPECT_EQ(1, added->GetFilter(filter)) << filter;
    EXPECT_TRUE(Photograph("features-tabs.png"));

    Command(ID_HIDE_FEATURES_TAB);

    EXPECT_EQ(2, Bar().GetTabs().GetItemCount());
    EXPECT_EQ((std::vector<CClassTree*>{first}), Bar().GetFeaturesTrees());
    EXPECT_EQ(1, Bar().GetCurrentTab());

    Command(ID_HIDE_FEATURES_TAB);

    EXPECT_EQ(2, Bar().GetTabs().GetItemCount()) << "the last Features tab stays";

    editor->SendMessage(WM_CLOSE);
    Pump();
    EXPECT_EQ(1, Bar().GetTabs().GetItemCount());
    EXPECT_TRUE(Bar().GetFeaturesTrees().empty());
}

} // namespace
