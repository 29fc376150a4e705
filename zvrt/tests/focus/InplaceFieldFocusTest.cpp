#include "CZVRT_InplaceField.h"
#include "CZVRT_ListViewControl.h"

#include "CustomerModel.h"
#include "EmbeddedFormsModel.h"
#include "GridLayout.h"
#include "ListViewColumns.h"
#include "UserInput.h"

using namespace zvhost;

namespace {

// Where a form puts its list view of the customer's orders: on the form itself, or on form 2 of
// the customer's class shown in a grid's cell, on a tab page or in a widgets panel.
enum class Place { Form, GridCell, TabPage, Panel };

// A customer whose form lists the customer's orders, whose amounts are 5 and 7, with the amount
// as the list view's one column.
struct CustomerOrders : Customer {
    enum { kOk = 1, kCancel = 2, kOrders = 3 };

    explicit CustomerOrders(Place place = Place::Form) : Customer(HostKind::Java) {
        host.DefineClass("ORDER").AddField("amount", "I");
        host.DefineClass("CUSTOMER").AddField("orders", "[LORDER;");
        std::vector<jvalue> elements;
        for (int amount : {5, 7}) {
            orders.push_back(host.NewObject("ORDER"));
            host.SetFieldValue(orders.back(), "amount", MakeInt(amount));
            elements.push_back(MakeRef(orders.back()));
        }
        host.SetFieldValue(object, "orders", MakeRef(host.NewArray("LORDER;", elements)));
        if (place == Place::Form) {
            AddList(form, {10, 130, 200, 100});
            return;
        }
        form.SetInt({zvid::Size, zvid::Width}, 460).SetInt({zvid::Size, zvid::Height}, 260);
        AddList(fixture.AddForm("CUSTOMER", 2, "Orders", {0, 0, 220, 120}), {5, 5, 200, 100});
        const itemlayout::Rect where{200, 10, 240, 150};
        switch (place) {
        case Place::GridCell: {
            zvtest::Widget grid = Add(zvkind::SplittedArea, "grid", where);
            gridlayout::SetPanes(grid, {{10, 230}}, {{10, 140}});
            gridlayout::AddCell(grid, 0, 0, 2);
            break;
        }
        case Place::TabPage:
            EmbeddedForms::AddEntry(Add(zvkind::Tabs, "tabs", where), 2);
            break;
        default:
            itemlayout::AddInt(Add(zvkind::WidgetsPanel, "panel", where).Item(), zvid::FormGroup, 2);
            break;
        }
    }

    void AddList(zvtest::Widget holder, itemlayout::Rect rect) {
        zvtest::Widget list = holder.Add(zvkind::ListView, rect, "").Bind(Field("orders", "[LORDER;"));
        AddColumn(list, {{zvtest::Attribute("ORDER", "amount", "I")}, "INTEGER", {}});
    }

    static CZVRT_ListViewControl* View() {
        CZVRT_Form* form = CZVRT_Form::TopForm();
        return form ? dynamic_cast<CZVRT_ListViewControl*>(form->Child(kOrders)) : nullptr;
    }
    // The list view's window, wherever it stands in the form's windows.
    static HWND ViewWindow() {
        HWND found = nullptr;
        EnumChildWindows(
            Customer::FormWindow(),
            [](HWND window, LPARAM result) {
                char name[32] = "";
                GetClassNameA(window, name, sizeof name);
                if (lstrcmpiA(name, WC_LISTVIEWA) != 0)
                    return TRUE;
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    int Amount(int row) const { return host.FieldValue(orders[row], "amount").i; }

    std::vector<jobject> orders;
};

} // namespace

// A cancel writes no open cell, wherever the cell's list view stands: the program's cancel, a
// click on Cancel and the close box leave the amount the user typed into the first order's cell
// out of the object.
TEST(InplaceFieldFocus, ACancelWritesNoOpenCellWhereverItsListViewStands) {
    const std::pair<Place, const char*> places[] = {{Place::Form, "on the form"},
                                                    {Place::GridCell, "in a grid's cell"},
                                                    {Place::TabPage, "on a tab page"},
                                                    {Place::Panel, "in a widgets panel"}};
    struct Cancel {
        const char* how;
        void (*give)(CustomerOrders&);
    };
    const Cancel cancels[] = {
        {"the program's cancel", [](CustomerOrders& c) { zvrt_close_form(c.object, 0); }},
        {"a click on Cancel",
         [](CustomerOrders&) { zvinput::Click(Customer::Control(CustomerOrders::kCancel)); }},
        {"the close box",
         [](CustomerOrders&) { PostMessageA(Customer::FormWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (auto [place, where] : places)
        for (const Cancel& cancel : cancels) {
            SCOPED_TRACE(std::string(where) + ", " + cancel.how);
            CustomerOrders customer(place);
            customer.Save();
            std::string typed;
            bool stayed = false;
            zvinput::Steps steps({[&] {
                                      POINT cell = CellPoint(CustomerOrders::ViewWindow(), 0, 0);
                                      zvinput::DoubleClick(CustomerOrders::ViewWindow(),
                                                           MAKELPARAM(cell.x, cell.y));
                                  },
                                  [&] { zvinput::Type(GetFocus(), "99"); },
                                  [&] {
                                      char text[16] = "";
                                      GetWindowTextA(GetFocus(), text, sizeof text);
                                      typed = text;
                                      cancel.give(customer);
                                  },
                                  [] {}, // the close box's cancel is posted behind its message
                                  [&] {
                                      stayed = true;
                                      DestroyWindow(Customer::FormWindow());
                                  }});
            customer.script = [&] { steps.Start(); };
            EXPECT_EQ(0, customer.Display());
            EXPECT_FALSE(stayed) << "the cancel closed the form";
            EXPECT_EQ("99", typed) << "typed into the cell's editor";
            EXPECT_EQ(5, customer.Amount(0));
            EXPECT_EQ(7, customer.Amount(1));
            EXPECT_FALSE(customer.Get("data_was_accepted"));
        }
}

// Enter and leaving the cell end the cell's edit with its write; Escape abandons it, and so does
// the form's cancel, which writes no cell as it writes no field. Only the cancel closes the form;
// the keys go no further than the editor.
TEST(InplaceFieldFocus, EnterAndLeavingTheCellWriteItEscapeAndTheFormsCancelDoNot) {
    struct End {
        const char* how;
        void (*give)(HWND editor);
        bool written;
        bool cancels;
    };
    const End ends[] = {
        {"Enter", [](HWND editor) { zvinput::Press(editor, VK_RETURN); }, true, false},
        {"a click on VIP", [](HWND) { zvinput::Click(Customer::Control(0)); }, true, false},
        {"Escape", [](HWND editor) { zvinput::Press(editor, VK_ESCAPE); }, false, false},
        {"a click on Cancel", [](HWND) { zvinput::Click(Customer::Control(CustomerOrders::kCancel)); }, false,
         true},
        {"the close box", [](HWND) { PostMessageA(Customer::FormWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); },
         false, true},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.how);
        CustomerOrders customer;
        customer.Save();
        bool editing = false;
        bool open = false;
        CZVRT_InplaceField* editorAfter = nullptr;
        int written = 0;
        zvinput::Steps steps({[&] {
                                  HWND view = CustomerOrders::View()->WindowHandle();
                                  POINT cell = CellPoint(view, 0, 0);
                                  zvinput::DoubleClick(view, MAKELPARAM(cell.x, cell.y));
                              },
                              [&] {
                                  CZVRT_InplaceField* editor = CustomerOrders::View()->Editor();
                                  editing = editor && GetFocus() == editor->WindowHandle();
                                  zvinput::Type(GetFocus(), "42");
                                  end.give(GetFocus());
                              },
                              [&] {
                                  open = IsWindow(Customer::FormWindow()) != 0;
                                  editorAfter = CustomerOrders::View()->Editor();
                                  written = customer.Amount(0);
                                  zvinput::Click(Customer::Control(CustomerOrders::kOk));
                              }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(end.cancels ? 0 : 1, customer.Display());
        EXPECT_TRUE(editing);
        if (!end.cancels) {
            EXPECT_EQ(steps.Count(), steps.Ran()) << "the form closed on the key";
            EXPECT_TRUE(open);
            EXPECT_EQ(nullptr, editorAfter);
            EXPECT_EQ(end.written ? 42 : 5, written);
        }
        EXPECT_EQ(end.written ? 42 : 5, customer.Amount(0));
        EXPECT_EQ(7, customer.Amount(1));
        EXPECT_EQ(!end.cancels, customer.Get("data_was_accepted"));
    }
}

// The program puts a new order into the list, or takes one out, and refreshes the form while the
// user is typing into the second order's cell: the cell is written (or refused) into that order
// first, as when the focus leaves it, and closes, so that no key the user gives next lands in the
// row that has moved under it; the other orders keep what they held.
TEST(InplaceFieldFocus, AProgramsRefreshWritesTheOpenCellIntoItsOwnRowFirstAndClosesIt) {
    struct Case {
        const char* change;
        int at;       // where the new order goes, or -1
        bool removed; // the first order taken out
        const char* typed;
        int written;
    };
    const Case cases[] = {{"a new order at the front", 0, false, "42", 42},
                          {"a new order in the middle", 1, false, "42", 42},
                          {"a new order at the end", 2, false, "42", 42},
                          {"the first order taken out", -1, true, "42", 42},
                          {"a new order at the front, a number too large", 0, false, "99999999999", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CustomerOrders customer;
        customer.Save();
        jobject added = customer.host.NewObject("ORDER");
        customer.host.SetFieldValue(added, "amount", MakeInt(1));
        int atTheRefresh = 0;
        CZVRT_InplaceField* editorAfter = nullptr;
        HWND view = nullptr, focusAfter = nullptr;
        zvinput::Steps steps({[&] {
                                  view = CustomerOrders::View()->WindowHandle();
                                  POINT cell = CellPoint(view, 1, 0);
                                  zvinput::DoubleClick(view, MAKELPARAM(cell.x, cell.y));
                              },
                              [&] { zvinput::Type(GetFocus(), c.typed); },
                              [&] {
                                  std::vector<jvalue> rows;
                                  for (jobject order : customer.orders)
                                      rows.push_back(MakeRef(order));
                                  if (c.removed)
                                      rows.erase(rows.begin());
                                  else
                                      rows.insert(rows.begin() + c.at, MakeRef(added));
                                  customer.host.SetFieldValue(
                                      customer.object, "orders",
                                      MakeRef(customer.host.NewArray("LORDER;", rows)));
                                  zvrt_update_widget(customer.object, 1);
                                  atTheRefresh = customer.Amount(1);
                                  editorAfter = CustomerOrders::View()->Editor();
                                  focusAfter = GetFocus();
                                  zvinput::Press(GetFocus(), VK_RETURN);
                              },
                              [&] { zvinput::Click(Customer::Control(CustomerOrders::kOk)); }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(1, customer.Display()) << "Enter, at the list, or the click on OK accepts";
        EXPECT_EQ(c.written, atTheRefresh) << "written before the refill";
        EXPECT_EQ(nullptr, editorAfter);
        EXPECT_EQ(view, focusAfter);
        EXPECT_EQ(5, customer.Amount(0));
        EXPECT_EQ(c.written, customer.Amount(1));
        EXPECT_EQ(1, customer.host.FieldValue(added, "amount").i);
    }
}
