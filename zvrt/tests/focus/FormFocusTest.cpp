#include "CustomerModel.h"

using namespace zvhost;

// What the user typed reaches the object when the focus leaves the edit, here when Enter clicks
// the default button, before the form is accepted.
TEST(FormFocus, AValueTypedIntoAnEditIsWrittenWhenTheFocusLeavesIt) {
    Customer customer(HostKind::Java);
    customer.host.DefineClass("CUSTOMER").AddField("name", "Ljava/lang/String;");
    customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(customer.Field("name", "Ljava/lang/String;"));
    customer.Save();
    std::string written = "?";
    std::string shown;
    bool focused = false;
    customer.script = [&] {
        HWND edit = Customer::Control(3);
        ::SetFocus(edit);
        for (const char* c = "Ada"; *c; ++c)
            SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
        focused = GetFocus() == edit;
        char text[16] = "";
        GetWindowTextA(edit, text, sizeof text);
        shown = text;
        jvalue before = customer.host.FieldValue(customer.object, "name");
        written = before.l ? customer.host.Text(before.l) : "";
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(1, customer.Display());
    EXPECT_TRUE(focused);
    EXPECT_EQ("Ada", shown);
    EXPECT_EQ("", written) << "nothing is written while the edit holds the focus";
    jvalue name = customer.host.FieldValue(customer.object, "name");
    ASSERT_NE(nullptr, name.l);
    EXPECT_EQ("Ada", customer.host.Text(name.l));
}
