// The forms list: what selecting a class or a feature in the class view lists, the box for
// repeated form numbers (once per pair of files), sorting by a column, and emptying when what it
// was filled for goes.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CFormList.h"
#include "CJavaAttribute.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "CurrentRepository.h"
#include "PackageEntry.h"
#include "FormFixture.h"
#include "ResourceProjectManager.h"
#include "TreeFixture.h"

#include <algorithm>
#include <functional>

namespace {

using shoptest::ChildNamed;
using shoptest::UserExpand;

const char kRepeatedNumbers[] =
    "There are forms with equal numbers. It may cause problems. Give forms unique numbers.";

struct FormSpec {
    const char* className;
    int number;
};

class FormListTest : public BuilderAppTest {
protected:
    CFormList& List() const { return *g_pFormList; }
    // Opens a file of the sample universe's project "shop" with those forms.
    std::string OpenShopFile(const std::string& name, const std::vector<FormSpec>& forms) {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        for (const FormSpec& form : forms)
            file.AddForm(form.className, form.number, "Form");
        const std::string path = scratch_.File(name);
        file.SaveAs(path);
        EXPECT_NE(app_->OpenDocumentFile(path.c_str()), nullptr) << path;
        return path;
    }
    // Selects a class of the class view as the user does.
    void SelectClass(const char* className) {
        CClassTree& view = *g_pClassView;
        HTREEITEM cluster = ChildNamed(view, TVI_ROOT, "root");
        UserExpand(view, cluster);
        view.SelectItem(ChildNamed(view, cluster, className));
    }
    // Shows the class in the bar's own features tree, as a form of that class does, and selects
    // one of its features there.
    void SelectFeature(const char* className, const std::string& name) {
        CClassTree& tree = g_pProjBar->GetOwnFeaturesTree();
        tree.DeleteAllItems();
        auto* root = new CJavaClass(CurrentRepository->FindClass(className), RootClassIndex, 0);
        root->InsertIntoTree(&tree, TVI_ROOT);
        root->ExpandWithCurrent(&tree);
        for (HTREEITEM item = tree.GetChildItem(root->GetHandle()); item;
             item = tree.GetNextSiblingItem(item)) {
            auto* feature = dynamic_cast<CJavaAttribute*>(CClassTree::ItemOf(tree, item));
            if (feature && feature->GetName() == name) {
                tree.SelectItem(item);
                return;
            }
        }
        ADD_FAILURE() << "no feature " << name;
    }
    // (number, file) of each row, in the list's order.
    std::vector<std::pair<std::string, std::string>> Rows() const {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int row = 0; row < List().GetItemCount(); ++row)
            rows.emplace_back(static_cast<LPCSTR>(List().GetItemText(row, CFormList::NumberColumn)),
                              static_cast<LPCSTR>(List().GetItemText(row, CFormList::FileColumn)));
        return rows;
    }
    static std::vector<std::pair<std::string, std::string>>
    Sorted(std::vector<std::pair<std::string, std::string>> rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(FormListTest, AClassListsItsFormsInEveryOpenFile) {
    const std::string first = OpenShopFile("first.zvf", {{"CUSTOMER", 1}, {"CUSTOMER", 2}, {"ORDER", 3}});
    const std::string second = OpenShopFile("second.zvf", {{"CUSTOMER", 4}});
    SelectClass("CUSTOMER");

    EXPECT_EQ(Sorted(Rows()),
              (std::vector<std::pair<std::string, std::string>>{{"1", first}, {"2", first}, {"4", second}}));
    ASSERT_NE(List().GetCurrentForm(), nullptr);
    EXPECT_EQ(List().GetFeature(), nullptr);
    EXPECT_EQ(List().GetItemText(0, CFormList::NameColumn), List().FormAt(0)->GetText());
}

TEST_F(FormListTest, AFeatureOfAClassTypeListsThatClassesFormsAndTellsOfRepeatedNumbers) {
    struct Case {
        int secondNumber;
        int boxes;
    };
    for (const Case& c : {Case{2, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.secondNumber);
        boxes_->Clear();
        OpenShopFile("first" + std::to_string(c.secondNumber) + ".zvf", {{"CUSTOMER", 1}, {"ORDER", 5}});
        OpenShopFile("second" + std::to_string(c.secondNumber) + ".zvf", {{"CUSTOMER", c.secondNumber}});
        SelectFeature("ORDER", "customer");
        EXPECT_EQ(List().GetItemCount(), 2);
        EXPECT_EQ(BoxesSaying(kRepeatedNumbers), c.boxes);
        ASSERT_NE(List().GetFeature(), nullptr);
        EXPECT_STREQ(List().GetFeature()->GetName(), "customer");
        app_->CloseAllDocuments(FALSE);
    }
}

// The box comes once for each pair of files in a session, however often the feature is selected:
// a third file with the number is a new pair, closing and opening the files again is none.
TEST_F(FormListTest, RepeatedNumbersAreToldOncePerPairOfFilesInASession) {
    const std::string first = OpenShopFile("first.zvf", {{"CUSTOMER", 1}, {"ORDER", 5}});
    const std::string second = OpenShopFile("second.zvf", {{"CUSTOMER", 1}});
    boxes_->Clear();
    struct Step {
        const char* what;
        std::function<void()> before;
        int boxes; // told so far
    };
    const Step steps[] = {
        {"first selection", [] {}, 1},
        {"second selection", [] {}, 1},
        {"third selection", [] {}, 1},
        {"a third file",
         [&] {
             OpenShopFile("third.zvf", {{"CUSTOMER", 1}});
         },
         2},
        {"after the third file", [] {}, 2},
        {"the files opened again",
         [&] {
             app_->CloseAllDocuments(FALSE);
             ASSERT_NE(app_->OpenDocumentFile(first.c_str()), nullptr);
             ASSERT_NE(app_->OpenDocumentFile(second.c_str()), nullptr);
         },
         2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        SelectFeature("ORDER", "customer");
        EXPECT_GE(List().GetItemCount(), 2);
        EXPECT_EQ(BoxesSaying(kRepeatedNumbers), step.boxes);
    }
}

TEST_F(FormListTest, AProcedureListsThePredefinedWidgetThatCallsIt) {
    OpenShopFile("shop.zvf", {{"CUSTOMER", 1}});
    SelectFeature("CUSTOMER", "accept");
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"1", ""}}));
    ASSERT_NE(List().GetCurrentForm(), nullptr);
    EXPECT_TRUE(List().GetCurrentForm()->IsPredefined());
}

TEST_F(FormListTest, ClickingNumSortsByNumberAndFileKeepsTheOrder) {
    OpenShopFile("shop.zvf", {{"CUSTOMER", 10}, {"CUSTOMER", 2}, {"CUSTOMER", 7}});
    SelectClass("CUSTOMER");
    List().SortByColumn(CFormList::NumberColumn);
    const auto byNumber = Rows();
    EXPECT_EQ(byNumber[0].first + byNumber[1].first + byNumber[2].first, "2710");
    List().SortByColumn(CFormList::FileColumn);
    EXPECT_EQ(Rows(), byNumber);
}

TEST_F(FormListTest, TheListIsEmptiedWhenWhatItShowsGoes) {
    OpenShopFile("shop.zvf", {{"CUSTOMER", 1}});
    // A class-view reload frees the feature the list was filled for.
    SelectFeature("ORDER", "customer");
    ASSERT_EQ(List().GetItemCount(), 1);
    g_pProjBar->ReloadClassView(g_pResourceProjectManager);
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(List().GetFeature(), nullptr);
    EXPECT_EQ(List().GetCurrentForm(), nullptr);

    // Closing the file frees the forms the list shows.
    SelectClass("CUSTOMER");
    ASSERT_EQ(List().GetItemCount(), 1);
    OnlyDocument()->OnCloseDocument();
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_EQ(List().GetCurrentForm(), nullptr);
}

} // namespace
