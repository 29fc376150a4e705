// The new-form wizard run as the New Form command runs it, its pages driven from a timer inside
// the wizard's own loop: the defaults of step 1, Create Blank, the feature lists and their
// reordering, the arrangement and the buttons, and a form made and laid out from the results.
#include "WizardProject.h"
#include "WizardScript.h"

#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "DesignerFixture.h"
#include "FaultWatch.h"
#include "NewFormWizardIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// CUSTOMER declares its procedures out of alphabetical order, so a list sorted by text can be told
// from one in declaration order: delta is declared first and expected last. The inherited accept
// and cancel are not expected among the available rows.
const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class STRING
class DISPLAYABLE
procedure accept
procedure cancel
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
procedure delta
procedure alpha
procedure charlie
procedure bravo
function best_friend CUSTOMER
)";

// Reads the order held in the wizard's state, whereas Rows reads the order a list box shows; the
// tests compare both with literal names.
std::vector<std::string> Names(const std::vector<CWizFeature*>& features) {
    std::vector<std::string> names;
    for (CWizFeature* feature : features)
        names.push_back(feature->GetName());
    return names;
}

std::vector<std::string> Rows(const CFeaturesBox& box) {
    std::vector<std::string> rows;
    for (int row = 0; row < box.GetCount(); ++row)
        rows.push_back(box.FeatureAt(row)->GetName());
    return rows;
}

class NewFormWizardTest : public WizardProjectTest {
protected:
    // The class item is built from customer, so the project has to be open first. The state gets a
    // plain pointer while the fixture keeps ownership; wizard is declared after classItem and is
    // therefore destroyed before it.
    void SetUp() override {
        OpenProject(universe.c_str());
        classItem = std::make_unique<CJavaClass>(customer, RootClassIndex, 0);
        wizard.GetState()->m_pClassItem = classItem.get();
        wizard.GetState()->m_pProject = project;
    }
    void TearDown() override {
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on the empty list of a run without faults.
        EXPECT_TRUE(faults.Clean()) << "the wizard's code faulted " << faults.Faults().size()
                                    << " times, first: " << faults.Faults().front();
        WizardProjectTest::TearDown();
    }

    // Faults in the pages' window callbacks are swallowed there, so the script would go on.
    FaultWatch faults;
    // A member rather than the constant itself, so that a derived fixture can extend the text in
    // its constructor, which runs before SetUp opens the project.
    std::string universe = kUniverse;
    std::unique_ptr<CJavaClass> classItem;
    CNewFormWizard wizard;
};

TEST_F(NewFormWizardTest, CreateBlankOnTheFirstStepEndsAtOnceWithTheProposedTitleAndNumber) {
    std::string backText;
    WizardScript script(wizard, {[&](CNewFormWizard& w) {
                            // On the first step the Back button carries the Create Blank id, so
                            // pressing PSBTN_BACK ends the wizard with that id. The caption is
                            // read here because the button exists only while the wizard is up.
                            backText = WindowText(::GetDlgItem(w.GetSafeHwnd(), ID_NF_CREATE_BLANK));
                            w.PressButton(PSBTN_BACK);
                        }});

    EXPECT_EQ(ID_NF_CREATE_BLANK, script.Run());

    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("Create &Blank", backText);
    EXPECT_STREQ("CUSTOMER", wizard.m_page1.m_strClassName);
    EXPECT_STREQ("CUSTOMER", wizard.m_page1.m_strTitle);
    EXPECT_EQ(2, wizard.m_page1.m_nNumber) << "the file's CUSTOMER has form 1";
    EXPECT_EQ(0, wizard.GetState()->m_nFormType);
}

TEST_F(NewFormWizardTest, AnEmptyTitleKeepsTheFirstStep) {
    // Starts at -1 so that a second step that never ran cannot pass for page 0.
    int pageAfter = -1;
    WizardScript script(wizard, {[](CNewFormWizard& w) {
                                     ::SetDlgItemTextA(w.m_page1.GetSafeHwnd(), IDC_NF_TITLE, "");
                                     w.PressButton(PSBTN_NEXT);
                                 },
                                 [&](CNewFormWizard& w) { pageAfter = w.GetActiveIndex(); }});

    // Next is refused and neither step closes the wizard, so the run is expected to end as a
    // cancel.
    EXPECT_EQ(IDCANCEL, script.Run());

    EXPECT_EQ(0, pageAfter);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Please enter Form Title feature before next step", boxes.Boxes()[0].text);
    EXPECT_EQ("Form Wizard", boxes.Boxes()[0].caption);
}

TEST_F(NewFormWizardTest, ChosenFeaturesAreOrderedArrangedAndMadeIntoALaidOutForm) {
    // The lists and the button caption are copied out while the pages exist and compared after the
    // run, when the windows are gone.
    std::vector<std::string> available, afterTop, keptOnReturn;
    std::string nextText;
    CNewFormPropertyPage2& features = wizard.m_page2;
    WizardScript script(
        wizard,
        {kNext,
         [&](CNewFormWizard&) {
             available = Rows(features.m_available);
             Click(features, IDC_NF_CHOOSE_ALL);
             // Row 3 of the sorted list is charlie. TOP swaps it with alpha in row 0, giving
             // charlie, best_friend, bravo, alpha, delta; row 4 is then delta, which is sent back
             // so that four features stay chosen.
             features.m_selected.SelectRows(3, 1);
             Click(features, IDC_NF_TOP);
             afterTop = Names(wizard.GetState()->m_chosen);
             features.m_selected.SelectRows(4, 1);
             Click(features, IDC_NF_UNCHOOSE);
         },
         kNext,
         [&](CNewFormWizard& w) {
             // The arrangement is picked before going Back, so the later check of m_bVertical also
             // shows that the choice outlives a return to step 2.
             Click(w.m_page3, IDC_NF_HORIZONTAL);
             w.PressButton(PSBTN_BACK);
         },
         [&](CNewFormWizard&) { keptOnReturn = Rows(features.m_selected); }, kNext, kNext,
         [&](CNewFormWizard& w) { nextText = WindowText(::GetDlgItem(w.GetSafeHwnd(), ID_NF_CREATE_NOW)); },
         kNext});

    // The rest of the test builds a form from the wizard's results, so any other ending stops it
    // here.
    ASSERT_EQ(ID_NF_CREATE_NOW, script.Run());

    EXPECT_EQ((std::vector<std::string>{"alpha", "best_friend", "bravo", "charlie", "delta"}), available)
        << "the class's procedures and its function of a form class, by text; with no class view "
           "publishing the repository's basic classes, no row for the STRING attribute";
    EXPECT_EQ((std::vector<std::string>{"charlie", "best_friend", "bravo", "alpha", "delta"}), afterTop)
        << "TOP exchanges the selected row with the first";
    const std::vector<std::string> chosen{"charlie", "best_friend", "bravo", "alpha"};
    // The order made on step 2 must still be in the list after a visit to step 3 and back.
    EXPECT_EQ(chosen, keptOnReturn);
    EXPECT_EQ("Create &Now", nextText);
    CNewFormState* state = wizard.GetState();
    EXPECT_EQ(chosen, Names(state->m_chosen));
    EXPECT_EQ(0, state->m_bVertical);
    // No step of the script touches this option, so the value is the wizard's default.
    EXPECT_EQ(1, state->m_bAddButtons);
    EXPECT_EQ(static_cast<UINT>(IDB_NEW_FORM_BUTTONS), state->m_nPreviewBitmap);

    CZVDefaultWidget* form = wizard.CreateForm(ID_NF_CREATE_NOW);
    // Four chosen features and three further children make seven. The assertion stops the test
    // before the indexing below could run past a shorter list.
    ASSERT_EQ(chosen.size() + 3, form->GetChildren().size());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(zvkind::Button, form->GetChildren()[i]->GetKindSign()) << chosen[i];
    EXPECT_EQ(CPoint(24, 24), form->GetChildren()[0]->GetRect().TopLeft());
    // Same top as the first button and 99 further right (24 to 123); a vertical arrangement would
    // change the top instead.
    EXPECT_EQ(CPoint(123, 24), form->GetChildren()[1]->GetRect().TopLeft()) << "side by side";
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A procedure whose row is wider than the lists, beside the class's shorter features.
class NewFormWizardStep2Test : public NewFormWizardTest {
protected:
    // The text ends in a newline after CUSTOMER's last feature, so the appended line becomes one
    // more procedure of CUSTOMER. Its name sorts after delta, which puts it in row 5.
    NewFormWizardStep2Test() { universe += "procedure record_the_latest_order_with_its_delivery_address\n"; }

    // The row's icon square on the screen.
    static RECT IconSquare(const CFeaturesBox& box, int row) {
        // The icon is 16 by 16 and starts 5 pixels from the row's left edge. The result is in
        // screen coordinates, which is how the captured pixels are addressed.
        RECT item{};
        box.GetItemRect(row, &item);
        return zvtest::ScreenRect(box.GetSafeHwnd(),
                                  {item.left + 5, item.top, item.left + 5 + 16, item.top + 16});
    }
    // The widest row as the list measures its text: the text and the room for the icon before it.
    static int WidestRow(const CFeaturesBox& box) {
        // A fresh device context has the default font, so the list's own font is selected before
        // measuring; otherwise the widths would not match the list's. The old font goes back
        // before the context is released.
        HDC dc = ::GetDC(box.GetSafeHwnd());
        HGDIOBJ oldFont = ::SelectObject(
            dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(box.GetSafeHwnd(), WM_GETFONT, 0, 0)));
        // Stays 0 for a list without rows, which is the extent expected of the emptied selected
        // list. Otherwise a text 200 pixels wide, for example, gives 321.
        int widest = 0;
        for (int row = 0; row < box.GetCount(); ++row) {
            const std::string text = box.FeatureAt(row)->GetText();
            SIZE size{};
            ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
            widest = std::max<int>(widest, size.cx + 121);
        }
        ::SelectObject(dc, oldFont);
        ::ReleaseDC(box.GetSafeHwnd(), dc);
        return widest;
    }
    static bool ShowsHorizontalBar(const CFeaturesBox& box) {
        // The structure's size must be filled in before the call. Element 0 of rgstate describes
        // the scroll bar as a whole, so its invisible flag tells whether the bar is shown.
        SCROLLBARINFO bar{sizeof bar};
        return ::GetScrollBarInfo(box.GetSafeHwnd(), OBJID_HSCROLL, &bar) &&
               !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    }
};

// Leaves build/pictures/builder/new-form-step2.png: step 2 with its feature rows, for a person to
// look at.
TEST_F(NewFormWizardStep2Test, FeatureIconsDrawOnTheListsBackgroundAndLongRowsScrollIntoView) {
    struct Corner {
        const char* what;
        int row;
        COLORREF background;
    };
    // Sorted by text, rows 0 to 2 are alpha, best_friend and bravo, so the three cover a
    // highlighted row, a function and a procedure.
    const Corner corners[] = {
        {"the first row, selected on arrival", 0, ::GetSysColor(COLOR_HIGHLIGHT)},
        {"a function's row", 1, ::GetSysColor(COLOR_WINDOW)},
        {"a procedure's row", 2, ::GetSysColor(COLOR_WINDOW)},
    };
    CNewFormPropertyPage2& features = wizard.m_page2;
    CAvailFeaturesBox& available = features.m_available;
    CFeaturesBox& selected = features.m_selected;
    // Compares each list's scroll extent with a fresh measurement of its current rows, so an
    // extent left over from a row that has moved away fails.
    auto extentsFitTheWidestRows = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(WidestRow(available), available.GetHorizontalExtent());
        EXPECT_EQ(WidestRow(selected), selected.GetHorizontalExtent());
    };
    bool photographed = false;
    WizardScript script(
        wizard,
        {kNext, [&](CNewFormWizard& w) {
             // The picture and the pixel checks come before any click, while row 0 is still the
             // only highlighted row they expect.
             photographed = designertest::PhotographWindow(w.GetSafeHwnd(), "new-form-step2.png");
             zvtest::WindowPixels picture;
             // A failed ASSERT leaves only this lambda, not the test body, so the checks after
             // script.Run() are still made.
             ASSERT_TRUE(picture.Read(w.GetSafeHwnd()));
             ASSERT_EQ("record_the_latest_order_with_its_delivery_address",
                       std::string(available.FeatureAt(5)->GetName()));
             for (const Corner& corner : corners) {
                 SCOPED_TRACE(corner.what);
                 const RECT icon = IconSquare(available, corner.row);
                 EXPECT_EQ(corner.background, picture.At({icon.left, icon.top})) << "the icon's clear corner";
                 // Right and bottom lie just outside the square, so the last pixel inside is one
                 // less in both directions.
                 EXPECT_EQ(corner.background, picture.At({icon.right - 1, icon.bottom - 1}));
                 EXPECT_EQ(0, picture.Count(icon, RGB(0, 255, 0))) << "green shows through";
                 EXPECT_GT(picture.Colours(icon), 2) << "the icon's own picture";
             }
             EXPECT_TRUE(ShowsHorizontalBar(available)) << "the long row reaches past the list";
             extentsFitTheWidestRows("on arrival");
             available.SelectRows(5, 1);
             // Moving the long row must widen the selected list and narrow the available one,
             // whose widest row is now a short name.
             Click(features, IDC_NF_CHOOSE);
             EXPECT_TRUE(ShowsHorizontalBar(selected));
             extentsFitTheWidestRows("with the long row chosen");
             Click(features, IDC_NF_UNCHOOSE_ALL);
             extentsFitTheWidestRows("with every row back");
             EXPECT_EQ(0, selected.GetHorizontalExtent());
         }});
    script.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(photographed);
}

// The way the arrow drawn on a button points: the rows of its triangle, dark on the button's face,
// widen downwards under an apex that points up, and narrow towards an apex that points down.
enum class Arrow { Up, Down, None };

// Counts black pixels line by line, leaving out a 3 pixel margin for the button's border. Widths
// such as 1, 3, 5 give Up and 5, 3, 1 give Down; a button that cannot be captured, or shows no
// such run, gives None.
Arrow ArrowOf(HWND button) {
    zvtest::WindowPixels picture;
    RECT area{};
    if (!picture.Read(button) || !::GetWindowRect(button, &area))
        return Arrow::None;
    std::vector<int> widths;
    for (LONG y = area.top + 3; y < area.bottom - 3; ++y)
        widths.push_back(picture.Count({area.left + 3, y, area.right - 3, y + 1}, RGB(0, 0, 0)));
    // The triangle is the run of rows whose widths change by two from row to row; a bar beside it
    // keeps its width.
    for (size_t row = 0; row + 1 < widths.size(); ++row) {
        // Blank lines are skipped, so the jump from nothing to the first drawn line is not taken
        // for a slope.
        if (widths[row] == 0 || std::abs(widths[row + 1] - widths[row]) != 2)
            continue;
        return widths[row + 1] > widths[row] ? Arrow::Up : Arrow::Down;
    }
    return Arrow::None;
}

const char* NameOf(Arrow arrow) {
    return arrow == Arrow::Up ? "up" : arrow == Arrow::Down ? "down" : "none";
}

// The row is where the feature starts and movedTo where it must end, both counted from 0 in the
// chosen list.
struct ReorderButton {
    const char* what;
    int id;
    Arrow arrow;
    int row;
    int movedTo;
};

// The chosen features in their first order, the row clicked, and the button looked at and clicked.
void ClickReorderButton(CNewFormPropertyPage2& features, const ReorderButton& button) {
    SCOPED_TRACE(button.what);
    // Emptying and refilling the list restores the sorted order, so one button's move does not
    // affect the next case.
    Click(features, IDC_NF_UNCHOOSE_ALL);
    Click(features, IDC_NF_CHOOSE_ALL);
    ClickRow(features.m_selected, button.row);
    HWND control = ::GetDlgItem(features.GetSafeHwnd(), button.id);
    // One side is a std::string, so the texts are compared rather than their addresses, and a
    // failure prints the words.
    EXPECT_EQ(NameOf(button.arrow), std::string(NameOf(ArrowOf(control))));
    const std::string moved = features.m_selected.FeatureAt(button.row)->GetName();
    Click(features, button.id);
    EXPECT_EQ(moved, features.m_selected.FeatureAt(button.movedTo)->GetName());
    // The selection has to travel with the feature, so that a second click would move the same one
    // again.
    EXPECT_EQ((std::vector<int>{button.movedTo}), features.m_selected.SelectedRows());
}

TEST_F(NewFormWizardTest, TheReorderButtonsPointTheWayTheyMoveTheChosenFeature) {
    // Five features are chosen, so the last row is 4: DOWN takes row 3 there by one step, BOT
    // takes row 1 there at once.
    const ReorderButton buttons[] = {
        {"UP", IDC_NF_UP, Arrow::Up, 1, 0},
        {"TOP", IDC_NF_TOP, Arrow::Up, 3, 0},
        {"DOWN", IDC_NF_DOWN, Arrow::Down, 3, 4},
        {"BOT", IDC_NF_BOTTOM, Arrow::Down, 1, 4},
    };
    auto clickEach = [&](CNewFormWizard& w) {
        for (const ReorderButton& button : buttons)
            ClickReorderButton(w.m_page2, button);
    };
    WizardScript script(wizard, {kNext, clickEach});
    script.Run();
    EXPECT_TRUE(script.Finished());
}

// The move functions work on a plain vector and need no window. They return the first selected row
// after the move, or -1 when nothing moved.
struct Reordering {
    const char* what;
    int (*move)(std::vector<CWizFeature*>&, const std::vector<int>&);
    std::vector<int> selected;
    std::vector<std::string> order;
    int firstSelected;
};

TEST_F(NewFormWizardTest, ReorderingTheChosenFeatures) {
    // TOP with rows 1 and 3 swaps B with A, then D with the A now in row 1, giving B, D, C, A. UP
    // and DOWN shift the selected block by one and do nothing at all if it already touches that
    // end.
    const Reordering reorderings[] = {
        {"TOP on D", &MoveChosenToTop, {3}, {"D", "B", "C", "A"}, 0},
        {"TOP on B and D", &MoveChosenToTop, {1, 3}, {"B", "D", "C", "A"}, 0},
        {"TOP on the first", &MoveChosenToTop, {0}, {"A", "B", "C", "D"}, -1},
        {"BOT on A", &MoveChosenToBottom, {0}, {"D", "B", "C", "A"}, 3},
        {"BOT on the last", &MoveChosenToBottom, {3}, {"A", "B", "C", "D"}, -1},
        {"UP on B and C", &MoveChosenUp, {1, 2}, {"B", "C", "A", "D"}, 0},
        {"UP on the first", &MoveChosenUp, {0, 2}, {"A", "B", "C", "D"}, -1},
        {"DOWN on B and C", &MoveChosenDown, {1, 2}, {"A", "D", "B", "C"}, 2},
        {"DOWN with the last", &MoveChosenDown, {3}, {"A", "B", "C", "D"}, -1},
        {"nothing selected", &MoveChosenUp, {}, {"A", "B", "C", "D"}, -1},
    };
    AttributeEntry* anyFeature = customer->ItemAt(0);
    for (const Reordering& reordering : reorderings) {
        SCOPED_TRACE(reordering.what);
        std::vector<std::unique_ptr<CWizFeature>> owned;
        std::vector<CWizFeature*> chosen;
        std::vector<std::string> names{"A", "B", "C", "D"};
        for (size_t i = 0; i < names.size(); ++i) {
            // The icon number serves as the feature's identity: it is the index into names, so the
            // order can be read back as letters although all four share one entry.
            owned.push_back(std::make_unique<CWizFeature>(anyFeature, static_cast<int>(i), nullptr, nullptr));
            chosen.push_back(owned.back().get());
        }

        EXPECT_EQ(reordering.firstSelected, reordering.move(chosen, reordering.selected));

        std::vector<std::string> order;
        for (CWizFeature* feature : chosen)
            order.push_back(names[feature->GetIcon()]);
        EXPECT_EQ(reordering.order, order);
    }
}

} // namespace
