// Resource documents and their forms list: the file of the command line, opening a file twice,
// the rows and their sorting, and a start without a file.
#include "BuilderAppFixture.h"

#include "CZVProjDoc.h"
#include "CZVProjView.h"

#include <algorithm>

namespace {

class StartedOnAFileTest : public BuilderAppTest {
protected:
    void SetUp() override {
        path_ = WriteResourceFile("shop.zvf", {{"ORDER", 10, "Orders"},
                                               {"CUSTOMER", 2, "Customer"},
                                               {"CUSTOMER", 10, "Big customer"},
                                               {"ARTICLE", 3, "article"}});
        BuilderAppTest::SetUp();
    }
    std::vector<std::string> Arguments() const override { return {path_}; }

    std::string path_;
};

TEST_F(StartedOnAFileTest, OpensTheFileOfItsCommandLineAndListsItsFormsByTitle) {
    CZVProjDoc* document = OnlyDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPathName(), CString(path_.c_str()));
    EXPECT_EQ(document->GetTitle(), CString(path_.c_str()));
    CZVProjView* view = ViewOf(document);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"article", "Big customer", "Customer", "Orders"}));
    EXPECT_EQ(Column(view, 1), (std::vector<std::string>{"ARTICLE", "CUSTOMER", "CUSTOMER", "ORDER"}));
    EXPECT_EQ(Column(view, 2), (std::vector<std::string>{"3", "10", "2", "10"}));
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Zorvel Builder - ") + path_.c_str());
}

TEST_F(StartedOnAFileTest, AColumnClickSortsByThatColumn) {
    CZVProjView* view = ViewOf(OnlyDocument());
    ASSERT_NE(view, nullptr);
    struct Case {
        int column;
        std::vector<std::string> numbers;
    };
    for (const Case& c : {Case{2, {"2", "3", "10", "10"}}, Case{1, {"3", "10", "2", "10"}}}) {
        SCOPED_TRACE(c.column);
        NMLISTVIEW click{};
        click.hdr = {view->m_hWnd, static_cast<UINT_PTR>(view->GetDlgCtrlID()),
                     static_cast<UINT>(LVN_COLUMNCLICK)};
        click.iItem = -1;
        click.iSubItem = c.column;
        view->GetParent()->SendMessage(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
        EXPECT_EQ(view->GetSortColumn(), c.column);
        std::vector<std::string> numbers = Column(view, 2);
        if (c.column == 1) // the two CUSTOMER forms keep no order between them: compared as sorted texts
            std::sort(numbers.begin() + 1, numbers.begin() + 3);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(StartedOnAFileTest, OpeningTheFileAgainActivatesItsDocument) {
    CZVProjDoc* document = OnlyDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(app_->OpenDocumentFile(path_.c_str()), document);
    EXPECT_EQ(Frame()->Documents().size(), 1u);
    EXPECT_EQ(Frame()->Views().size(), 1u);
}

TEST_F(BuilderAppTest, AStartWithoutAFileOpensNoDocument) {
    EXPECT_TRUE(Frame()->Documents().empty());
    EXPECT_EQ(app_->GetOpenDocumentCount(), 0);
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Zorvel Builder"));
}

} // namespace
