// Resource documents and their forms list: the file of the command line, opening a file twice,
// the rows and their sorting, a form retitled on the Form page and one deleted with the Delete
// key after its question, a double click on a row, and a start without a file.
#include "BuilderAppFixture.h"

#include "CControlPropSheet.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPropPage.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "ScratchFolder.h"
#include "TreeLabelTyping.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

namespace {

// Index handed to PageAt for the Form page. OpenFormPageOfRow checks the type of what it gets, so
// a sheet with its pages in another order fails there and not in some later step.
constexpr int kFormPage = 2;
constexpr int kTitleCode = 41;
constexpr int kNumberCode = 66;

// Puts four forms into a file, neither in title order nor in number order, and starts the program
// on it. Two forms share the class CUSTOMER and two share the number 10, so each column gives an
// order of its own, with ties in the class and the number.
class StartedOnAFileTest : public BuilderAppTest {
protected:
    void SetUp() override {
        // The file is written ahead of the base SetUp so that path_ is filled by the time
        // Arguments hands it over as the command line.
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
    // The titles sort without regard to case: by character codes "article" (97 for its a) would
    // come after "Big customer" (66 for its B), yet it is the first row.
    EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"article", "Big customer", "Customer", "Orders"}));
    EXPECT_EQ(Column(view, 1), (std::vector<std::string>{"ARTICLE", "CUSTOMER", "CUSTOMER", "ORDER"}));
    // The class and number columns are read in the same row order, which shows that the cells of a
    // row stay together when the titles are sorted.
    EXPECT_EQ(Column(view, 2), (std::vector<std::string>{"3", "10", "2", "10"}));
    CListCtrl& list = view->GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        LVITEMA item{};
        // The mask asks for the image alone, so iImage is the one value to read from the item
        // afterwards.
        item.mask = LVIF_IMAGE;
        item.iItem = i;
        ASSERT_TRUE(list.GetItem(&item));
        EXPECT_EQ(item.iImage, view->FormAt(i)->GetImage()) << "each form shows its own image";
    }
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
    // Numbers sort by value: as texts both "10" would stand before "2". Sorted by class, the rows
    // are ARTICLE 3, the two CUSTOMER forms with 10 and 2, and ORDER 10.
    for (const Case& c : {Case{2, {"2", "3", "10", "10"}}, Case{1, {"3", "10", "2", "10"}}}) {
        SCOPED_TRACE(c.column);
        NMLISTVIEW click{};
        // A list control reports a column click to its parent window, so the notification built
        // here goes to the view's parent and not to the view itself. iItem is -1 because a column
        // click belongs to no row.
        click.hdr = {view->m_hWnd, static_cast<UINT_PTR>(view->GetDlgCtrlID()),
                     static_cast<UINT>(LVN_COLUMNCLICK)};
        click.iItem = -1;
        click.iSubItem = c.column;
        view->GetParent()->SendMessage(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
        EXPECT_EQ(view->GetSortColumn(), c.column);
        // In the class order rows 1 and 2 are the CUSTOMER forms. Sorting these two as texts gives
        // "10", "2" whichever came first, and leaves the 3 in row 0 and the 10 in row 3 where they
        // are.
        std::vector<std::string> numbers = Column(view, 2);
        if (c.column == 1) // the two CUSTOMER forms keep no order between them: compared as sorted texts
            std::sort(numbers.begin() + 1, numbers.begin() + 3);
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST_F(StartedOnAFileTest, OpeningTheFileAgainActivatesItsDocument) {
    CZVProjDoc* document = OnlyDocument();
    ASSERT_NE(document, nullptr);
    // The same pointer has to come back. The counts after it show that no second document or view
    // was made on the way.
    EXPECT_EQ(app_->OpenDocumentFile(path_.c_str()), document);
    EXPECT_EQ(Frame()->Documents().size(), 1u);
    EXPECT_EQ(Frame()->Views().size(), 1u);
}

// The forms list driven with the keyboard: Enter opens the selected row's form, Delete removes it
// once the user says so.
class FormRowsTest : public StartedOnAFileTest {
protected:
    CZVProjView* View() { return ViewOf(OnlyDocument()); }
    // Finds a row by its title as the list shows it at this moment, or gives -1. Rows move when a
    // form is renamed, renumbered or deleted or the list is sorted, so a row number kept from
    // before such a step may name another form.
    int RowOf(const char* caption) {
        const std::vector<std::string> captions = Column(View(), 0);
        const auto found = std::find(captions.begin(), captions.end(), caption);
        return found == captions.end() ? -1 : static_cast<int>(found - captions.begin());
    }
    // Selects the row as a click does and presses the key in the list.
    void PressOnRow(int row, UINT key) {
        CListCtrl& list = View()->GetListCtrl();
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.SendMessage(WM_KEYDOWN, key, 1);
        // The key-up value follows the Windows layout for this message: a repeat count of 1 in the
        // low word, and the two top bits set for a key that was down and is now released.
        list.SendMessage(WM_KEYUP, key, 0xC0000001);
        Pump();
    }
    // The frame's auto-save timer fires and its idle work runs.
    void AutoSave() {
        Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
        // The timer message only marks the save as due; the saving itself waits for the idle work
        // that Pump runs. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(Frame()->IsAutoSaveDue());
        Pump();
    }
    // Enter on the row opens its form, and the editor's Properties command the sheet, whose Form
    // page is then made the active page.
    CFormPropPage* OpenFormPageOfRow(int row) {
        PressOnRow(row, VK_RETURN);
        CFormEditWnd* editor = View()->FormAt(row)->FindFormWindow();
        // EXPECT with a null return stands here because ASSERT cannot be used in a function that
        // returns a value. Callers have to check the page for null.
        EXPECT_NE(editor, nullptr) << "Enter opens the form";
        if (!editor)
            return nullptr;
        editor->SendMessage(WM_COMMAND, ID_SHOW_PROPERTIES);
        Pump();
        CControlPropSheet* sheet =
            Frame()->GetPropSheetFrame() ? Frame()->GetPropSheetFrame()->GetSheet() : nullptr;
        // The page stays null when there is no sheet or when the page at that index is of another
        // class.
        auto* page = sheet ? dynamic_cast<CFormPropPage*>(sheet->PageAt(kFormPage)) : nullptr;
        EXPECT_NE(page, nullptr);
        if (page) {
            sheet->SetActivePage(sheet->GetPageIndex(page));
            Pump();
        }
        return page;
    }
};

TEST_F(FormRowsTest, ARetitledFormShowsItsNewCaptionInTheListAndTheFramesCaption) {
    ASSERT_NE(View(), nullptr);
    const int row = RowOf("Orders");
    ASSERT_GE(row, 0);
    CZVDefaultWidget* form = View()->FormAt(row);
    CFormPropPage* page = OpenFormPageOfRow(row);
    ASSERT_NE(page, nullptr);

    CTreeCtrl& tree = page->PropertyTree();
    HTREEITEM title = page->FindItemByCode(kTitleCode);
    ASSERT_NE(title, nullptr);
    tree.SelectItem(title);
    CEdit* edit = tree.EditLabel(title);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText("Open orders");
    // FALSE ends the editing by accepting the text; TRUE would cancel it and the form would keep
    // its old title.
    tree.EndEditLabelNow(FALSE);
    Pump();

    // The row number found before the change still holds: "Open orders" sorts after "Customer"
    // just as "Orders" did, so the form stays in row 3.
    EXPECT_EQ(Column(View(), 0)[row], "Open orders");
    EXPECT_EQ(View()->FormAt(row), form);
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_NE(std::string(static_cast<LPCSTR>(caption)).find(" - [Form:Open orders]"), std::string::npos)
        << "the main frame's caption names the active form by its new title: " << caption;
}

TEST_F(FormRowsTest, ARenumberedFormShowsItsNewNumberInTheListInTheListsOrder) {
    ASSERT_NE(View(), nullptr);
    // By number the rows are 2, 3, 10, 10, so row 0 is the form "Customer" with the number 2.
    View()->SortRows(2);
    ASSERT_EQ(Column(View(), 2), (std::vector<std::string>{"2", "3", "10", "10"}));
    CZVDefaultWidget* form = View()->FormAt(0);
    CFormPropPage* page = OpenFormPageOfRow(0);
    ASSERT_NE(page, nullptr);

    CTreeCtrl& tree = page->PropertyTree();
    tree.SelectItem(page->FindItemByCode(kNumberCode));
    ASSERT_TRUE(
        zvtest::TypeTreeLabel(tree.GetSafeHwnd(), "7", {[this](MSG& m) { HandOn(m); }, [this] { Pump(); }}))
        << "F2 edits the number";

    EXPECT_EQ(form->GetNumber(), 7);
    // With 7 in place of 2 the form belongs between 3 and the two 10s, so it moves from row 0 to
    // row 1.
    EXPECT_EQ(Column(View(), 2), (std::vector<std::string>{"3", "7", "10", "10"}));
    EXPECT_EQ(View()->FormAt(1), form) << "the row took its place by its new number";
    EXPECT_EQ(Column(View(), 0)[1], "Customer");
}

// A stray Delete key loses no form: the list asks first, naming the form. No leaves the form, its
// editor and the file as they were, also after an auto-save; Yes takes the form out of the file.
TEST_F(FormRowsTest, DeleteAsksNamingTheFormAndOnlyYesTakesItOutOfTheFile) {
    ASSERT_NE(View(), nullptr);
    CZVProjDoc* document = OnlyDocument();
    CResourceProject* project = document->GetProject();
    const int row = RowOf("Big customer");
    ASSERT_GE(row, 0);
    CZVDefaultWidget* form = View()->FormAt(row);
    // The sign and the question are taken while the form is still there. After the Yes the checks
    // look the form up by its sign and no longer use the pointer.
    const int sign = form->GetItemSign();
    const std::string question =
        "Are you sure to delete the form\n\"" + std::string(form->GetText()) + "\" ?";
    // The expected question is built from the form's own text. This makes sure that the title
    // really is in it, as an empty text on both sides would compare equal.
    ASSERT_NE(question.find("Big customer"), std::string::npos);
    form->ShowFormWindow();
    Pump();
    ASSERT_NE(form->FindFormWindow(), nullptr);
    // With the flag cleared here, a modified document after the No could only come from the steps
    // that follow.
    document->SetModifiedFlag(FALSE);
    const std::vector<unsigned char> before = zvtest::ReadBytes(path_);
    boxes_->Clear();
    // The answer is set before the key is pressed, because the question comes up and is answered
    // while PressOnRow is still running.
    boxes_->Answer(IDNO);

    PressOnRow(row, VK_DELETE);
    AutoSave();

    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_EQ(boxes_->Boxes()[0].text, question);
    EXPECT_EQ(boxes_->Boxes()[0].caption, "Delete form");
    EXPECT_EQ(Column(View(), 0), (std::vector<std::string>{"article", "Big customer", "Customer", "Orders"}));
    EXPECT_EQ(project->FindWidgetBySign(sign), form);
    EXPECT_NE(form->FindFormWindow(), nullptr) << "its editor stays open";
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(zvtest::ReadBytes(path_), before);

    boxes_->Clear();
    boxes_->Answer(IDYES);
    // The row is looked up again by its title, and the first box was cleared, so the texts
    // compared next are those of this second question alone.
    PressOnRow(RowOf("Big customer"), VK_DELETE);
    EXPECT_EQ(boxes_->Texts(), std::vector<std::string>{question});
    EXPECT_EQ(Column(View(), 0), (std::vector<std::string>{"article", "Customer", "Orders"}));
    EXPECT_EQ(project->FindWidgetBySign(sign), nullptr);
    // The class is still found and just its form number 10 is gone; the file is checked further
    // down for number 2, which shares the class.
    EXPECT_EQ(project->FindDisplayableClass("CUSTOMER")->FindFormById(10), nullptr);
    EXPECT_TRUE(document->FormWindows().empty()) << "its editor closed";
    EXPECT_TRUE(document->IsModified());
    AutoSave();
    EXPECT_FALSE(document->IsModified());
    // The file is read back through the file library and not through the document, so the checks
    // see what the auto-save really wrote.
    zvbase* saved = zvf_open_base(path_.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zvf_get_form_alias(saved, "CUSTOMER", 10), nullptr) << "it left the file";
    EXPECT_STREQ(zvf_get_form_alias(saved, "CUSTOMER", 2), "Customer");
    zvf_close_base(saved);

    boxes_->Clear();
    PressOnRow(RowOf("Customer"), VK_INSERT);
    EXPECT_EQ(Column(View(), 0).size(), 3u) << "other keys delete nothing";
    EXPECT_TRUE(boxes_->Boxes().empty());
}

// The mouse messages of a click, or of a double click, at a point of the list, with the keys held
// that the flags name.
void Click(CListCtrl& list, CPoint at, WPARAM keys, bool twice) {
    // The messages are posted, not sent: on a button press a list control waits for the release or
    // a drag in a loop of its own, so the release must already be in the queue. MK_LBUTTON is left
    // out of the releases because the flags name what is still held.
    const LPARAM point = MAKELPARAM(at.x, at.y);
    list.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, point);
    list.PostMessage(WM_LBUTTONUP, keys, point);
    if (!twice)
        return;
    list.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON | keys, point);
    list.PostMessage(WM_LBUTTONUP, keys, point);
}

CPoint MiddleOfRow(CListCtrl& list, int row) {
    CRect label;
    // The label rectangle covers the text of the first column, so its middle hits the row even in
    // a list that does not select by the full row.
    list.GetItemRect(row, &label, LVIR_LABEL);
    return label.CenterPoint();
}

TEST_F(FormRowsTest, ADoubleClickOpensTheFormOfTheRowUnderTheMouse) {
    ASSERT_NE(View(), nullptr);
    CListCtrl& list = View()->GetListCtrl();
    CRect lastRow;
    list.GetItemRect(list.GetItemCount() - 1, &lastRow, LVIR_LABEL);
    // One full row height below the lower edge of the last row, at the same horizontal place as
    // the labels.
    const CPoint belowTheRows(lastRow.CenterPoint().x, lastRow.bottom + lastRow.Height());
    ASSERT_EQ(list.HitTest(belowTheRows), -1) << "the list has room below its rows";
    struct Case {
        const char* selected;
        const char* clicked; // null: below the rows
        WPARAM keys;
        const char* opened; // null: none
    };
    // Shift and Ctrl keep another row selected, above the one clicked.
    const Case cases[] = {
        {"Orders", "Customer", 0, "Customer"},
        {"article", "Orders", MK_SHIFT, "Orders"},
        {"article", "Customer", MK_CONTROL, "Customer"},
        {"Customer", nullptr, MK_CONTROL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clicked ? c.clicked : "below the rows") + " keys " +
                     std::to_string(c.keys));
        // A plain click leaves this row as the only one selected, whatever the case before had
        // selected.
        Click(list, MiddleOfRow(list, RowOf(c.selected)), 0, false);
        Pump();
        // From -1 the search gives the topmost selected row. In the Shift and Ctrl cases that row
        // is "article", above the one double-clicked, so opening the first selected form would
        // show up as the wrong window.
        ASSERT_EQ(View()->FormAt(list.GetNextItem(-1, LVNI_SELECTED)), View()->FormAt(RowOf(c.selected)));

        Click(list, c.clicked ? MiddleOfRow(list, RowOf(c.clicked)) : belowTheRows, c.keys, true);
        Pump();

        const std::vector<CWnd*> opened = OnlyDocument()->FormWindows();
        // "Customer" is still selected in this case, so the empty list shows that a selection
        // alone opens nothing when the mouse is on no row.
        if (!c.opened) {
            EXPECT_TRUE(opened.empty()) << "no form opens";
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], View()->FormAt(RowOf(c.opened))->FindFormWindow());
        // Each case expects exactly one open form, so the window is closed before the next case
        // starts.
        opened[0]->SendMessage(WM_CLOSE);
        Pump();
    }
}

// The texts that a page drawn into a metafile shows, in drawing order; the page is as high as that
// many lines of the metafile's font.
std::vector<std::string> PrintedTexts(CZVProjView* view, CPrintInfo& info, int lines) {
    HDC screen = ::GetDC(nullptr);
    // Without a file name the metafile is kept in memory. The screen is only the reference for its
    // measures and can be released at once.
    HDC metafile = ::CreateEnhMetaFileA(screen, nullptr, nullptr, nullptr);
    ::ReleaseDC(nullptr, screen);
    ::SelectObject(metafile, ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(metafile, &metrics);
    EXPECT_GT(metrics.tmHeight, 0);
    // With lines = 3 the page has room for the titles and two rows. The height comes from the font
    // selected into the metafile, so the count does not depend on the screen's settings.
    info.m_rectDraw.SetRect(0, 0, 600, lines * (metrics.tmHeight + metrics.tmExternalLeading));
    CDC dc;
    dc.Attach(metafile);
    view->OnPrint(&dc, &info);
    // The handle is taken back before the metafile is closed; otherwise the destructor of dc would
    // delete a device context that it no longer owns.
    dc.Detach();
    HENHMETAFILE drawn = ::CloseEnhMetaFile(metafile);
    std::vector<std::string> texts;
    ::EnumEnhMetaFile(
        nullptr, drawn,
        [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM found) -> int {
            // Text is collected from this kind of record alone. offString counts bytes from the
            // start of the record, hence the step through a BYTE pointer before the characters are
            // read.
            if (record->iType == EMR_EXTTEXTOUTW) {
                const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
                const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) +
                                                                     text->emrtext.offString);
                // Each wide character is cut down to one char, which keeps the text intact as long
                // as it is plain ASCII.
                std::string narrow;
                for (DWORD i = 0; i < text->emrtext.nChars; ++i)
                    narrow += static_cast<char>(chars[i]);
                reinterpret_cast<std::vector<std::string>*>(found)->push_back(narrow);
            }
            // A nonzero result goes on with the next record; 0 would end the enumeration early.
            return 1;
        },
        &texts, nullptr);
    ::DeleteEnhMetaFile(drawn);
    return texts;
}

// Each page starts with the column titles and goes on where the page before ended, to the last row.
TEST_F(StartedOnAFileTest, PrintingPutsTheRowsOnPagesBelowTheColumnTitles) {
    CZVProjView* view = ViewOf(OnlyDocument());
    ASSERT_NE(view, nullptr);
    // One CPrintInfo serves all the pages, as in a real print run. It starts at page 1, and the
    // loop moves it on by hand.
    CPrintInfo info;
    const std::vector<std::string> titles{"Form title", "Class name", "Form #"};
    const std::vector<std::vector<std::string>> pages{
        {"article", "ARTICLE", "3", "Big customer", "CUSTOMER", "10"},
        {"Customer", "CUSTOMER", "2", "Orders", "ORDER", "10"}};
    for (const std::vector<std::string>& rows : pages) {
        SCOPED_TRACE(info.m_nCurPage);
        std::vector<std::string> expected = titles;
        expected.insert(expected.end(), rows.begin(), rows.end());
        EXPECT_EQ(PrintedTexts(view, info, 3), expected) << "the titles and two rows a page";
        // Four forms at two a page make two pages: printing goes on after page 1 (1 < 2) and stops
        // after page 2.
        EXPECT_EQ(info.m_bContinuePrinting, info.m_nCurPage < pages.size());
        ++info.m_nCurPage;
    }
}

// Uses the base fixture directly, so no path is put on the command line by this file.
TEST_F(BuilderAppTest, AStartWithoutAFileOpensNoDocument) {
    EXPECT_TRUE(Frame()->Documents().empty());
    EXPECT_EQ(app_->GetOpenDocumentCount(), 0);
    CString caption;
    Frame()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Zorvel Builder"));
}

} // namespace
