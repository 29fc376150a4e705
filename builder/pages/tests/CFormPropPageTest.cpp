// The Form page over a form with nothing selected: its switches in the style words and settings,
// the menu strip switched on and off with the sheet following at once, the form's type with its
// binding, the title and rectangle typed in place, the designer's lock, and renumbering within
// the form's class of an opened file.
#include "SheetFixture.h"

#include "BindingMap.h"
#include "CDisplayableClass.h"
#include "CFormPanelWnd.h"
#include "CFormPropPage.h"
#include "CMDIFrameWnd.h"
#include "CMenuBar.h"
#include "CResourceProject.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "PropertyServer.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace zvid;
using P = PropertyServer;

namespace {

// Index of the page in the sheet, as Activate, PageAt and ShownPages use it.
constexpr int kFormPage = 2;
constexpr int kMenuPage = 22;

class FormPageTest : public pagestest::SheetTest {
protected:
    // The empty selection comes first, because these tests edit the form itself and not a widget
    // on it. The page pointer is taken after activation and then kept, so the tests expect the
    // sheet to go on using the same page object.
    FormPageTest() {
        Select({});
        Activate(kFormPage);
        page = static_cast<CFormPropPage*>(Sheet().PageAt(kFormPage));
    }
    CTreeCtrl& Tree() { return page->PropertyTree(); }
    int Image(int code) { return ImageOf(Tree(), page->FindItemByCode(code)); }
    int State(int code) { return StateImageOf(Tree(), page->FindItemByCode(code)); }
    std::string Text(int code) {
        return static_cast<const char*>(Tree().GetItemText(page->FindItemByCode(code)));
    }
    // Selects the row and sends the space key, which acts on the selected row, so the order cannot
    // be turned round.
    void Press(int code) {
        SelectCode(*page, code);
        PressKey(Tree(), VK_SPACE);
    }
    void ClickDefinedChange() {
        ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_DEFINED_CHANGE, BM_CLICK, 0, 0);
        Pump();
    }
    bool Shows(int pageIndex) {
        const auto pages = ShownPages();
        return std::find(pages.begin(), pages.end(), pageIndex) != pages.end();
    }
    stobject* Node() { return form.Form().GetNode(); }
    CFormPropPage* page = nullptr;
};

TEST_F(FormPageTest, EverySwitchShowsItsPlaceInTheFormAndWritesIt) {
    ASSERT_EQ(page, Sheet().GetActivePage());
    const struct {
        int code;
        int group;
        int sign;
        // Tells the two kinds of row apart: a nonzero value is a bit in a style word, where the
        // default column plays no part.
        int bit; // 0 for a boolean
        bool byDefault;
    } cases[] = {{75, Window, Style, WS_CAPTION, false},
                 {76, Window, Style, WS_SYSMENU, false},
                 {78, Window, Style, WS_MINIMIZEBOX, false},
                 {82, Window, Style, DS_CENTER, false},
                 {83, Window, Style, WS_MINIMIZE, false},
                 {87, Window, Style, WS_CLIPCHILDREN, false},
                 {8, Window, Style, WS_BORDER, false},
                 {89, Window, Style, WS_THICKFRAME, false},
                 {80, Window, ExStyle, WS_EX_TOOLWINDOW, false},
                 {81, Window, ExStyle, WS_EX_CONTEXTHELP, false},
                 {85, Window, ExStyle, WS_EX_TOPMOST, false},
                 {53, Window, ExStyle, WS_EX_STATICEDGE, false},
                 {54, Window, ExStyle, WS_EX_DLGMODALFRAME, false},
                 {90, FormGroup, Modal, 0, true},
                 {91, FormGroup, Separate, 0, false},
                 {92, Window, AutoUpdate, 0, true},
                 {93, FormGroup, DisplayOnce, 0, false},
                 {104, FormGroup, AllEditEnabled, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Looks the property up on each call, because a press may create a node that was missing,
        // and a pointer taken earlier would miss it.
        const auto value = [&] {
            stobject* now = P::GetProp3(Node(), Properties, c.group, c.sign);
            return c.bit ? (P::GetPropIntDef(now, 0) & c.bit) != 0 : P::GetPropBoolDef(now, c.byDefault) != 0;
        };
        // The starting state is read from the form and not assumed, so a style bit may be set or
        // clear beforehand; the test just demands that a press flips it.
        const bool before = value();
        EXPECT_EQ(before ? 1 : 0, Image(c.code));
        // Cleared for each row so that the later check proves that this press marked the document.
        document.SetModifiedFlag(FALSE);
        Press(c.code);
        EXPECT_NE(before, value());
        EXPECT_EQ(before ? 0 : 1, Image(c.code));
        EXPECT_TRUE(document.IsModified());
        // The second press restores the old value. Many rows share one style word, so the next row
        // starts from the form as it was.
        Press(c.code);
        EXPECT_EQ(before, value());
    }
}

TEST_F(FormPageTest, ALoadShowsTheTwoSwitchesThatTheFormLacksWithTheirDefaultsAndAddsNothing) {
    // The fixture's form may already hold these two switches, so they are removed before the load,
    // and the modified flag is cleared only after that.
    for (int sign : {DisplayOnce, AllEditEnabled})
        if (stobject* present = P::GetProp3(Node(), Properties, FormGroup, sign))
            zvf_delete_property(present);
    document.SetModifiedFlag(FALSE);
    page->LoadProperties();
    EXPECT_EQ(nullptr, P::GetProp3(Node(), Properties, FormGroup, DisplayOnce));
    EXPECT_EQ(nullptr, P::GetProp3(Node(), Properties, FormGroup, AllEditEnabled));
    EXPECT_EQ(0, Image(93));
    EXPECT_EQ(1, Image(104));
    EXPECT_EQ(nullptr, P::GetProp3(Node(), Properties, FormGroup, Modal)) << "Modal is read as true";
    EXPECT_FALSE(document.IsModified()) << "a look at the page changes no file";
}

TEST_F(FormPageTest, UserMenuAddsAndDeletesTheMenuWithItsStripAndTheSheetFollowsAtOnce) {
    EXPECT_EQ(0, Image(77));
    EXPECT_FALSE(Shows(kMenuPage));
    Press(77);
    // The menu is looked up again after the press, since it did not exist before it.
    stobject* menu = P::GetProp(Node(), Menu);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(OrderedTag, zvf_get_item_tag(menu));
    ASSERT_NE(nullptr, editor.GetMenuBar());
    EXPECT_EQ(1, Image(77));
    EXPECT_TRUE(Shows(kMenuPage)) << "the Menu page is there without another update";
    EXPECT_EQ(page, Sheet().GetActivePage());

    // Adds a popup with an entry inside it, so the deletion has a nested menu to remove and not
    // just an empty node.
    zvtest::AddMenuEntry(zvtest::AddMenuEntry(menu, "&File", MF_POPUP), "&Open");
    Press(77);
    EXPECT_EQ(nullptr, P::GetProp(Node(), Menu)) << "the whole menu goes";
    EXPECT_EQ(nullptr, editor.GetMenuBar());
    // Counts strips in the whole program, which shows that the window is gone and not merely
    // detached from the editor.
    EXPECT_EQ(0, CMenuBar::StripCount());
    EXPECT_EQ(0, Image(77));
    EXPECT_FALSE(Shows(kMenuPage)) << "no page reads the deleted strip";
    EXPECT_EQ(page, Sheet().GetActivePage());
}

TEST_F(FormPageTest, TheDesignSurfaceMovesBelowTheStripAndBackKeepingItsSize) {
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(AfxRegisterWndClass(0), "Zorvel", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700)));
    auto* shown = new CFormEditWnd(&document, &form.Form());
    ASSERT_TRUE(shown->Create(AfxRegisterWndClass(CS_DBLCLKS), "Widgets",
                              WS_CHILD | WS_CAPTION | WS_THICKFRAME, CRect(0, 0, 400, 300), frame));
    Sheet().UpdatePages(shown);
    Pump();
    // Takes the surface's screen rectangle into the client area of its window. The count of 2
    // makes MapWindowPoints treat the rectangle as its two corner points, so results do not depend
    // on where the frame stands.
    const auto surface = [&] {
        RECT rect;
        ::GetWindowRect(shown->GetSurface()->GetSafeHwnd(), &rect);
        ::MapWindowPoints(nullptr, shown->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return CRect(rect);
    };
    const CRect before = surface();

    Press(77);
    ASSERT_NE(nullptr, shown->GetMenuBar());
    const int strip = shown->GetMenuStripHeight();
    ASSERT_GT(strip, 0);
    // Top and bottom move by the same amount, which is what keeps the height. With a strip 20
    // high, a surface from 0 to 300 would go to 20 to 320.
    EXPECT_EQ(CRect(before.left, before.top + strip, before.right, before.bottom + strip), surface());

    Press(77);
    EXPECT_EQ(nullptr, shown->GetMenuBar());
    EXPECT_EQ(before, surface());
    // The sheet goes back to the fixture's editor before the frame is destroyed, because
    // destroying the frame also destroys the child window that the sheet was editing.
    Sheet().UpdatePages(&editor);
    frame->DestroyWindow();
}

TEST_F(FormPageTest, ATypeOptionWritesItsNumberAndAStrangeTypeMarksNone) {
    EXPECT_EQ(1, State(68)) << "a form without a type is a dialog";
    for (int code = 68; code <= 74; ++code) {
        SCOPED_TRACE(code);
        Press(code);
        // The stored type is the distance from the first option, so codes 68 to 74 give 0 to 6;
        // code 71, for instance, stores 3.
        EXPECT_EQ(code - 68, P::GetPropInt(P::GetProp3(Node(), Properties, FormGroup, Type)));
        for (int option = 68; option <= 74; ++option)
            EXPECT_EQ(option == code ? 1 : 2, State(option)) << option;
    }
    // Beyond the last type, 6, so none of the seven options matches and all show the unmarked
    // state.
    form.Form().SetPropInt(9, Properties, FormGroup, Type);
    page->LoadProperties();
    for (int code = 68; code <= 74; ++code)
        EXPECT_EQ(2, State(code)) << code;
}

TEST_F(FormPageTest, ABoundTypeIsNotChangedByItsOptionsUntilItsBindingIsSwitchedOff) {
    // Type 3 belongs to the option with code 71, which must stay marked while the binding is in
    // force.
    form.Form().SetPropInt(3, Properties, FormGroup, Type);
    const int typeBinding = 234;
    EnsureBindings(Node(), &typeBinding, 1);
    stobject* binding = FindBindingNode(Node(), typeBinding);
    ASSERT_NE(nullptr, binding);
    zvtest::WriteChain(binding, {zvtest::Attribute("CUSTOMER", "kind", "INTEGER")});
    // Puts the binding in force without the page, which therefore has to load again before its
    // images can show it.
    AddDefinedChange(binding);
    page->LoadProperties();
    EXPECT_EQ(8, Image(67));
    for (int code = 68; code <= 74; ++code)
        EXPECT_EQ(10, Image(code)) << code;

    // Would store 1 if the options were open; the 3 from the start must remain.
    Press(69);
    EXPECT_EQ(3, P::GetPropInt(P::GetProp3(Node(), Properties, FormGroup, Type)));
    EXPECT_EQ(1, State(71)) << "the stored type stays marked";

    // An option is selected here, not the group's own row 67, and still the button switches off
    // the binding of the whole group.
    SelectCode(*page, 70);
    ClickDefinedChange();
    EXPECT_FALSE(IsBindingInForce(binding));
    EXPECT_EQ(7, Image(67));
    EXPECT_EQ(9, Image(74)) << "the whole group follows its binding";
    // With the binding off the same kind of press takes effect: 70 - 68 stores 2.
    Press(70);
    EXPECT_EQ(2, P::GetPropInt(P::GetProp3(Node(), Properties, FormGroup, Type)));
}

TEST_F(FormPageTest, TheTitleAndTheRectangleAreWrittenAsTypedAndBadTextsAreRefused) {
    document.SetModifiedFlag(FALSE);
    // The leading blank is part of the title and is kept; a text made of blanks alone is refused.
    EditLabel(Tree(), page->FindItemByCode(41), " Orders");
    EXPECT_EQ(" Orders", std::string(form.Form().GetCaptionText()));
    EXPECT_TRUE(document.IsModified());
    EditLabel(Tree(), page->FindItemByCode(41), "  ");
    EXPECT_EQ(" Orders", std::string(form.Form().GetCaptionText()));
    EXPECT_EQ(" Orders", Text(41)) << "the refused label goes back";

    // A title that a feature gave becomes the typed text.
    stobject* title = P::GetProp3(Node(), Properties, Window, Title);
    zvf_delete_property(P::GetProp(title, Callback));
    zvtest::WriteChain(title, {zvtest::Attribute("CUSTOMER", "name", "STRING")});
    EditLabel(Tree(), page->FindItemByCode(41), "Typed");
    EXPECT_EQ("Typed", std::string(form.Form().GetCaptionText()));

    // The last column is the value expected after the edit, so a refused text carries the older
    // value. The order of the rows matters: "-4" must leave the 500 typed two rows earlier, and
    // "high" the 30 from the second row. Zero is refused as a height, which leaves 560.
    const struct {
        int code;
        int sign;
        const char* text;
        int stored;
    } sides[] = {{43, X, "12", 12},      {44, Y, "30", 30},      {45, Width, "500", 500},
                 {46, Height, "0", 560}, {45, Width, "-4", 500}, {44, Y, "high", 30}};
    for (const auto& side : sides) {
        SCOPED_TRACE(std::to_string(side.code) + " " + side.text);
        EditLabel(Tree(), page->FindItemByCode(side.code), side.text);
        EXPECT_EQ(side.stored, form.Form().GetPropInt2(Size, side.sign));
        EXPECT_EQ(std::to_string(side.stored), Text(side.code));
    }
    // Right is 12 + 500 = 512 and bottom is 30 + 560 = 590, so changing the position has not eaten
    // into width or height.
    EXPECT_EQ(CRect(12, 30, 512, 590), form.Form().GetRect()) << "a move keeps the size";
}

TEST_F(FormPageTest, APositionOrSizeThatNoWindowTakesIsRefusedWithItsReason) {
    zvtest::MessageBoxHook boxes;
    const CRect rect = form.Form().GetRect();
    // 32768 is the first value over the limit, and 40000 still fits an int easily, so the refusal
    // comes from the window limit and not from reading the number.
    const struct {
        int code;
        int sign;
        const char* text;
    } refused[] = {{45, Width, "2147483647"}, {43, X, "32768"}, {46, Height, "40000"}};
    for (const auto& value : refused) {
        SCOPED_TRACE(value.text);
        // One hook serves all rounds here, so it is emptied before each to make the count of one
        // belong to this value.
        boxes.Clear();
        const int stored = form.Form().GetPropInt2(Size, value.sign);
        TypeLabel(*page, value.code, value.text);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Position and size", boxes.Boxes()[0].caption);
        EXPECT_EQ("A window takes positions and sizes of at most 32767.\nThe old value is kept.",
                  boxes.Boxes()[0].text);
        EXPECT_EQ(std::to_string(stored), Text(value.code)) << "the label goes back";
        EXPECT_EQ(stored, form.Form().GetPropInt2(Size, value.sign));
        EXPECT_EQ(rect, form.Form().GetRect());
    }
    boxes.Clear();
    // The limit itself is accepted without a box, the counterpart of 32768 above.
    TypeLabel(*page, 43, "32767");
    EXPECT_TRUE(boxes.Boxes().empty()) << "the largest position a window takes";
    EXPECT_EQ(32767, form.Form().GetPropInt2(Size, X));
}

TEST_F(FormPageTest, TheLockBoxShowsAndSetsTheDesignersLockOfTheForm) {
    form.Form().SetLocked(TRUE);
    page->LoadProperties();
    // Moves the page's values into its controls, so the check box can be read from the dialog
    // afterwards.
    page->UpdateData(FALSE);
    EXPECT_EQ(BST_CHECKED, page->IsDlgButtonChecked(IDC_LOCK_WIDGETS));
    ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_LOCK_WIDGETS, BM_CLICK, 0, 0);
    Pump();
    // The box was checked, so one click clears it, and the form follows at once without leaving
    // the page.
    EXPECT_FALSE(form.Form().IsLocked());
}

// The fixture's form as a form of class CUSTOMER in an opened file that also holds form 2 of the
// class, in an editor window of its own that the sheet edits.
class RenumberTest : public FormPageTest {
protected:
    // The steps build on each other: the second form is added before the file is saved, the saved
    // file is opened, and project, class, form 1 and its editor window are made from it in turn.
    // The sheet is pointed at the new window last, when everything that it reads exists.
    RenumberTest() {
        form.File().AddForm("CUSTOMER", 2, "Other");
        form.File().SaveAs(path);
        base = zvf_open_base(path.c_str());
        project = std::make_unique<CResourceProject>(path.c_str(), base);
        customer = std::make_unique<CDisplayableClass>(zvf_get_class_handle(base, "CUSTOMER"), project.get(),
                                                       "CUSTOMER", nullptr, FALSE);
        opened = std::make_unique<CZVDefaultWidget>(zvf_get_form(base, "CUSTOMER", 1), customer.get(),
                                                    project.get(), nullptr, "Widgets", 1);
        window = std::make_unique<CFormEditWnd>(&document, opened.get());
        window->GetSurface()->CreateSurface(form.Surface());
        Sheet().UpdatePages(window.get());
        Pump();
    }
    // Runs before the members are destroyed, so the sheet has let go of the window and form below
    // by the time they disappear.
    ~RenumberTest() override { Sheet().UpdatePages(&editor); }
    void Renumber(const char* text) { EditLabel(Tree(), page->FindItemByCode(66), text); }

    // The order of these members is part of the design. The path is made from the folder, so the
    // folder comes first, and destruction runs backwards: the window goes before the form it
    // shows, then the class and the project.
    zvtest::ScratchFolder scratch;
    const std::string path = scratch.File("numbers.zvf");
    zvbase* base = nullptr;
    std::unique_ptr<CResourceProject> project;
    std::unique_ptr<CDisplayableClass> customer;
    std::unique_ptr<CZVDefaultWidget> opened;
    std::unique_ptr<CFormEditWnd> window;
    zvtest::MessageBoxHook boxes;
};

TEST_F(RenumberTest, AFreeNumberRenumbersTheFormInItsClass) {
    ASSERT_EQ(page, Sheet().GetActivePage());
    EXPECT_EQ("1", Text(66));
    stobject* node = opened->GetNode();
    document.SetModifiedFlag(FALSE);
    Renumber("7");
    EXPECT_EQ(7, opened->GetNumber());
    EXPECT_EQ("7", Text(66));
    // The node found under 7 is the one that was number 1, so the form is renumbered in place and
    // not copied.
    EXPECT_EQ(node, zvf_get_form(base, "CUSTOMER", 7));
    EXPECT_EQ(nullptr, zvf_get_form(base, "CUSTOMER", 1));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RenumberTest, ANumberOfAnotherFormIsRefusedWithItsMessageAndOthersSilently) {
    Renumber("2");
    // Has to stop the test on a wrong count, because the box is read by index next.
    ASSERT_EQ(1u, boxes.Boxes().size()) << "one box, though it ends the label's edit once more";
    EXPECT_EQ("Sorry", boxes.Boxes()[0].caption);
    EXPECT_EQ("This number is alreary used by another form of this class!", boxes.Boxes()[0].text);
    EXPECT_EQ(1, opened->GetNumber());
    EXPECT_EQ("1", Text(66));
    EXPECT_EQ(opened->GetNode(), zvf_get_form(base, "CUSTOMER", 1));

    // Zero, a negative number and a word are no form numbers, and "1" is the form's own, which is
    // no clash with another form. None of them adds a box, so the total stays at the one raised by
    // "2".
    for (const char* refused : {"0", "-2", "none", "1"}) {
        SCOPED_TRACE(refused);
        Renumber(refused);
        EXPECT_EQ(1, opened->GetNumber());
        EXPECT_EQ("1", Text(66));
    }
    EXPECT_EQ(1u, boxes.Boxes().size()) << "only a used number has a message";
    EXPECT_EQ(opened->GetNode(), zvf_get_form(base, "CUSTOMER", 1));
}

} // namespace
