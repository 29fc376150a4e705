// Tab pages that are embedded forms, as the user meets them: the focus a click on a tab gives, the
// keys typed after it, and the values written on a page and on the form around it.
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
