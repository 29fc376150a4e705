// The project bar: its size on the frame's side and floating, the places of its children, the
// class view built for the project of each opened file and emptied with the last view, the
// Features tabs of forms, and the filter and sort commands.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CProjBarIds.h"
#include "CZVProjDoc.h"
#include "FormFixture.h"
#include "PreferenceStore.h"

namespace {

// Works on the one project bar of the running frame, reached through a global, and changes it by
// direct calls or by the messages that its controls and menus would send. Files of the project
// "shop" are written to a scratch folder and opened to fill the class view. What the bar shows is
// then read from its child windows: their places, their visible style and the tabs. The bar keeps
// its size, tabs and filters between calls, so the order of the steps within a test matters.
class ProjBarTest : public BuilderAppTest {
protected:
    CProjBar& Bar() const { return *g_pProjBar; }
    // A resource file of the sample universe's project "shop", whose classes the class view knows.
    std::string WriteShopFile(const std::string& name) const {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        file.AddForm("ORDER", 1, "Order");
        const std::string path = scratch_.File(name);
        file.SaveAs(path);
        return path;
    }
    // GetWindowRect gives screen coordinates; they are turned into the bar's own, so the numbers
    // hold wherever the frame lies.
    CRect ChildRect(CWnd& child) const {
        CRect rect;
        child.GetWindowRect(&rect);
        Bar().ScreenToClient(&rect);
        return rect;
    }
    // Looks at the window's own style and not at IsWindowVisible, which would also depend on its
    // parents being visible. Null counts as not shown.
    static bool Shown(CWnd* window) { return window && (window->GetStyle() & WS_VISIBLE) != 0; }
    void Command(UINT id) { Bar().SendMessage(WM_COMMAND, id); }
};

TEST_F(ProjBarTest, SizeQueriesKeepTheBarBetweenItsLimits) {
    // The height expected of the docked bar is measured from the frame, as its size is not fixed.
    CRect client;
    Frame()->GetClientRect(&client);
    // LM_LENGTHY sets the height and leaves the width: 200 is raised to 300, 2000 cut to 1024, 640
    // taken as it is. Without it the length sets the width, where 2000 becomes 1024 and 180 stays.
    // LM_MRUWIDTH gives back the last size. Docked at the side, a length of -1 takes the height of
    // the frame's client area plus 4, while 0 changes nothing.
    struct Case {
        int length;
        DWORD mode;
        CSize expected;
    };
    // Each query starts from what the one before left.
    const Case cases[] = {
        {200, LM_HORZ | LM_LENGTHY, {250, 300}},
        {2000, LM_HORZ | LM_LENGTHY, {250, 1024}},
        {640, LM_HORZ | LM_LENGTHY, {250, 640}},
        {2000, LM_HORZ, {1024, 640}},
        {180, LM_HORZ, {180, 640}},
        {-1, LM_HORZ | LM_MRUWIDTH, {180, 640}},
        {0, LM_VERTDOCK, {180, 640}},
        {-1, LM_VERTDOCK, {180, client.Height() + 4}},
        {500, LM_HORZDOCK, {180, client.Height() + 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " mode " << c.mode);
        EXPECT_EQ(Bar().CalcDynamicLayout(c.length, c.mode), c.expected);
    }
}

TEST_F(ProjBarTest, TheFormListLiesBelowTheSplitLineOfTheUpperTree) {
    // The places below are those of the docked bar.
    ASSERT_FALSE(Bar().IsFloating());
    struct Case {
        int height;
        int splitLine;
    };
    // The split line lies at 350 if there is room. At a height of 300 there is not, so it moves up
    // to 5 above the bottom: 300 - 5 = 295.
    for (const Case& c : {Case{800, 350}, Case{300, 295}}) {
        SCOPED_TRACE(c.height);
        Bar().DoLayout(250, c.height);
        const CRect classView = ChildRect(*g_pClassView);
        const CRect formList = ChildRect(Bar().GetFormList());
        EXPECT_EQ(classView.bottom, c.splitLine);
        EXPECT_EQ(formList.top, c.splitLine + 2);
        EXPECT_EQ(classView.left, formList.left);
        EXPECT_EQ(classView.right, formList.right);
        // The splitter window stays at 349 for both heights; only the trees follow the shorter
        // bar.
        EXPECT_EQ(ChildRect(Bar().GetSplitter(CSplitWnd::HorizontalSplit)).top, 349);
        // Docked on the left, the splitter that widens the bar lies on its right edge.
        EXPECT_EQ(ChildRect(Bar().GetSplitter(CSplitWnd::VerticalSplit)), CRect(242, 0, 251, c.height));
    }
}

TEST_F(ProjBarTest, OpeningAFileBuildsTheClassViewOfItsProject) {
    // The counter is static and runs on through all the tests, so only the difference counts.
    const int loads = CProjBar::s_nClassViewLoads;
    ASSERT_NE(app_->OpenDocumentFile(WriteShopFile("shop.zvf").c_str()), nullptr);

    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes()[0].caption << ": " << boxes_->Boxes()[0].text;
    ASSERT_NE(g_pClassView, nullptr);
    HTREEITEM cluster = g_pClassView->GetRootItem();
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(g_pClassView->GetItemText(cluster), CString("root"));
    // One more and no further: opening the file must not build the class view twice.
    EXPECT_EQ(CProjBar::s_nClassViewLoads, loads + 1);
    EXPECT_TRUE(Shown(g_pClassView));
    EXPECT_TRUE(Frame()->StatusPanesEnabled());
}

TEST_F(ProjBarTest, ClosingTheLastViewEmptiesTheClassView) {
    ASSERT_NE(app_->OpenDocumentFile(WriteShopFile("shop.zvf").c_str()), nullptr);
    // Without a root to begin with, the check for an empty tree after closing would mean nothing.
    ASSERT_NE(g_pClassView->GetRootItem(), nullptr);
    OnlyDocument()->OnCloseDocument();
    EXPECT_EQ(g_pClassView->GetRootItem(), nullptr);
    EXPECT_EQ(Bar().GetFormList().GetItemCount(), 0);
}

TEST_F(ProjBarTest, AFormsFeaturesTreesHaveTabsUntilTheLastFormLetsGo) {
    // Both trees are locals, so the bar must have let go of them before the test ends.
    CClassTree formTree, added;
    // Two forms are open: the first one's surface made its tree, the active one shows two trees.
    Bar().FormShowsFeatures();
    // The second call stands for the second form. Each call needs a ReleaseFeaturesTrees of its
    // own before the Features tab goes away.
    Bar().FormShowsFeatures();
    Bar().CreateFeaturesTree(&formTree);
    // The Classes tab at index 0 and one Features tab at index 1, which becomes the current one.
    ASSERT_EQ(Bar().GetTabs().GetItemCount(), 2);
    EXPECT_EQ(Bar().GetCurrentTab(), 1);
    EXPECT_TRUE(Shown(&formTree));
    EXPECT_FALSE(Shown(g_pClassView));

    Bar().CreateFeaturesTree(&added);
    std::vector<CClassTree*> trees{&formTree, &added};
    // Two trees give two Features tabs besides Classes, hence 3. The first tree stays in front and
    // the added one is hidden behind its tab.
    Bar().ShowFeaturesTrees(trees);
    ASSERT_EQ(Bar().GetTabs().GetItemCount(), 3);
    EXPECT_EQ(Bar().GetCurrentTab(), 1);
    EXPECT_TRUE(Shown(&formTree));
    EXPECT_FALSE(Shown(&added));

    // The form is left: the bar's own tree is the only Features tab.
    Bar().ShowFeaturesTree(nullptr);
    EXPECT_EQ(Bar().GetTabs().GetItemCount(), 2);
    EXPECT_EQ(Bar().GetFeaturesTrees(), std::vector<CClassTree*>{&Bar().GetOwnFeaturesTree()});
    EXPECT_TRUE(Shown(&Bar().GetOwnFeaturesTree()));
    EXPECT_FALSE(Shown(&formTree));
    EXPECT_FALSE(Shown(&added));

    // Two forms were counted, so the first release leaves the tab in place and only the second
    // takes it away and brings back the Classes tab.
    Bar().ReleaseFeaturesTrees();
    EXPECT_EQ(Bar().GetTabs().GetItemCount(), 2);
    Bar().ReleaseFeaturesTrees();
    EXPECT_EQ(Bar().GetTabs().GetItemCount(), 1);
    EXPECT_EQ(Bar().GetCurrentTab(), CProjTabs::ClassesTab);
    EXPECT_TRUE(Shown(g_pClassView));
    EXPECT_FALSE(Shown(&Bar().GetOwnFeaturesTree()));
    EXPECT_TRUE(Bar().GetFeaturesTrees().empty());
}

TEST_F(ProjBarTest, ChoosingATabShowsItsTreeAndEmptiesTheFormList) {
    // Null selects the bar's own Features tree, which gives the test a second tab to switch to.
    Bar().ShowFeaturesTree(nullptr);
    ASSERT_EQ(Bar().GetCurrentTab(), 1);
    // Starting from the Features tab, this goes to Classes, back to Features and to Classes again,
    // so both directions are covered.
    for (int tab : {0, 1, 0}) {
        SCOPED_TRACE(tab);
        // SetCurSel sends no notifications, so the test sends the two that a click would cause,
        // one before the selection changes and one after.
        NMHDR notify{Bar().GetTabs().GetSafeHwnd(), IDC_PROJECT_TABS, static_cast<UINT>(TCN_SELCHANGING)};
        Bar().SendMessage(WM_NOTIFY, IDC_PROJECT_TABS, reinterpret_cast<LPARAM>(&notify));
        Bar().GetTabs().SetCurSel(tab);
        notify.code = static_cast<UINT>(TCN_SELCHANGE);
        Bar().SendMessage(WM_NOTIFY, IDC_PROJECT_TABS, reinterpret_cast<LPARAM>(&notify));
        EXPECT_EQ(Bar().GetCurrentTab(), tab);
        EXPECT_EQ(Shown(g_pClassView), tab == 0);
        EXPECT_EQ(Shown(&Bar().GetOwnFeaturesTree()), tab == 1);
        EXPECT_TRUE(Shown(&Bar().GetFormList()));
    }
}

TEST_F(ProjBarTest, FilterCommandsToggleTheFeaturesTreeOfTheCurrentTabOnly) {
    CClassTree& features = Bar().GetOwnFeaturesTree();
    // Classes is the current tab at first, so the command must leave the filters of both trees at
    // 1.
    Command(ID_FILTER_FUNCTIONS);
    EXPECT_EQ(features.GetFilter(2), 1) << "the Classes tab has no filters";
    EXPECT_EQ(g_pClassView->GetFilter(2), 1);
    // Brings the Features tab to the front; from here on the same commands must reach its tree.
    Bar().ShowFeaturesTree(nullptr);
    const struct {
        UINT command;
        int filter;
    } cases[] = {{ID_FILTER_PROCEDURES, 1},
                 {ID_FILTER_FUNCTIONS, 2},
                 {ID_FILTER_ATTRIBUTES, 3},
                 {ID_FILTER_CONSTANTS, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Filters start switched on, so the first command gives 0 and the second brings back 1.
        Command(c.command);
        EXPECT_EQ(features.GetFilter(c.filter), 0);
        Command(c.command);
        EXPECT_EQ(features.GetFilter(c.filter), 1);
    }
}

TEST_F(ProjBarTest, SortCommandsSetTheSortPreference) {
    // Sorting by name comes first and must give 0, so the 1 after the second command cannot be
    // left over from before.
    Command(ID_SORT_BY_NAME);
    EXPECT_EQ(PreferenceStore::Get()->m_bSortByType, 0);
    Command(ID_SORT_BY_TYPE);
    EXPECT_EQ(PreferenceStore::Get()->m_bSortByType, 1);
}

} // namespace
