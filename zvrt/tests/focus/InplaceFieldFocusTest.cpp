#include "CZVRT_InplaceField.h"
#include "CZVRT_ListViewControl.h"

#include "CustomerModel.h"
#include "ListViewColumns.h"
#include "UserInput.h"

using namespace zvhost;

namespace {

// A customer whose form lists the customer's orders, whose amounts are 5 and 7, with the amount
// as the list view's one column.
struct CustomerOrders : Customer {
    enum { kOk = 1, kOrders = 3 };

    CustomerOrders() : Customer(HostKind::Java) {
        host.DefineClass("ORDER").AddField("amount", "I");
        host.DefineClass("CUSTOMER").AddField("orders", "[LORDER;");
        std::vector<jvalue> elements;
        for (int amount : {5, 7}) {
            orders.push_back(host.NewObject("ORDER"));
            host.SetFieldValue(orders.back(), "amount", MakeInt(amount));
            elements.push_back(MakeRef(orders.back()));
        }
        host.SetFieldValue(object, "orders", MakeRef(host.NewArray("LORDER;", elements)));
        zvtest::Widget list =
            Add(zvkind::ListView, "", {10, 130, 200, 100}).Bind(Field("orders", "[LORDER;"));
        AddColumn(list, {{zvtest::Attribute("ORDER", "amount", "I")}, "INTEGER", {}});
    }

    static CZVRT_ListViewControl* View() {
        CZVRT_Form* form = CZVRT_Form::TopForm();
        return form ? dynamic_cast<CZVRT_ListViewControl*>(form->Child(kOrders)) : nullptr;
    }

    int Amount(int row) const { return host.FieldValue(orders[row], "amount").i; }

    std::vector<jobject> orders;
};

} // namespace

// Enter and Escape typed into a cell's editor end that cell's edit, which writes as every close of
// the editor does, and go no further: the form stays open until OK is clicked.
TEST(InplaceFieldFocus, EnterAndEscapeEndTheCellsEditAndLeaveTheFormOpen) {
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
        CustomerOrders customer;
        customer.Save();
        bool editing = false;
        bool open = false;
        CZVRT_InplaceField* editorAfter = nullptr;
        bool listFocused = false;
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
                                  zvinput::Press(GetFocus(), key);
                              },
                              [&] {
                                  open = IsWindow(Customer::FormWindow()) != 0;
                                  editorAfter = CustomerOrders::View()->Editor();
                                  listFocused = GetFocus() == CustomerOrders::View()->WindowHandle();
                                  written = customer.Amount(0);
                                  zvinput::Click(Customer::Control(CustomerOrders::kOk));
                              }});
        customer.script = [&] { steps.Start(); };
        EXPECT_EQ(1, customer.Display());
        EXPECT_EQ(steps.Count(), steps.Ran()) << "the form closed on the key";
        EXPECT_TRUE(editing);
        EXPECT_TRUE(open);
        EXPECT_EQ(nullptr, editorAfter);
        EXPECT_TRUE(listFocused) << "the focus is back in the list view";
        EXPECT_EQ(42, written);
        EXPECT_EQ(42, customer.Amount(0));
        EXPECT_EQ(7, customer.Amount(1));
        EXPECT_TRUE(customer.Get("data_was_accepted"));
    }
}
