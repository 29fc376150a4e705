/*
 * Checks how a tab control and a sub-window turn their list of form entries into pages, which page
 * is current, and how that follows a field of the host object. A test adds the container and its
 * entries to an EmbeddedForms fixture, saves, and only then shows the form, whose first child is
 * the container under test. Results are read twice where possible: from the control's own page
 * list and from the real windows through Win32 calls. User clicks are simulated by sent messages,
 * so their effects can be checked on the next line.
 */
#include "CZVRT_FormsContainerControl.h"
#include "CZVRT_TabsControl.h"
#include "EmbeddedFormsModel.h"
#include "MessageBoxHook.h"

#include <commctrl.h>
#include <gmock/gmock.h>

using zvtest::MessageBoxHook;
using namespace zvhost;

namespace {

bool Visible(CZVRT_WidgetsPanel* page) {
    // A page has no window until it is first shown, so the handle is tested first. IsWindowVisible
    // also needs every parent window to be visible.
    return page->WindowHandle() && IsWindowVisible(page->WindowHandle());
}

// What the tab control tells its form when the user clicks the tab of that index.
void ClickTab(CZVRT_AbstractWidget& tabs, CZVRT_AbstractWidget& form, int index) {
    // TCM_SETCURSEL moves the selection without notifying the parent, so the notification is sent
    // by hand. It comes second so that a handler asking the control for its selection gets the new
    // index.
    SendMessageA(tabs.WindowHandle(), TCM_SETCURSEL, index, 0);
    NMHDR header{tabs.WindowHandle(), static_cast<UINT_PTR>(GetDlgCtrlID(tabs.WindowHandle())),
                 static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(form.WindowHandle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

std::string TabText(HWND tabs, int index) {
    // Starting empty makes a failed TCM_GETITEMA, such as for an index without a tab, come back as
    // an empty string.
    char text[64] = "";
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = text;
    tab.cchTextMax = sizeof text;
    SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&tab));
    return text;
}

struct PageListCase {
    const char* name;
    std::vector<int> forms; // form numbers of the entries; 9 is in no file
    // Opening words of the expected message boxes, in order; the count also sets how many answers
    // are prepared.
    std::vector<std::string> boxes;
    // Expected tab texts by page index; an empty list also means that the current page must be -1.
    std::vector<std::string> captions;
};

// In the second case entries 2, 9, 3, 4 give pages 0 to 2, so form 3 sits at page 1 although it is
// entry 2. In the third, the missing form and the empty container each bring a box.
const PageListCase kPageLists[] = {
    {"every entry's form found", {2, 3, 4}, {}, {"Two", "Three", "Four"}},
    {"a missing form is left out once and the later entries still count",
     {2, 9, 3, 4},
     {"Unknown form id used as tab page"},
     {"Two", "Three", "Four"}},
    {"no page at all",
     {9},
     {"Unknown form id used as tab page", "Tab widget should contain at least one page."},
     {}},
};

} // namespace

// The page list comes from the entries whose form a resource file has; every failure is told once.
TEST(FormsContainer, BuildsAPagePerEntryWithAFormAndReportsEachMissingFormOnce) {
    for (const PageListCase& list : kPageLists) {
        SCOPED_TRACE(list.name);
        EmbeddedForms forms;
        zvtest::Widget tabs = forms.Add(zvkind::Tabs, "tabs", {10, 10, 260, 180});
        for (int number : list.forms)
            EmbeddedForms::AddEntry(tabs, number);
        forms.Save();
        // The hook and its answers must be in place before Show, because the boxes come up during
        // that call.
        MessageBoxHook hook;
        for (size_t i = 0; i < list.boxes.size(); ++i)
            hook.Answer(IDNO);
        WidgetTestForm& form = forms.Show();
        std::vector<std::string> texts = hook.Texts();
        // Stops the test on a mismatch, since the loop below indexes list.boxes by the position in
        // texts.
        ASSERT_EQ(list.boxes.size(), texts.size());
        // Position 0 means the box text starts with the expected words; whatever follows them is
        // not compared.
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(0u, texts[i].find(list.boxes[i])) << texts[i];
        auto* control = dynamic_cast<CZVRT_TabsControl*>(form.Child(0));
        ASSERT_NE(nullptr, control);
        ASSERT_EQ(static_cast<int>(list.captions.size()), control->PageCount());
        // Tabs and pages must match one to one, as the same index is used for both.
        ASSERT_EQ(control->PageCount(), SendMessageA(control->WindowHandle(), TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < control->PageCount(); ++i)
            EXPECT_EQ(list.captions[i], TabText(control->WindowHandle(), i));
        EXPECT_EQ(list.captions.empty() ? -1 : 0, control->CurrentPage());
    }
}

// The second entry's page exists only while active holds; without a chain a page shows a form of
// the tab control's own class for the same object.
TEST(FormsContainer, APageWhoseConditionFailsIsLeftOutAndTheOthersShowTheHostObject) {
    EmbeddedForms forms;
    zvtest::Widget tabs = forms.Add(zvkind::Tabs, "tabs", {10, 10, 260, 180});
    EmbeddedForms::AddEntry(tabs, 2);
    stobject* hidden = EmbeddedForms::AddEntry(tabs, 3);
    // The condition hangs on the entry, not on form 3 itself, so it decides whether the page
    // exists at all.
    zvtest::ActionList(zvf_add_property(hidden, zvid::OrderedTag, zvid::IsVisible, nullptr))
        .Call(Account::Field("active", "Z"));
    EmbeddedForms::AddEntry(tabs, 4);
    forms.Save();
    WidgetTestForm& form = forms.Show();
    auto* control = dynamic_cast<CZVRT_TabsControl*>(form.Child(0));
    ASSERT_EQ(2, control->PageCount());
    // With the middle entry left out, form 4 moves up from entry 2 to page 1.
    EXPECT_EQ("Four", TabText(control->WindowHandle(), 1));

    // The click comes before the checks because the page's window and children are looked up
    // through handles.
    ClickTab(*control, form, 1);
    CZVRT_WidgetsPanel* four = control->Page(1);
    ASSERT_TRUE(Visible(four)) << "the second tab shows the third entry's form";
    EXPECT_EQ(forms.object, four->HostObject());
    EXPECT_EQ("ACCOUNT", four->FormClassName());
    ASSERT_EQ(1, four->ChildCount());
    EXPECT_EQ(control->WindowHandle(), GetParent(four->WindowHandle()));
    EXPECT_EQ(four->WindowHandle(), GetParent(four->Child(0)->WindowHandle()));
}

// Clicking a tab stores its index and switches the page; the program's own change of the index
// switches it back when the form is read again.
TEST(FormsContainer, ATabChangeWritesTheSelectionAndTheSelectionChoosesThePage) {
    EmbeddedForms forms;
    zvtest::Widget tabs = forms.Add(zvkind::Tabs, "tabs", {10, 10, 260, 180});
    EmbeddedForms::FollowChoice(tabs);
    for (int number : {2, 3, 4})
        EmbeddedForms::AddEntry(tabs, number);
    forms.Save();
    WidgetTestForm& form = forms.Show();
    auto* control = dynamic_cast<CZVRT_TabsControl*>(form.Child(0));
    ASSERT_EQ(3, control->PageCount());
    CZVRT_WidgetsPanel* two = control->Page(0);
    EXPECT_TRUE(Visible(two));
    EXPECT_FALSE(control->Page(2)->WindowHandle()) << "a page's window is made when it is first shown";

    ClickTab(*control, form, 2);
    // The field holds the zero-based page index, so the third tab stores 2.
    EXPECT_EQ(2, forms.Get("choice").i);
    EXPECT_EQ(2, control->CurrentPage());
    EXPECT_TRUE(Visible(control->Page(2)));
    EXPECT_FALSE(Visible(two));
    RECT placed{};
    GetWindowRect(control->Page(2)->WindowHandle(), &placed);
    // A RECT is passed as two points, turning screen coordinates into the tab control's client
    // coordinates, where 0 is its top edge.
    MapWindowPoints(nullptr, control->WindowHandle(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_GT(placed.top, 0) << "pages lie below the tabs";

    // The field is changed behind the control's back; the Refresh that follows is what makes the
    // control read it.
    forms.Set("choice", MakeInt(0));
    form.Refresh(nullptr, true);
    EXPECT_EQ(0, control->CurrentPage());
    // The highlighted tab has to move as well, not just the control's own page index.
    EXPECT_EQ(0, SendMessageA(control->WindowHandle(), TCM_GETCURSEL, 0, 0));
    EXPECT_TRUE(Visible(two));
    EXPECT_EQ(two->WindowHandle(), control->Page(0)->WindowHandle()) << "a page is made only once";
    EXPECT_FALSE(Visible(control->Page(2)));
}

// The sub-window has no tabs: its pages fill it and follow the selection feature alone.
TEST(FormsContainer, ASubWindowShowsTheSelectedPageAtItsOrigin) {
    EmbeddedForms forms;
    zvtest::Widget sub = forms.Add(zvkind::SubWindow, "sub", {10, 10, 260, 180});
    EmbeddedForms::FollowChoice(sub);
    EmbeddedForms::AddEntry(sub, 2);
    EmbeddedForms::AddEntry(sub, 3);
    forms.Save();
    // Set before Show, so the very first read of the form already selects the second page.
    forms.Set("choice", MakeInt(1));
    WidgetTestForm& form = forms.Show();
    auto* control = dynamic_cast<CZVRT_FormsContainerControl*>(form.Child(0));
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(1, control->CurrentPage()) << "the selection was read with the form";
    CZVRT_WidgetsPanel* three = control->Page(1);
    ASSERT_TRUE(Visible(three));
    RECT placed{};
    GetWindowRect(three->WindowHandle(), &placed);
    // The client origin is converted to screen coordinates to compare with GetWindowRect; equality
    // means no strip or margin is kept above or beside the page.
    POINT origin{0, 0};
    ClientToScreen(control->WindowHandle(), &origin);
    EXPECT_EQ(origin.x, placed.left);
    EXPECT_EQ(origin.y, placed.top);
    // IsShown stays true for a page that was shown once and then hidden, so it differs from
    // Visible, which is false here.
    EXPECT_TRUE(control->Page(0)->IsShown()) << "the first page was shown when the sub-window was made";
    EXPECT_FALSE(Visible(control->Page(0)));
}
