// What a page of the running builder's property sheet sets, the form's surface shows at once: each
// case sets one property of a widget (or of the form) through its page as a person does, and the
// widget's designer window then looks as it does when the form is opened again, both at once and
// after the selection has changed.
#include "EditorAppFixture.h"

#include "ButtonAlignment.h"
#include "CColumnsPropPage.h"
#include "CControlPropSheet.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CTwoTreePropPage.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "EditPagesIds.h"
#include "FormEditorIds.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "ShownForms.h"
#include "TreeLabelTyping.h"
#include "WidgetKind.h"
#include "WindowPicture.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zvid;
using P = PropertyServer;

// The pages' bits in the sheet.
enum Page {
    // These are positions, not masks: ListBoxPage is 5, which is no single bit. A case carries one
    // of them in its page field, and ActivePage hands it to the sheet's PageAt.
    BasicPage = 1,
    FormPage = 2,
    ListBoxPage = 5,
    ButtonPage = 6,
    LabelPage = 8,
    PanelPage = 9,
    GroupBoxPage = 10,
    RadioPage = 11,
    CheckBoxPage = 12,
    ComboBoxPage = 13,
    EditIntPage = 14,
    EditStrPage = 15,
    EditRealPage = 16,
    TrackbarPage = 19,
    ColumnsPage = 20,
    TabsPage = 24,
    ProgressPage = 28,
    DateTimePage = 30,
    EnumComboPage = 33,
};

std::string WindowText(HWND window) {
    // Starts as an empty string, so a window without text gives "". Text past 255 characters is
    // cut to leave room for the terminating null.
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// The pixels of a designer window's picture, row by row.
std::vector<COLORREF> PixelsOf(HWND window) {
    zvtest::WindowPixels picture;
    std::vector<COLORREF> pixels;
    RECT rect;
    // A null window, or one whose rectangle or picture cannot be read, gives an empty vector. Run
    // asserts that the reopened widget's vector is not empty, so two failed readings never count
    // as the same look.
    if (!window || !::GetWindowRect(window, &rect) || !picture.ReadInFront(window))
        return pixels;
    // The rectangle is in screen coordinates and its right and bottom edges are not part of the
    // window, so a widget of 130 by 42 gives 5460 pixels.
    for (LONG y = rect.top; y < rect.bottom; ++y)
        for (LONG x = rect.left; x < rect.right; ++x)
            pixels.push_back(picture.At({x, y}));
    return pixels;
}

// Run is the way through this class: OpenWidgets builds a form with one widget for each case, the
// case's set function works the page, and PixelsOf records the result. The index ties all of it
// together: case i belongs to child i of the form and to entry i of both picture vectors, so the
// order of the cases must be the order in which the widgets are added.
class PageSurfaceTest : public EditorAppTest {
protected:
    struct Case {
        // Names the case in failure traces and in its picture files, so two cases with the same
        // text would share their files.
        const char* what;
        // Form means that the case is about the form itself. AddWidget still places a label for
        // it, so that the indices of the later cases stay in step.
        int kind;
        int addedStyle; // set in the file before it opens
        int page;
        // Called with the page already active and the widget, or the form, already selected.
        std::function<void(PageSurfaceTest&, CPropertyPage&)> set;
        // What the widget's window shows once the property is set; null for the picture alone.
        std::function<bool(HWND)> shows;
    };

    // The user's ways of setting a property on a page.
    static void Flip(PageSurfaceTest& test, CPropertyPage& page, int code) {
        // The cast is not checked at run time, so a case may use Flip only with a page that is
        // built on CTwoTreePropPage. The same holds for TypeLabel.
        auto& trees = static_cast<CTwoTreePropPage&>(page);
        HTREEITEM item = trees.FindItemByCode(code);
        ASSERT_NE(nullptr, item) << "code " << code;
        trees.PropertyTree().SelectItem(item);
        test.Pump();
        // The space key reverses the selected item's present state, so the outcome depends on what
        // the file held. A check box written with BS_PUSHLIKE loses it by the same Flip that gives
        // it to a plain one.
        trees.PropertyTree().SendMessage(WM_KEYDOWN, VK_SPACE, 1);
        test.Pump();
    }
    static void Click(PageSurfaceTest& test, CPropertyPage& page, int id) {
        ::SendDlgItemMessageA(page.GetSafeHwnd(), id, BM_CLICK, 0, 0);
        test.Pump();
    }
    static void Choose(PageSurfaceTest& test, CPropertyPage& page, int id, int index) {
        HWND list = ::GetDlgItem(page.GetSafeHwnd(), id);
        ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // CB_SETCURSEL changes the selection without notifying the parent, so the page would not
        // learn of the choice. The notification a user's choice causes is therefore sent by hand.
        // The index counts from 0, so 2 is the third entry.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        test.Pump();
    }
    static void TypeLabel(PageSurfaceTest& test, CPropertyPage& page, int code, const char* text) {
        auto& trees = static_cast<CTwoTreePropPage&>(page);
        trees.PropertyTree().SelectItem(trees.FindItemByCode(code));
        test.Pump();
        // The two callbacks let the typing helper pass messages on to the application and pump its
        // queue while the label is being edited.
        EXPECT_TRUE(zvtest::TypeTreeLabel(trees.PropertyTree().GetSafeHwnd(), text,
                                          {[&test](MSG& m) { test.HandOn(m); }, [&test] { test.Pump(); }}))
            << "F2 edits the label";
    }
    // The first column chosen in the Columns page's tree and its label typed.
    static void TypeColumnLabel(PageSurfaceTest& test, CPropertyPage& page, const char* text) {
        auto& columns = static_cast<CColumnsPropPage&>(page);
        // The root item is the column that AddColumn wrote to the file. It has to be selected
        // before the text is set, as the label box belongs to the selected column.
        columns.ColumnsTree().SelectItem(columns.ColumnsTree().GetRootItem());
        test.Pump();
        columns.GetDlgItem(IDC_COLUMNS_LABEL)->SetWindowText(text);
        test.Pump();
    }
    static std::function<bool(HWND)> HasStyle(DWORD bits) {
        // All the bits asked for must be set, and other bits of the window do not matter. The
        // handle is passed in at the time of the check, as the same function is used before and
        // after the selection changes.
        return [bits](HWND w) { return (::GetWindowLongPtrA(w, GWL_STYLE) & bits) == bits; };
    }
    static std::function<bool(HWND)> LacksStyle(DWORD bits) {
        // Not the plain opposite of HasStyle when several bits are given: here none of them may be
        // set.
        return [bits](HWND w) { return (::GetWindowLongPtrA(w, GWL_STYLE) & bits) == 0; };
    }
    static std::function<bool(HWND)> HasExStyle(DWORD bits) {
        return [bits](HWND w) { return (::GetWindowLongPtrA(w, GWL_EXSTYLE) & bits) == bits; };
    }

    // The customer form with a widget of each case, a column's width apart, opened in its editor
    // window with the sheet shown where it covers none of them.
    void OpenWidgets(const std::vector<Case>& cases) {
        // Rounds up to whole rows: 11 cases give (11 + 2) / 3 = 4 rows, and 17 give 19 / 3 = 6.
        // With 4 rows the form is 40 + 3 * 140 = 460 wide and 40 + 4 * 50 = 240 high.
        const int rows = (static_cast<int>(cases.size()) + kColumns - 1) / kColumns;
        ASSERT_NE(nullptr,
                  OpenCustomerFile(
                      [&cases](zvtest::Widget customer) {
                          for (size_t i = 0; i < cases.size(); ++i)
                              AddWidget(customer, cases[i], static_cast<int>(i));
                      },
                      {0, 0, kMargin * 2 + kColumns * kCellWidth, kMargin * 2 + rows * kCellHeight}));
        form->Open();
        Pump();
        ASSERT_NE(nullptr, form->FindFormWindow());
        // Run finds a case's widget by its index alone, so a missing or extra child would shift
        // the cases after it onto the wrong widgets.
        ASSERT_EQ(cases.size(), form->GetChildren().size());
        // A widget is selected first, so that the property sheet opens for a selection.
        ClickOn(form->GetChildren()[0]);
        Command(ID_PROPERTIES);
        ASSERT_TRUE(SheetShown());
        // The sheet and the instructions bar shown with it go to the screen's lower corners.
        MoveToBottom(Frame()->GetPropSheetFrame()->GetSafeHwnd(), true);
        // The bar is moved only when it floats in a window of its own. When it is docked, its root
        // window is the main frame, and moving that would take the form along with it.
        if (CWnd* bar = Frame()->InstructionsToolbar())
            if (HWND floating = ::GetAncestor(bar->GetSafeHwnd(), GA_ROOT);
                floating != Frame()->GetSafeHwnd())
                MoveToBottom(floating, false);
        Pump();
    }
    static void MoveToBottom(HWND window, bool right) {
        RECT rect;
        ::GetWindowRect(window, &rect);
        // The window's size is taken from the screen's, so its edge meets the screen's edge: a
        // sheet 300 wide on a screen 1024 wide goes to x = 724. The left corner is simply 0.
        const int x = right ? ::GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left) : 0;
        ::SetWindowPos(window, nullptr, x, ::GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    static void AddWidget(zvtest::Widget customer, const Case& c, int index) {
        // The form's own case has a label to change the selection with. A combo box is given no
        // caption: a window made shows none in its edit, while applying the items puts it there.
        const bool combo = c.kind == zvkind::Combobox || c.kind == zvkind::EnumCombobox;
        // The remainder picks the column and the whole quotient the row. Index 4 is in column 1 of
        // row 1, so its left is 20 + 140 = 160 and its top 20 + 50 = 70. The widget is 10 narrower
        // and 8 lower than its cell, which keeps neighbours apart.
        const int left = kMargin + index % kColumns * kCellWidth;
        const int top = kMargin + index / kColumns * kCellHeight;
        zvtest::Widget widget =
            customer.Add(c.kind == zvkind::Form ? zvkind::Label : c.kind,
                         {left, top, kCellWidth - 10, kCellHeight - 8}, combo ? "" : "Quantity");
        // The extra bits are joined to the style the item already has, before the file is saved,
        // so the builder reads them as if they had always been there. An item without a style
        // property is left alone.
        stobject* style = P::GetProp3(widget.Item(), Properties, Window, Style);
        if (style && c.addedStyle)
            zvf_set_prop_int(style, zvf_get_prop_int(style) | c.addedStyle);
        // Without a column the Columns page would have no item to select and the list's header no
        // label to read.
        if (c.kind == zvkind::ListView)
            AddColumn(widget.Item());
    }
    // Each case set on its page with its widget selected, looked at at once and after the selection
    // changed, then the form opened again and each widget looked at as it is made from the items.
    void Run(const std::vector<Case>& cases) {
        // A failed ASSERT leaves only the function it stands in. The wrapper makes Run stop too,
        // instead of going on with a form that may be null or lack widgets.
        ASSERT_NO_FATAL_FAILURE(OpenWidgets(cases));
        std::vector<std::vector<COLORREF>> atOnce(cases.size()), reselected(cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            CZVUsedWidget* widget = form->GetChildren()[i];
            const bool onForm = c.kind == zvkind::Form;
            // A null target clicks the empty corner, which selects the form itself.
            ClickOn(onForm ? nullptr : widget);
            CPropertyPage* page = ActivePage(c.page);
            ASSERT_NE(nullptr, page) << "the page is among the selection's pages";
            c.set(*this, *page);
            // The form's case looks at the surface, whose parent is the editor window with the
            // title. A widget's window is asked for after the property is set, and again after the
            // selection changes, so a window that was made anew in between is the one looked at.
            HWND shown = onForm ? form->FindFormWindow()->GetSurface()->GetSafeHwnd() : widget->GetWindow();
            ASSERT_NE(nullptr, shown);
            if (c.shows) {
                EXPECT_TRUE(c.shows(shown)) << "at once";
            }
            atOnce[i] = PixelsOf(shown);
            Save(shown, c.what, "at-once");
            // The selection moves away and comes back: a widget's case goes by way of the form,
            // and the form's own case by way of its label.
            ClickOn(onForm ? widget : nullptr);
            ClickOn(onForm ? nullptr : widget);
            shown = onForm ? shown : widget->GetWindow();
            if (c.shows) {
                EXPECT_TRUE(c.shows(shown)) << "after the selection changed";
            }
            reselected[i] = PixelsOf(shown);
        }
        // Only the editor window is closed. The document stays open and is not saved, so the
        // windows made by the next Open come from the items as the pages left them, not from a
        // file read again.
        form->FindFormWindow()->SendMessage(WM_CLOSE);
        Pump();
        form->Open();
        Pump();
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            // The form's case rests on its shows check alone. Its surface also holds the other
            // cases' widgets, which change after its picture was taken, so comparing the pictures
            // would tell nothing.
            if (c.kind == zvkind::Form)
                continue;
            HWND made = form->GetChildren()[i]->GetWindow();
            Save(made, c.what, "opened-again");
            const std::vector<COLORREF> opened = PixelsOf(made);
            ASSERT_FALSE(opened.empty());
            EXPECT_TRUE(atOnce[i] == opened) << "at once the widget looks as the form opened again shows it";
            EXPECT_TRUE(reselected[i] == opened) << "after the selection changed too";
        }
        // The message after << is evaluated only when the check fails, so front() is reached only
        // when there is a box. A message box at any point of the run fails the test.
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
    }
    static void AddColumn(stobject* list) {
        // The calls nest from the inside out: Properties in the list, ListViewGroup in that, and
        // Columns innermost. A group that is already there is used as it stands.
        stobject* columns = P::GetOrAddProp(
            P::GetOrAddProp(P::GetOrAddProp(list, Properties, OrderedTag), ListViewGroup, OrderedTag),
            Columns, OrderedTag);
        stobject* column = zvtest::WriteChain(columns, {zvtest::Attribute("CUSTOMER", "amount", "INTEGER")});
        zvf_set_prop_str(zvf_add_property(column, StringTag, Type, nullptr), "INTEGER");
        zvf_set_prop_int(zvf_add_property(column, IntegerTag, Width, nullptr), 80);
        // The title must differ from the text a case types, otherwise the header would show the
        // expected label before the page did anything.
        zvtest::WriteValue(zvf_add_property(column, OrderedTag, Title, nullptr),
                           zvtest::Literal{StringTag, "quantity"});
    }
    CPropertyPage* ActivePage(int bit) {
        CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
        CPropertyPage* page = sheet->PageAt(bit);
        // The sheet can know a page that is not among those shown for the present selection. Such
        // a page has a negative index, and the null returned fails the case in Run.
        if (sheet->GetPageIndex(page) < 0)
            return nullptr;
        sheet->SetActivePage(page);
        Pump();
        // A sheet may refuse to change pages, so the page is returned only if it really became the
        // active one.
        return sheet->GetActivePage() == page ? page : nullptr;
    }
    // A press and release of the left button on the surface, on the widget's middle or, without
    // one, on the form's empty corner.
    void ClickOn(CZVUsedWidget* target) {
        // The first widget covers 20,20 to 150,62, so it is clicked at 85,41. The point 4,4 lies
        // in the margin, where no widget stands.
        const CPoint at = target ? target->GetRect().CenterPoint() : CPoint(4, 4);
        // The release is queued before the press is sent. If the press starts a loop that waits
        // for the button to come up, it finds the release there; in the other order SendMessage
        // would not return to post it.
        HWND surface = form->FindFormWindow()->GetSurface()->GetSafeHwnd();
        ::PostMessageA(surface, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ::SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Pump();
    }
    static void Save(HWND window, const char* what, const char* when) {
        std::string name = std::string("page-surface-") + what + "-" + when + ".png";
        // Spaces and commas become hyphens: "Button left" at once is saved as
        // page-surface-Button-left-at-once.png.
        for (char& ch : name)
            if (ch == ' ' || ch == ',')
                ch = '-';
        zvtest::SaveWindowPicture(window, zvtest::PictureFolder("builder") + "\\" + name);
    }

    static constexpr int kColumns = 3;
    static constexpr int kCellWidth = 140;
    static constexpr int kCellHeight = 50;
    // Must stay above 4, or ClickOn's empty corner would fall on the first widget.
    static constexpr int kMargin = 20;
};

// The two push-like check boxes test both directions, one starting without the style and one with
// it. The form's case reads the title from the surface's parent, while the others read the style
// of the widget's own window.
TEST_F(PageSurfaceTest, TheFormsTitleButtonsAndCheckBoxesShowAtOnce) {
    using namespace buttonalign;
    Run({
        {"Form title", zvkind::Form, 0, FormPage,
         [](auto& t, auto& p) { TypeLabel(t, p, 41, "Customer card"); },
         [](HWND w) { return WindowText(::GetParent(w)) == "Customer card"; }},
        {"Button multi-line", zvkind::Button, 0, ButtonPage, [](auto& t, auto& p) { Flip(t, p, 10); },
         HasStyle(BS_MULTILINE)},
        {"Button left", zvkind::Button, 0, ButtonPage, [](auto& t, auto& p) { Flip(t, p, LeftCode); },
         HasStyle(BS_LEFT)},
        {"Button bottom", zvkind::Button, 0, ButtonPage, [](auto& t, auto& p) { Flip(t, p, BottomCode); },
         HasStyle(BS_BOTTOM)},
        {"CheckBox push-like", zvkind::Checkbox, 0, CheckBoxPage, [](auto& t, auto& p) { Flip(t, p, 106); },
         HasStyle(BS_PUSHLIKE)},
        {"CheckBox push-like off", zvkind::Checkbox, BS_PUSHLIKE, CheckBoxPage,
         [](auto& t, auto& p) { Flip(t, p, 106); }, LacksStyle(BS_PUSHLIKE)},
        {"CheckBox left text", zvkind::Checkbox, 0, CheckBoxPage, [](auto& t, auto& p) { Flip(t, p, 105); },
         HasStyle(BS_LEFTTEXT)},
        {"CheckBox right", zvkind::Checkbox, 0, CheckBoxPage, [](auto& t, auto& p) { Flip(t, p, RightCode); },
         HasStyle(BS_RIGHT)},
        {"CheckBox top", zvkind::Checkbox, 0, CheckBoxPage, [](auto& t, auto& p) { Flip(t, p, TopCode); },
         HasStyle(BS_TOP)},
        {"RadioButton push-like", zvkind::RadioButton, 0, RadioPage,
         [](auto& t, auto& p) { Click(t, p, IDC_PUSH_LIKE); }, HasStyle(BS_PUSHLIKE)},
        {"RadioButton left text", zvkind::RadioButton, 0, RadioPage,
         [](auto& t, auto& p) { Click(t, p, IDC_LEFT_TEXT); }, HasStyle(BS_LEFTTEXT)},
    });
}

// The edges are extended styles and are read by HasExStyle, whereas border, sunken and alignment
// are ordinary ones. The title typed here appears as the label's own window text.
TEST_F(PageSurfaceTest, TheBasicSettingsGroupBoxesLabelsAndPanelsShowAtOnce) {
    Run({
        {"Basic title", zvkind::Label, 0, BasicPage,
         [](auto& t, auto& p) { TypeLabel(t, p, 41, "Amount due"); },
         [](HWND w) { return WindowText(w) == "Amount due"; }},
        {"Basic client edge", zvkind::Label, 0, BasicPage, [](auto& t, auto& p) { Flip(t, p, 52); },
         HasExStyle(WS_EX_CLIENTEDGE)},
        {"Basic static edge", zvkind::Button, 0, BasicPage, [](auto& t, auto& p) { Flip(t, p, 53); },
         HasExStyle(WS_EX_STATICEDGE)},
        {"GroupBox right", zvkind::GroupBox, 0, GroupBoxPage,
         [](auto& t, auto& p) { Flip(t, p, buttonalign::RightCode); }, HasStyle(BS_RIGHT)},
        {"Label right", zvkind::Label, 0, LabelPage, [](auto& t, auto& p) { Flip(t, p, 17); },
         HasStyle(SS_RIGHT)},
        {"Label sunken", zvkind::Label, 0, LabelPage, [](auto& t, auto& p) { Flip(t, p, 116); },
         HasStyle(SS_SUNKEN)},
        {"Label border", zvkind::Label, 0, LabelPage, [](auto& t, auto& p) { Flip(t, p, 8); },
         HasStyle(WS_BORDER)},
        {"Panel sunken", zvkind::Panel, 0, PanelPage, [](auto& t, auto& p) { Click(t, p, IDC_SUNKEN); },
         HasStyle(SS_SUNKEN)},
    });
}

// Where the check is null, the case rests on the pictures: the widget must look the same at once,
// after reselection and when opened again. The column label is read from the list's header, as it
// is not text of the list window itself.
TEST_F(PageSurfaceTest, EditsListsRangesAndTabsShowAtOnce) {
    Run({
        {"String edit right", zvkind::EditStr, 0, EditStrPage, [](auto& t, auto& p) { Flip(t, p, 17); },
         nullptr},
        {"String edit upper case", zvkind::EditStr, 0, EditStrPage, [](auto& t, auto& p) { Flip(t, p, 20); },
         nullptr},
        {"String edit read-only", zvkind::EditStr, 0, EditStrPage, [](auto& t, auto& p) { Flip(t, p, 1); },
         nullptr},
        {"String edit multi-line", zvkind::EditStr, 0, EditStrPage, [](auto& t, auto& p) { Flip(t, p, 10); },
         nullptr},
        {"Integer edit border", zvkind::EditInt, 0, EditIntPage, [](auto& t, auto& p) { Flip(t, p, 8); },
         nullptr},
        {"Real edit read-only", zvkind::EditReal, 0, EditRealPage, [](auto& t, auto& p) { Flip(t, p, 1); },
         nullptr},
        {"ComboBox simple", zvkind::Combobox, 0, ComboBoxPage, [](auto& t, auto& p) { Flip(t, p, 108); },
         nullptr},
        {"ComboBox vertical scroll", zvkind::Combobox, 0, ComboBoxPage,
         [](auto& t, auto& p) { Flip(t, p, 12); }, nullptr},
        {"Enumerated ComboBox vertical scroll", zvkind::EnumCombobox, 0, EnumComboPage,
         [](auto& t, auto& p) { Flip(t, p, 12); }, nullptr},
        {"ListBox border", zvkind::Listbox, 0, ListBoxPage, [](auto& t, auto& p) { Click(t, p, IDC_BORDER); },
         nullptr},
        {"ListBox vertical scroll", zvkind::Listbox, 0, ListBoxPage,
         [](auto& t, auto& p) { Click(t, p, IDC_VERTICAL_SCROLL); }, nullptr},
        {"Columns label", zvkind::ListView, 0, ColumnsPage,
         [](auto& t, auto& p) { TypeColumnLabel(t, p, "Menge"); },
         [](HWND w) { return pagestest::HeaderText(ListView_GetHeader(w), 0) == "Menge"; }},
        {"Trackbar vertical", zvkind::Trackbar, 0, TrackbarPage,
         [](auto& t, auto& p) { Choose(t, p, IDC_ORIENTATION, 2); }, HasStyle(TBS_VERT)},
        {"Trackbar no ticks", zvkind::Trackbar, 0, TrackbarPage,
         [](auto& t, auto& p) { Click(t, p, IDC_SHOW_TICKS); }, nullptr},
        {"Progress border", zvkind::Progress, 0, ProgressPage,
         [](auto& t, auto& p) { Click(t, p, IDC_BORDER); }, HasStyle(WS_BORDER)},
        {"DateTime up-down", zvkind::DateTime, 0, DateTimePage,
         [](auto& t, auto& p) { Click(t, p, IDC_UPDOWN_STYLE); }, nullptr},
        {"Tabs buttons", zvkind::Tabs, 0, TabsPage, [](auto& t, auto& p) { Click(t, p, IDC_TABS_BUTTONS); },
         HasStyle(TCS_BUTTONS)},
    });
}

} // namespace
