// Tab pages that are embedded forms, as the user meets them: the focus a click on a tab gives, the
// keys typed after it, and the values written on a page and on the form around it, and the forms
// of other objects that pages and panels find.
#include "EntryPagesModel.h"
#include "MessageBoxHook.h"
#include "TabbedCustomerModel.h"
#include "UserInput.h"

#include <gmock/gmock.h>

using namespace zvhost;

namespace {

// The typed keys go where the focus is at the time, as a person's do.
void TypeAtFocus(const char* text) {
    zvinput::Type(GetFocus(), text);
}

void ClickTab(int index) {
    POINT point = TabbedCustomer::TabPoint(index);
    zvinput::Click(TabbedCustomer::Tabs()->WindowHandle(), MAKELPARAM(point.x, point.y));
}

} // namespace

// A click on a tab gives the focus to the page's first widget that takes it: the street after the
// label "S&treet:", the note after a label and a disabled edit. The letters typed then land there;
// "N" is no mnemonic of the form's "&Name:".
TEST(TabPageFocus, AClickOnATabFocusesThePagesFirstWidgetThatTakesKeys) {
    struct Case {
        int tab;
        int focused; // index on the page
        const char* field;
    };
    const Case cases[] = {{0, TabbedCustomer::kStreet, "street"}, {1, TabbedCustomer::kNote, "note"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TabbedCustomer customer;
        customer.Save();
        HWND focus = nullptr, expected = nullptr;
        std::string typed;
        zvinput::Steps steps({[&] {
                                  if (c.tab == 0)
                                      ClickTab(1);
                              },
                              [&] { ClickTab(c.tab); },
                              [&] {
                                  focus = GetFocus();
                                  expected = TabbedCustomer::PageControl(c.tab, c.focused);
                                  TypeAtFocus("Qq New");
                              },
                              [&] {
                                  typed = TextOf(expected);
                                  zvinput::Press(GetFocus(), VK_TAB);
                              },
                              [&] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(1, customer.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        ASSERT_NE(nullptr, expected);
        EXPECT_EQ(expected, focus);
        EXPECT_EQ("Qq New", typed);
        EXPECT_EQ("Qq New", customer.Text(c.field));
        EXPECT_EQ("Ann", customer.Text("name")) << "no letter went to the form's Name";
    }
}

// Whichever form writes count or flag, the form around the page and the page show the new value.
TEST(TabPageFocus, AValueWrittenOnAPageOrBesideItIsShownOnBoth) {
    struct Case {
        const char* name;
        bool onPage; // the user writes on the page, else on the form around it
        bool check;  // the flag's check box, else the count's edit
    };
    const Case cases[] = {{"count on the page", true, false},
                          {"count on the form", false, false},
                          {"flag on the page", true, true},
                          {"flag on the form", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabbedCustomer customer;
        customer.Save();
        HWND mine = nullptr, other = nullptr;
        std::string shown;
        LRESULT checked = -1;
        zvinput::Steps steps({[&] {
                                  HWND page = TabbedCustomer::PageControl(
                                      0, c.check ? TabbedCustomer::kPageFlag : TabbedCustomer::kPageCount);
                                  HWND outer = Customer::Control(c.check ? TabbedCustomer::kFlag
                                                                         : TabbedCustomer::kCount);
                                  mine = c.onPage ? page : outer;
                                  other = c.onPage ? outer : page;
                                  zvinput::Click(mine);
                              },
                              [&] {
                                  if (!c.check) {
                                      SendMessageA(mine, EM_SETSEL, 0, -1);
                                      zvinput::Type(mine, "6");
                                      zvinput::Press(mine, VK_TAB);
                                  }
                              },
                              [&] {
                                  shown = TextOf(other);
                                  checked = SendMessageA(other, BM_GETCHECK, 0, 0);
                                  PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
                              }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(1, customer.Display());
        EXPECT_EQ(steps.Count(), steps.Ran());
        if (c.check) {
            EXPECT_TRUE(customer.Get("flag"));
            EXPECT_EQ(BST_CHECKED, checked);
        } else {
            EXPECT_EQ(6, customer.host.FieldValue(customer.object, "count").i);
            EXPECT_EQ("6", shown);
        }
    }
}

namespace {

// The count edit that has the focus takes the text typed in place of its own.
void RetypeAtFocus(const char* text) {
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    TypeAtFocus(text);
}

bool VisibleFocus() {
    return GetFocus() && IsWindowVisible(GetFocus());
}

} // namespace

// A form shown inside the customer's form for an entry is the one the resource file has for the
// entry's class, however the link to the entry names its type; what is typed there goes to that
// entry.
TEST(TabPageFocus, AnEmbeddedFormOfAnotherObjectIsFoundByItsClassAndWritesThatObject) {
    struct Case {
        const char* name;
        EntryNaming naming;
    };
    const Case cases[] = {{"a class of no package", {"ENTRY", "ENTRY", false}},
                          {"a class in a package", {"shop/model/Entry", "shop/model/Entry", false}},
                          {"a function's result", {"ENTRY", "ENTRY", true}},
                          {"a file that names the type as the program does", {"ENTRY", "LENTRY;", false}}};
    for (bool panel : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(panel ? "panel, " : "tab page, ") + c.name);
            EntryPages customer(panel, c.naming);
            customer.Save();
            zvtest::MessageBoxHook hook;
            for (int i = 0; i < 3; ++i)
                hook.Answer(IDNO);
            std::string shown;
            zvinput::Steps steps({[&] {
                                      shown = TextOf(EntryPages::CountEdit());
                                      zvinput::Click(EntryPages::CountEdit());
                                  },
                                  [&] {
                                      RetypeAtFocus("4");
                                      zvinput::Press(GetFocus(), VK_TAB);
                                  },
                                  [&] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); }});
            customer.script = [&] { steps.Start(); };
            EXPECT_EQ(1, customer.Display());
            EXPECT_EQ(steps.Count(), steps.Ran());
            EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
            EXPECT_EQ("1", shown);
            EXPECT_EQ(4, customer.Count("first"));
            EXPECT_EQ(2, customer.Count("second"));
        }
}

// A count its range refuses on the first entry's page keeps that page when the user clicks the
// second tab: the box says why, and the focus is back in the count the user sees. Once the count is
// mended, the second tab shows the second entry's count, and what is typed there goes to the second
// entry; the first keeps the mended count.
TEST(TabPageFocus, AValueItsFieldRefusesKeepsThePageAndKeysGoOnlyToFieldsTheUserSees) {
    EntryPages customer;
    customer.Save();
    zvtest::MessageBoxHook hook;
    int pageUnderTheBox = -1;
    bool firstShownUnderTheBox = false;
    hook.WatchEachBox([&] {
        pageUnderTheBox = EntryPages::ShownTab();
        firstShownUnderTheBox = IsWindowVisible(EntryPages::CountEdit(0)) != 0;
    });
    auto clickSecondTab = [] { zvinput::Click(EntryPages::Tabs()->WindowHandle(), EntryPages::TabPoint(1)); };
    HWND first = nullptr, second = nullptr, afterRefusal = nullptr, afterTurn = nullptr;
    bool seenAfterRefusal = false, seenAfterTurn = false;
    // The box comes from a report posted behind the click, and its answer is posted behind the
    // steps posted before it: the empty steps let both go by.
    zvinput::Steps steps({[&] {
                              first = EntryPages::CountEdit(0);
                              zvinput::Click(first);
                          },
                          [&] { RetypeAtFocus("7"); }, clickSecondTab, [] {}, [] {}, [] {},
                          [&] {
                              afterRefusal = GetFocus();
                              seenAfterRefusal = VisibleFocus();
                              RetypeAtFocus("3");
                          },
                          clickSecondTab,
                          [&] {
                              second = EntryPages::CountEdit(1);
                              afterTurn = GetFocus();
                              seenAfterTurn = VisibleFocus();
                              RetypeAtFocus("4");
                              zvinput::Press(GetFocus(), VK_TAB);
                          },
                          [&] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); },
                          // Runs only when OK did not close the form, which then ends anyway.
                          [&] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0); }});
    customer.script = [&] { steps.Start(); };
    EXPECT_EQ(1, customer.Display()) << "OK closed the form";
    EXPECT_EQ(steps.Count() - 1, steps.Ran());
    EXPECT_EQ(std::vector<std::string>{"Integer value is out of range"}, hook.Texts());
    EXPECT_EQ(0, pageUnderTheBox) << "the tab stays";
    EXPECT_TRUE(firstShownUnderTheBox);
    EXPECT_TRUE(seenAfterRefusal);
    EXPECT_EQ(first, afterRefusal);
    EXPECT_TRUE(seenAfterTurn);
    EXPECT_EQ(second, afterTurn);
    EXPECT_EQ(3, customer.Count("first"));
    EXPECT_EQ(4, customer.Count("second"));
}

// The program turns the page while the box of a refused count is up: the page the count is on
// stays, and the focus goes back to the count the user sees.
TEST(TabPageFocus, TheProgramsTurnOfThePageWaitsForTheRefusedField) {
    EntryPages customer;
    customer.Save();
    zvtest::MessageBoxHook hook;
    int pageUnderTheBox = -1;
    hook.WatchEachBox([&] {
        customer.host.SetFieldValue(customer.object, "page", zvhost::MakeInt(1));
        zvrt_update_widget(customer.object, 1);
        pageUnderTheBox = EntryPages::ShownTab();
    });
    HWND first = nullptr, afterRefusal = nullptr;
    bool seenAfterRefusal = false;
    zvinput::Steps steps({[&] {
                              first = EntryPages::CountEdit(0);
                              zvinput::Click(first);
                          },
                          [&] {
                              RetypeAtFocus("7");
                              zvinput::Press(GetFocus(), VK_TAB);
                          },
                          [] {}, [] {}, [] {},
                          [&] {
                              afterRefusal = GetFocus();
                              seenAfterRefusal = VisibleFocus();
                              PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
                          }});
    customer.script = [&] { steps.Start(); };
    EXPECT_EQ(0, customer.Display());
    EXPECT_EQ(steps.Count(), steps.Ran());
    EXPECT_EQ(std::vector<std::string>{"Integer value is out of range"}, hook.Texts());
    EXPECT_EQ(0, pageUnderTheBox);
    EXPECT_EQ(first, afterRefusal);
    EXPECT_TRUE(seenAfterRefusal);
    EXPECT_EQ(1, customer.Count("first"));
}
