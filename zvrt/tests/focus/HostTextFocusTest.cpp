/*
 * Runs forms bound to the objects of a fake program and checks a text in both directions: what the
 * windows show, and what the program's fields hold once the form is accepted. Each test defines
 * classes and values in the customer's host, adds controls, saves the form, sets a script and
 * calls Display(), which returns 1 after the script's IDOK. Controls are found by number, the
 * first one added being 3, so the order of the Add calls must match the numbers in the scripts and
 * read tables. The narrow readers serve texts of the code page, the wide ones texts of several
 * scripts.
 */
#include "CodePageText.h"
#include "CustomerModel.h"
#include "ListViewColumns.h"
#include "UserInput.h"

#include <commctrl.h>

using namespace zvhost;
using zvtest::Literal;

namespace {

// The body reads the field anew at each call, from the object it is called on. Only the pointer to
// the field's name is captured, so the name must outlive the class definition, as a string literal
// does.
zvhost::MethodBody Answer(const char* field) {
    return [field](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, field); };
}

// CUSTOMER with a name, a list of interests, a tree of departments and a greeting that greet(text)
// stores; an Eiffel program's arrays carry their first index. NODE: its caption and at most one child.
void DefineTexts(Customer& customer) {
    // The count and the item both come from the one child field: a node with a child counts 1, a
    // node without counts 0. The item method ignores its index, which is enough as long as no node
    // has a second child.
    customer.host.DefineClass("NODE")
        .AddField("caption", "Ljava/lang/String;")
        .AddField("child", "Ljava/lang/Object;")
        .AddAgreedMethod("zv_count", "()I",
                         [](FakeHost& h, jobject self, const jvalue*) {
                             return MakeInt(h.FieldValue(self, "child").l ? 1 : 0);
                         })
        .AddAgreedMethod("zv_item", "(I)Ljava/lang/Object;", Answer("child"))
        .AddAgreedMethod("text", "()Ljava/lang/String;", Answer("caption"))
        .AddAgreedMethod("bitmap_handle", "()J",
                         [](FakeHost&, jobject, const jvalue*) { return MakeLong(0); })
        .AddAgreedMethod("bitmap_selected_handle", "()J",
                         [](FakeHost&, jobject, const jvalue*) { return MakeLong(0); });
    customer.host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("interests", "[Ljava/lang/String;")
        .AddField("departments", "Ljava/lang/Object;")
        .AddField("greeting", "Ljava/lang/String;")
        .AddMethod("greet", "(Ljava/lang/String;)V", [](FakeHost& h, jobject self, const jvalue* args) {
            // The reference is stored just as the form passed it, so a later read of greeting
            // shows the text that reached the call.
            h.SetFieldValue(self, "greeting", MakeRef(args[0].l));
            return ZeroCell();
        });
    // HoldEverywhere sets this field on the interests array, so the array's class has to be given
    // it first.
    customer.host.DefineClass("[Ljava/lang/String;").AddField("lower", "I");
}

// A null reference reads as <Void>, which keeps a field that was never set apart from one that
// holds an empty text.
std::string TextField(Customer& customer, const char* field) {
    jvalue text = customer.host.FieldValue(customer.object, field);
    return text.l ? customer.host.Text(text.l) : "<Void>";
}

// The buffer takes 63 bytes and the terminator; a longer text would come back cut and fail the
// comparison.
std::string WindowText(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// LB_GETTEXT takes no buffer size, so the length is asked for first. The cast keeps the comparison
// signed: for an empty list LB_ERR, which is -1, passes the check, LB_GETTEXT then fails as well,
// and the result stays empty.
std::string FirstLine(HWND list) {
    char text[64] = "";
    if (SendMessageA(list, LB_GETTEXTLEN, 0, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

// TVGN_ROOT gives the first top-level item. A tree without items gives a null handle, and the
// result is then the empty text.
std::string FirstNode(HWND tree) {
    char text[64] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (item.hItem)
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

// The text as each kind of program keeps it: a Java machine its characters, an Eiffel program the
// bytes of the code page.
std::string AsKept(HostKind kind, const std::string& codePage) {
    // For Java the second argument plays no part: the UTF-8 constant is the same text in the form
    // that the fake host takes and gives back.
    return kind == HostKind::Java ? kForeignTextUtf8 : codePage;
}

// The customer's name, its one interest and the caption of its one department are the string; an
// Eiffel program's array starts at 1.
void HoldEverywhere(Customer& customer, jstring name) {
    // One string object is shared by all three places, so every window bound to them has to show
    // the same text.
    customer.host.SetFieldValue(customer.object, "name", MakeRef(name));
    jobject interests = customer.host.NewArray("Ljava/lang/String;", {MakeRef(name)});
    customer.host.SetFieldValue(interests, "lower", MakeInt(1));
    customer.host.SetFieldValue(customer.object, "interests", MakeRef(interests));
    // The root gets no caption, so a tree that shows the expected text must have taken it from the
    // child.
    jobject root = customer.host.NewObject("NODE");
    jobject department = customer.host.NewObject("NODE");
    customer.host.SetFieldValue(root, "child", MakeRef(department));
    customer.host.SetFieldValue(department, "caption", MakeRef(name));
    customer.host.SetFieldValue(customer.object, "departments", MakeRef(root));
}

// Shows the form, reads what each window shows from the form's loop and accepts the form.
template <typename Seen, std::size_t N> auto ReadWhileShown(Customer& customer, const Seen (&seen)[N]) {
    // The element type follows from what read() returns, so the same function collects narrow or
    // wide texts. The call inside decltype is never run.
    std::vector<decltype(seen[0].read())> shown;
    customer.script = [&] {
        for (const Seen& s : seen)
            shown.push_back(s.read());
        // Posted rather than sent, so the form handles it only after the script has returned, with
        // all windows read.
        PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
    };
    // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that returns a
    // value. Callers check the size of the result before they index into it.
    EXPECT_EQ(1, customer.Display());
    return shown;
}

} // namespace

// What the user types into an edit, and a text literal of an action that a click runs, reach the
// program as its own text.
TEST(HostTextFocus, TypedTextAndTheLiteralsOfActionsReachTheProgramAsItsOwnText) {
    const std::string typed = InCodePage(kForeignText);
    if (typed.empty())
        GTEST_SKIP() << "the system's code page cannot hold the text";
    for (HostKind kind : {HostKind::Java, HostKind::Eiffel}) {
        SCOPED_TRACE(KindName(kind));
        Customer customer(kind);
        DefineTexts(customer);
        customer.Add(zvkind::EditStr, "", {140, 10, 140, 22})
            .Bind(customer.Field("name", "Ljava/lang/String;"));
        customer.Add(zvkind::Button, "Greet", {190, 100, 80, 24})
            .Bound()
            .Call({zvtest::Procedure("CUSTOMER", "greet", "(Ljava/lang/String;)V",
                                     {{"text", "STRING", Literal{zvid::StringTag, typed}}})});
        customer.Save();
        std::string shown;
        customer.script = [&] {
            HWND edit = Customer::Control(3);
            ::SetFocus(edit);
            // One WM_CHAR goes out for each byte. Without the cast a byte above 0x7F would be
            // sign-extended where char is signed: 0xE9 would arrive as 0xFFFFFFE9. Sending, not
            // posting, means the edit has taken every byte before its text is read below.
            for (char c : typed)
                SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
            shown = WindowText(edit);
            // Both messages are posted to the same thread's queue and are taken in this order, so
            // the click's action comes before the form is accepted.
            PostMessageA(Customer::Control(4), BM_CLICK, 0, 0);
            PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0);
        };
        EXPECT_EQ(1, customer.Display());
        EXPECT_EQ(typed, shown);
        EXPECT_EQ(AsKept(kind, typed), TextField(customer, "name"));
        EXPECT_EQ(AsKept(kind, typed), TextField(customer, "greeting"));
    }
}

// The program's texts are shown in the form's windows in the code page, and a literal of the form
// as it stands in the resources.
TEST(HostTextFocus, TheProgramsTextsAreShownInTheCodePage) {
    const std::string codePage = InCodePage(kForeignText);
    if (codePage.empty())
        GTEST_SKIP() << "the system's code page cannot hold the text";
    struct Seen {
        const char* what;
        std::string (*read)();
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers. Their
    // control numbers 3 to 7 follow the Add calls below, so a control added in between shifts the
    // later ones.
    const Seen seen[] = {
        {"the form's bound caption", [] { return WindowText(Customer::FormWindow()); }},
        {"a bound label title", [] { return WindowText(Customer::Control(3)); }},
        {"a literal label title", [] { return WindowText(Customer::Control(4)); }},
        {"an edit's value", [] { return WindowText(Customer::Control(5)); }},
        {"a list item", [] { return FirstLine(Customer::Control(6)); }},
        {"a tree node", [] { return FirstNode(Customer::Control(7)); }},
    };
    for (HostKind kind : {HostKind::Java, HostKind::Eiffel}) {
        SCOPED_TRACE(KindName(kind));
        Customer customer(kind);
        DefineTexts(customer);
        // The string is built in the form each kind of program keeps, yet both kinds are held to
        // the same code page bytes on screen; for Java that takes a conversion from UTF-8.
        HoldEverywhere(customer, customer.host.NewString(AsKept(kind, codePage)));
        zvtest::Chain bound = customer.Field("name", "Ljava/lang/String;");
        customer.form.BindProperty(zvid::binding::Title, bound);
        customer.Add(zvkind::Label, "", {10, 40, 120, 20}).BindProperty(zvid::binding::Title, bound);
        customer.Add(zvkind::Label, codePage.c_str(), {10, 64, 120, 20});
        customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(bound);
        customer.Add(zvkind::Listbox, "", {140, 40, 140, 50})
            .Bind(customer.Field("interests", "[Ljava/lang/String;"));
        customer.Add(zvkind::TreeView, "", {10, 90, 120, 60})
            .Bind(customer.Field("departments", "Ljava/lang/Object;"));
        customer.Save();
        std::vector<std::string> shown = ReadWhileShown(customer, seen);
        ASSERT_EQ(std::size(seen), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(codePage, shown[i]) << seen[i].what;
        EXPECT_EQ(AsKept(kind, codePage), TextField(customer, "name"))
            << "accepting wrote the text back unchanged";
    }
}

namespace {

// Reads up to 63 UTF-16 units; the size passed counts characters, not bytes.
std::wstring WideText(HWND window) {
    wchar_t text[64] = L"";
    GetWindowTextW(window, text, 64);
    return text;
}

// List boxes and combo boxes have their own message numbers, so the caller passes a matching pair.
// The error value of either length message is negative and passes the check; the text message then
// fails too and leaves the result empty.
std::wstring WideItem(HWND window, UINT lengthMessage, UINT textMessage) {
    wchar_t text[64] = L"";
    if (SendMessageW(window, lengthMessage, 0, 0) < 64)
        SendMessageW(window, textMessage, 0, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring WideNode(HWND tree) {
    wchar_t text[64] = L"";
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    item.pszText = text;
    item.cchTextMax = 64;
    if (item.hItem)
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

// The row goes in the message's first parameter and the column in iSubItem, so this is the cell at
// row 0, column 0.
std::wstring WideCell(HWND list) {
    wchar_t text[64] = L"";
    LVITEMW item = {};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

// CUSTOMER's orders: one, with the note, which the form lists by its note; an Eiffel program's array
// carries its first index.
void DefineOrders(Customer& customer, jstring note) {
    customer.host.DefineClass("ORDER").AddField("note", "Ljava/lang/String;");
    // Adds to the class that DefineTexts has already defined; the tests that list orders call both
    // functions.
    customer.host.DefineClass("CUSTOMER").AddField("orders", "[LORDER;");
    jobject order = customer.host.NewObject("ORDER");
    customer.host.SetFieldValue(order, "note", MakeRef(note));
    customer.host.DefineClass("[LORDER;").AddField("lower", "I");
    // NewArray takes the element's type, without the bracket that the array's own class name
    // carries.
    jobject orders = customer.host.NewArray("LORDER;", {MakeRef(order)});
    customer.host.SetFieldValue(orders, "lower", MakeInt(1));
    customer.host.SetFieldValue(customer.object, "orders", MakeRef(orders));
}

// Elements are counted from 0 here, whatever first index the array's lower field gives. The at()
// call throws on an empty array instead of reading past its end.
std::string OrderNote(Customer& customer) {
    jobject orders = customer.host.FieldValue(customer.object, "orders").l;
    jobject order = customer.host.Elements(orders).at(0).l;
    jvalue note = customer.host.FieldValue(order, "note");
    return note.l ? customer.host.Text(note.l) : "<Void>";
}

} // namespace

// A Java program's text of several scripts is shown whole in every kind of window that shows a
// text of the program, also one with a NUL inside, which each window shows as the symbol for NUL.
TEST(HostTextFocus, AJavaProgramsTextIsShownWholeInEveryKindOfTextWindow) {
    struct Text {
        std::string kept;
        std::wstring shown;
    };
    // The explicit length 3 keeps the NUL, where a plain literal would end after "Zo". The kept
    // text has the NUL as its third byte and the shown one has U+2400 there; since name is
    // compared with the kept text afterwards, accepting the form must not store the symbol in its
    // place.
    const Text texts[] = {{kWorldTextUtf8, kWorldText},
                          {std::string("Zo\0", 3) + kWorldTextUtf8, std::wstring(L"Zo\u2400") + kWorldText}};
    struct Seen {
        const char* what;
        std::wstring (*read)();
    };
    const Seen seen[] = {
        {"the form's bound caption", [] { return WideText(Customer::FormWindow()); }},
        {"a bound label title", [] { return WideText(Customer::Control(3)); }},
        {"a bound button title", [] { return WideText(Customer::Control(4)); }},
        {"an edit's value", [] { return WideText(Customer::Control(5)); }},
        {"a list item", [] { return WideItem(Customer::Control(6), LB_GETTEXTLEN, LB_GETTEXT); }},
        {"a combo box item", [] { return WideItem(Customer::Control(7), CB_GETLBTEXTLEN, CB_GETLBTEXT); }},
        {"a tree node", [] { return WideNode(Customer::Control(8)); }},
        {"a list view cell", [] { return WideCell(Customer::Control(9)); }},
    };
    for (const Text& text : texts) {
        // The texts are told apart in a failure by their length in bytes; the second is 3 longer
        // than the first.
        SCOPED_TRACE(text.kept.size());
        Customer customer(HostKind::Java);
        DefineTexts(customer);
        jstring name = customer.host.NewString(text.kept);
        HoldEverywhere(customer, name);
        DefineOrders(customer, name);
        zvtest::Chain bound = customer.Field("name", "Ljava/lang/String;");
        customer.form.BindProperty(zvid::binding::Title, bound);
        customer.Add(zvkind::Label, "", {10, 40, 120, 20}).BindProperty(zvid::binding::Title, bound);
        customer.Add(zvkind::Button, "", {10, 64, 120, 20}).BindProperty(zvid::binding::Title, bound);
        customer.Add(zvkind::EditStr, "", {140, 10, 140, 22}).Bind(bound);
        zvtest::Chain interests = customer.Field("interests", "[Ljava/lang/String;");
        customer.Add(zvkind::Listbox, "", {140, 40, 140, 30}).Bind(interests);
        customer.Add(zvkind::Combobox, "", {140, 74, 140, 80}).Bind(interests);
        customer.Add(zvkind::TreeView, "", {10, 90, 120, 60})
            .Bind(customer.Field("departments", "Ljava/lang/Object;"));
        zvtest::Widget list = customer.Add(zvkind::ListView, "", {140, 100, 150, 50})
                                  .Bind(customer.Field("orders", "[LORDER;"));
        AddColumn(list, {{zvtest::Attribute("ORDER", "note", "Ljava/lang/String;")}, "java/lang/String", {}});
        customer.Save();
        std::vector<std::wstring> shown = ReadWhileShown(customer, seen);
        ASSERT_EQ(std::size(seen), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i] == text.shown) << seen[i].what;
        EXPECT_EQ(text.kept, TextField(customer, "name")) << "accepting wrote the text back unchanged";
    }
}

// The text a program keeps is what the user left in a field and in a list view's cell: all of it
// when left untouched, with the one character typed after it, and the text typed anew, whether the
// program is a Java program with a text of several scripts or an Eiffel program with bytes of the
// code page.
TEST(HostTextFocus, WhatTheUserLeavesInAFieldOrACellIsWhatTheProgramKeeps) {
    struct Program {
        HostKind kind;
        std::string kept; // the text as the program keeps it
        void (*type)(HWND window, const std::string& kept);
    };
    // Posts one WM_CHAR for each UTF-16 unit, up to the terminator. The second argument is unused
    // because the kept form is UTF-8, whose bytes are not the characters to type.
    auto typeWide = [](HWND window, const std::string&) {
        for (const wchar_t* c = kWorldText; *c; ++c)
            PostMessageW(window, WM_CHAR, *c, 1);
    };
    auto typeBytes = [](HWND window, const std::string& kept) { zvinput::Type(window, kept.c_str()); };
    // The Java program is always tried. The Eiffel one joins only if the code page can hold its
    // text, so the test still runs on a system where it cannot.
    std::vector<Program> programs = {{HostKind::Java, kWorldTextUtf8, typeWide}};
    if (!InCodePage(kForeignText).empty())
        programs.push_back({HostKind::Eiffel, InCodePage(kForeignText), typeBytes});
    enum class Edit { Untouched, OneMore, TypedAnew };
    for (const Program& program : programs)
        for (Edit edit : {Edit::Untouched, Edit::OneMore, Edit::TypedAnew}) {
            SCOPED_TRACE(std::string(KindName(program.kind)) + " " + std::to_string(static_cast<int>(edit)));
            Customer customer(program.kind);
            DefineTexts(customer);
            // Typing anew starts from "x", so the program's text can only be found at the end if
            // the typing put it there.
            const std::string start = edit == Edit::TypedAnew ? "x" : program.kept;
            jstring name = customer.host.NewString(start);
            customer.host.SetFieldValue(customer.object, "name", MakeRef(name));
            DefineOrders(customer, name);
            customer.Add(zvkind::EditStr, "", {140, 10, 140, 22})
                .Bind(customer.Field("name", "Ljava/lang/String;"));
            zvtest::Widget list = customer.Add(zvkind::ListView, "", {10, 40, 200, 50})
                                      .Bind(customer.Field("orders", "[LORDER;"));
            AddColumn(list, {{zvtest::Attribute("ORDER", "note", "Ljava/lang/String;")},
                             program.kind == HostKind::Java ? "java/lang/String" : "STRING",
                             {}});
            customer.Save();
            auto change = [&](HWND window) {
                // The End key puts the caret after the last character, so that "!" is added to the
                // text and does not replace a selection.
                if (edit == Edit::OneMore) {
                    zvinput::Press(window, VK_END);
                    zvinput::Type(window, "!");
                } else if (edit == Edit::TypedAnew) {
                    // Selects everything, so the first character typed replaces the "x"; otherwise
                    // it would remain in the result.
                    SendMessageA(window, EM_SETSEL, 0, -1);
                    program.type(window, program.kept);
                }
            };
            // The steps depend on each other: the first changes the field and double-clicks the
            // cell, the second types into whatever window has the focus by then, which must be the
            // cell's editor, and ends the edit with Return, and the third accepts the form. Merged
            // into one step, GetFocus() would be asked before the form's loop had handled posted
            // input.
            zvinput::Steps steps({[&] {
                                      ::SetFocus(Customer::Control(3));
                                      change(Customer::Control(3));
                                      HWND view = Customer::Control(4);
                                      POINT cell = CellPoint(view, 0, 0);
                                      zvinput::DoubleClick(view, MAKELPARAM(cell.x, cell.y));
                                  },
                                  [&] {
                                      change(GetFocus());
                                      zvinput::Press(GetFocus(), VK_RETURN);
                                  },
                                  [&] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); }});
            customer.script = [&] { steps.Start(); };
            EXPECT_EQ(1, customer.Display());
            // With a kept text "ab", untouched gives "ab", one more gives "ab!", and typing anew
            // turns "x" into "ab". The field and the cell went through the same change, so one
            // value serves for both.
            const std::string expected = edit == Edit::OneMore ? program.kept + "!" : program.kept;
            EXPECT_EQ(expected, TextField(customer, "name"));
            EXPECT_EQ(expected, OrderNote(customer));
        }
}
