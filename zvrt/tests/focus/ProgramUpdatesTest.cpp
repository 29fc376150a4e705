#include "CustomerModel.h"
#include "ListViewColumns.h"
#include "MessageBoxHook.h"
#include "PropertyServer.h"
#include "UserInput.h"

#include <commctrl.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace zvhost;

namespace {

// A customer's record with a name and a count, shown in a string edit (control 3) and an integer
// edit (control 4) after the VIP check box, OK and Cancel.
struct Records : Customer {
    enum { kName = 3, kCount = 4 };

    explicit Records(HostKind kind) : Customer(kind) {
        host.DefineClass("CUSTOMER").AddField("name", "Ljava/lang/String;").AddField("count", "I");
        Add(zvkind::EditStr, "", {10, 40, 140, 22}).Bind(Field("name", "Ljava/lang/String;"));
        Add(zvkind::EditInt, "", {160, 40, 100, 22}).Bind(Field("count", "I"));
        Save();
        Hold(object, "Ann", 7);
    }

    jobject NewRecord(const char* name, int count) {
        jobject record = host.NewObject("CUSTOMER");
        Hold(record, name, count);
        return record;
    }
    void Hold(jobject record, const char* name, int count) {
        host.SetFieldValue(record, "name", MakeRef(host.NewString(name)));
        host.SetFieldValue(record, "count", MakeInt(count));
    }
    // The field of the record as text: the name, or the count in decimal.
    std::string Value(jobject record, bool name) const {
        if (!name)
            return std::to_string(host.FieldValue(record, "count").i);
        jvalue text = host.FieldValue(record, "name");
        return text.l ? host.Text(text.l) : "<Void>";
    }
    void Set(jobject record, bool name, const std::string& value) {
        if (name)
            host.SetFieldValue(record, "name", MakeRef(host.NewString(value)));
        else
            host.SetFieldValue(record, "count", MakeInt(std::stoi(value)));
    }
};

std::string FocusText() {
    char text[64] = "";
    GetWindowTextA(GetFocus(), text, sizeof text);
    return text;
}

// The loop that drives the form: the run time's own, for a form shown by zvrt_display_form, or
// the program's, a plain one that knows nothing of dialogs, for a form of the independent display.
enum class FormLoop { RunTime, Program };
const FormLoop kLoops[] = {FormLoop::RunTime, FormLoop::Program};

std::string LoopName(FormLoop loop) {
    return loop == FormLoop::RunTime ? "the run time's loop" : "the program's own loop";
}

// Takes and dispatches the thread's messages until the window has gone, or for ten seconds; false
// when it is still there. The program's loop goes on afterwards, and with it the release of the
// closed form.
bool ProgramLoopUntilGone(HWND window) {
    const UINT_PTR deadline = SetTimer(nullptr, 0, 10000, nullptr);
    MSG msg;
    while (IsWindow(window) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && !msg.hwnd && msg.wParam == deadline)
            break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    KillTimer(nullptr, deadline);
    const bool gone = !IsWindow(window);
    if (!gone)
        DestroyWindow(window);
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    return gone;
}

// Shows the customer's form under the loop and starts the steps once it is up; whether the form was
// accepted, as the object it showed last (the last one given) was told.
bool ShownUntilClosed(Customer& customer, zvinput::Steps& steps, FormLoop loop, jobject last = nullptr) {
    if (loop == FormLoop::RunTime) {
        customer.script = [&] { steps.Start(); };
        return customer.Display() == 1;
    }
    std::string className = customer.name;
    EXPECT_EQ(0, zvrt_independed_display_form(customer.object, className.data(), 1));
    steps.Start();
    EXPECT_TRUE(ProgramLoopUntilGone(Customer::FormWindow())) << "the form closed";
    return customer.host.FieldValue(last ? last : customer.object, "data_was_accepted").z != 0;
}

} // namespace

// While the user is in a field, the program's timer sets the field's value and has the form read
// again, twice. A field the user has not changed since it was last shown takes each value the
// program gives; one the user typed into is written first and keeps its text, and then takes the
// program's next value like any field not changed since. The object ends with the last value
// someone gave, never an older one: for a string and an integer edit, with or without the flag
// that reads every widget of the form, under the run time's loop and under the program's own.
TEST(ProgramUpdates, TheFocusedFieldTakesTheProgramsValueUnlessTheUserTypedIntoItSinceItWasShown) {
    struct Case {
        bool name; // the string edit, else the integer edit
        const char* typed;
        const char* program[2];
        // The field and the object after each of the program's updates, then the object at the end.
        const char* after[2];
        const char* kept;
    };
    const Case cases[] = {
        {true, "", {"prog1", "prog2"}, {"prog1", "prog2"}, "prog2"},
        {true, "x", {"prog1", "prog2"}, {"Annx", "prog2"}, "prog2"},
        {false, "", {"100", "200"}, {"100", "200"}, "200"},
        {false, "1", {"100", "200"}, {"71", "200"}, "200"},
    };
    for (FormLoop loop : kLoops)
    for (const Case& c : cases)
        for (int flag : {0, 1}) {
            SCOPED_TRACE(std::string(c.name ? "name" : "count") + " typed '" + c.typed + "' flag " +
                         std::to_string(flag) + ", " + LoopName(loop));
            Records records(HostKind::Java);
            jobject a = records.object;
            HWND field = nullptr;
            std::vector<std::string> shown, held;
            auto tick = [&](int i) {
                records.Set(a, c.name, c.program[i]);
                zvrt_update_widget(a, flag);
                shown.push_back(FocusText());
                held.push_back(records.Value(a, c.name));
            };
            zvinput::Steps steps({[&] {
                                      field = Customer::Control(c.name ? Records::kName : Records::kCount);
                                      zvinput::Click(field);
                                      zvinput::Press(field, VK_END);
                                      zvinput::Type(field, c.typed);
                                  },
                                  [&] { tick(0); }, [&] { tick(1); }, [&] { zvinput::Press(field, VK_TAB); },
                                  [&] { zvinput::Click(Customer::Control(1)); }},
                                 zvinput::Steps::Pace::Timer);
            EXPECT_TRUE(ShownUntilClosed(records, steps, loop));
            ASSERT_EQ(steps.Count(), steps.Ran());
            for (int i = 0; i < 2; ++i) {
                SCOPED_TRACE("after the program's update " + std::to_string(i + 1));
                EXPECT_EQ(c.after[i], shown[i]);
                EXPECT_EQ(c.after[i], held[i]);
            }
            EXPECT_EQ(c.kept, records.Value(a, c.name));
        }
}

// The program's timer moves the form to the next record while the user types in a field of the
// first, and back while they type in the second. What the user typed goes into the record it was
// typed for before the form shows the other, and a cancel afterwards takes none of it back from
// either record: for a string and an integer edit, under the run time's loop and under the
// program's own.
TEST(ProgramUpdates, TypingGoesIntoTheRecordItWasTypedForWhenTheProgramMovesTheFormToAnother) {
    struct Case {
        bool name;
        const char* typedIntoA;
        const char* typedIntoB;
        const char* shownA; // the field as it shows A when the form comes back to it
        const char* shownB;
        const char* keptA;
        const char* keptB;
    };
    const Case cases[] = {
        {true, "Zoe", "!", "AnnZoe", "Bob", "AnnZoe", "Bob!"},
        {false, "1", "2", "71", "8", "71", "82"},
    };
    for (FormLoop loop : kLoops)
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name ? "name" : "count") + ", " + LoopName(loop));
        Records records(HostKind::Java);
        jobject a = records.object;
        jobject b = records.NewRecord("Bob", 8);
        HWND field = nullptr;
        std::string shownB, shownA, heldA, heldB;
        auto moveTo = [](jobject record) {
            zvrt_reattach(record);
            zvrt_update_widget(record, 1);
        };
        auto type = [&](const char* text) {
            zvinput::Press(field, VK_END);
            zvinput::Type(field, text);
        };
        zvinput::Steps steps({[&] {
                                  field = Customer::Control(c.name ? Records::kName : Records::kCount);
                                  zvinput::Click(field);
                                  type(c.typedIntoA);
                              },
                              [&] {
                                  moveTo(b);
                                  shownB = FocusText();
                                  heldA = records.Value(a, c.name);
                                  type(c.typedIntoB);
                              },
                              [&] {
                                  moveTo(a);
                                  shownA = FocusText();
                                  heldB = records.Value(b, c.name);
                                  zvinput::Press(field, VK_TAB);
                              },
                              [&] { zvinput::Press(GetFocus(), VK_ESCAPE); }},
                             zvinput::Steps::Pace::Timer);
        EXPECT_FALSE(ShownUntilClosed(records, steps, loop));
        ASSERT_EQ(steps.Count(), steps.Ran());
        EXPECT_EQ(c.shownB, shownB);
        EXPECT_EQ(c.keptA, heldA) << "A when the form moved to B";
        EXPECT_EQ(c.shownA, shownA);
        EXPECT_EQ(c.keptB, heldB) << "B when the form moved back to A";
        EXPECT_EQ(c.keptA, records.Value(a, c.name));
        EXPECT_EQ(c.keptB, records.Value(b, c.name));
    }
}

namespace {

using namespace zvid;

constexpr int kYearField = 166; // the picker's fields follow it in the record's order

// A record whose form shows each kind of widget that holds what the user types until it is left,
// each with a check that refuses one value: its name ("bad"), count (over 100), weight (99), the
// first of its rows' amounts (40 and more), its date (a year from 2030) and level (over 10, in an
// up-down's buddy edit). Records A and B hold different values of each.
struct CheckedRecords : Customer {
    enum { kName = 3, kCount, kWeight, kRows, kDate, kLevel, kLevelArrows };

    CheckedRecords() : Customer(HostKind::Java, "RECORD") {
        host.DefineClass("ROW").AddField("amount", "I");
        host.DefineClass("RECORD")
            .AddField("name", "Ljava/lang/String;")
            .AddField("count", "I")
            .AddField("weight", "D")
            .AddField("rows", "[LROW;")
            .AddField("year", "I")
            .AddField("month", "I")
            .AddField("day", "I")
            .AddField("level", "I")
            .AddMethod("name_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.Text(h.FieldValue(self, "name").l) != "bad");
                       })
            .AddMethod("weight_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           return MakeBoolean(h.FieldValue(self, "weight").d != 99.0);
                       })
            .AddMethod("rows_ok", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           jobject first = h.Elements(h.FieldValue(self, "rows").l)[0].l;
                           return MakeBoolean(h.FieldValue(first, "amount").i < 40);
                       })
            .AddMethod("date_ok", "()Z", [](FakeHost& h, jobject self, const jvalue*) {
                return MakeBoolean(h.FieldValue(self, "year").i < 2030);
            });
        Checked(Add(zvkind::EditStr, "", {10, 40, 80, 22}), "name_ok")
            .Bind(Field("name", "Ljava/lang/String;"));
        Add(zvkind::EditInt, "", {100, 40, 50, 22})
            .Bind(Field("count", "I"))
            .SetValue({Properties, EditIntGroup, Range, RangeMax}, zvtest::Literal{IntegerTag, "100"});
        Checked(Add(zvkind::EditDouble, "", {160, 40, 60, 22}), "weight_ok").Bind(Field("weight", "D"));
        zvtest::Widget list = Add(zvkind::ListView, "", {10, 130, 200, 60}).Bind(Field("rows", "[LROW;"));
        CheckColumn(AddColumn(list, {{zvtest::Attribute("ROW", "amount", "I")}, "INTEGER", {}}),
                    {zvtest::Function("RECORD", "rows_ok", "()Z")}, "Refused");
        zvtest::Widget picker = Checked(Add(zvkind::DateTime, "", {10, 70, 120, 22}), "date_ok");
        const char* fields[] = {"year", "month", nullptr, "day"};
        for (int i = 0; i < 4; ++i)
            if (fields[i])
                picker.SetValue({Action, kYearField + i}, Field(fields[i], "I"));
        Add(zvkind::EditInt, "", {140, 70, 50, 22})
            .Bind(Field("level", "I"))
            .SetValue({Properties, EditIntGroup, Range, RangeMax}, zvtest::Literal{IntegerTag, "10"});
        Add(zvkind::UpDown, "", {190, 70, 20, 22})
            .Bind(Field("level", "I"))
            .SetInt({Properties, Window, Style}, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT)
            .SetValue({Properties, UpDownGroup, Range, RangeMin}, zvtest::Literal{IntegerTag, "0"})
            .SetValue({Properties, UpDownGroup, Range, RangeMax}, zvtest::Literal{IntegerTag, "1000"});
        Save();
        Hold(object, "Ann", 7, 72.5, 5, 2021, 3);
        b = host.NewObject("RECORD");
        Hold(b, "Bob", 8, 80.25, 6, 2022, 4);
    }

    zvtest::Widget Checked(zvtest::Widget widget, const char* check) {
        widget.Event(State, IsValid).Call({zvtest::Function("RECORD", check, "()Z")});
        widget.SetValue({Properties, Validate, RescueMessage}, zvtest::Literal{StringTag, "Refused"});
        return widget;
    }

    void Hold(jobject record, const char* name, int count, double weight, int amount, int year, int level) {
        host.SetFieldValue(record, "name", MakeRef(host.NewString(name)));
        host.SetFieldValue(record, "count", MakeInt(count));
        host.SetFieldValue(record, "weight", MakeDouble(weight));
        jobject row = host.NewObject("ROW");
        host.SetFieldValue(row, "amount", MakeInt(amount));
        host.SetFieldValue(record, "rows", MakeRef(host.NewArray("LROW;", {MakeRef(row)})));
        host.SetFieldValue(record, "year", MakeInt(year));
        host.SetFieldValue(record, "month", MakeInt(6));
        host.SetFieldValue(record, "day", MakeInt(15));
        host.SetFieldValue(record, "level", MakeInt(level));
    }

    // Every value of the record, as text.
    std::string Values(jobject record) const {
        auto i = [&](const char* field) { return std::to_string(host.FieldValue(record, field).i); };
        jobject row = host.Elements(host.FieldValue(record, "rows").l)[0].l;
        char weight[32];
        snprintf(weight, sizeof weight, "%g", host.FieldValue(record, "weight").d);
        return host.Text(host.FieldValue(record, "name").l) + " " + i("count") + " " + weight + " " +
               std::to_string(host.FieldValue(row, "amount").i) + " " + i("year") + "-" + i("month") + "-" +
               i("day") + " " + i("level");
    }

    jobject b = nullptr;
};

// Where the user's keys go.
HWND KeysGoTo() {
    return GetFocus() ? GetFocus() : Customer::FormWindow();
}

std::string WindowTextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// A widget that holds what the user types, how the user types into it, and what it shows.
struct TypedInto {
    const char* kind;
    int control;
    const char* refusal;
    std::function<void(HWND, const char*)> type;
    std::function<std::string(HWND)> shown;
};

void Retype(HWND edit, const char* text) {
    zvinput::Click(edit);
    PostMessageA(edit, EM_SETSEL, 0, -1);
    zvinput::Type(edit, text);
}

std::string CellText(HWND list) {
    char text[16] = "";
    LVITEMA item = {};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string ShownYear(HWND picker) {
    SYSTEMTIME shown = {};
    SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    return std::to_string(shown.wYear);
}

const TypedInto kTypedInto[] = {
    {"string edit", CheckedRecords::kName, "Refused", Retype, WindowTextOf},
    {"integer edit", CheckedRecords::kCount, "Integer value is out of range", Retype, WindowTextOf},
    {"real edit", CheckedRecords::kWeight, "Refused", Retype, WindowTextOf},
    {"list-view cell open for editing", CheckedRecords::kRows, "Refused",
     [](HWND list, const char* text) {
         POINT cell = CellPoint(list, 0, 0);
         SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
         zvinput::Type(GetFocus(), text);
     },
     CellText},
    {"date-time picker", CheckedRecords::kDate, "Refused",
     [](HWND picker, const char* text) {
         zvinput::Click(picker);
         for (int field = 0; field < 3; ++field) // the month, the day, then the year
             zvinput::Press(picker, VK_RIGHT);
         zvinput::Type(picker, text);
     },
     ShownYear},
    {"up-down's buddy edit", CheckedRecords::kLevel, "Integer value is out of range", Retype, WindowTextOf},
};

} // namespace

// The user types into a field of record A, and the program's timer moves the form to record B
// before the user leaves the field. What was typed goes into A when A's check takes it; a value A's
// check refuses is told once and gives way as on a cancel: the field shows B's value, A keeps its
// own, and B never gets what was typed for A, neither at the move nor at the user's next Tab.
TEST(ProgramUpdates, AValueTypedForOneRecordNeverReachesTheRecordTheProgramMovesTheFormTo) {
    struct Typed {
        const char* text;
        bool refused;
    };
    const Typed typed[][2] = {
        {{"Zoe", false}, {"bad", true}}, {{"42", false}, {"999", true}},    {{"61.5", false}, {"99", true}},
        {{"30", false}, {"45", true}},   {{"2025", false}, {"2031", true}}, {{"9", false}, {"99", true}},
    };
    const char* kHeldA = "Ann 7 72.5 5 2021-6-15 3";
    const char* kHeldB = "Bob 8 80.25 6 2022-6-15 4";
    const char* kTakenA[] = {"Zoe 7 72.5 5 2021-6-15 3", "Ann 42 72.5 5 2021-6-15 3",
                             "Ann 7 61.5 5 2021-6-15 3", "Ann 7 72.5 30 2021-6-15 3",
                             "Ann 7 72.5 5 2025-6-15 3", "Ann 7 72.5 5 2021-6-15 9"};
    const std::string shownB[] = {"Bob", "8", "80.250", "6", "2022", "4"};
    for (FormLoop loop : kLoops)
    for (std::size_t k = 0; k < std::size(kTypedInto); ++k)
        for (const Typed& t : typed[k]) {
            const TypedInto& c = kTypedInto[k];
            SCOPED_TRACE(std::string(c.kind) + (t.refused ? ", refused, " : ", taken, ") + LoopName(loop));
            CheckedRecords records;
            jobject a = records.object;
            zvtest::MessageBoxHook hook;
            for (int i = 0; i < 4; ++i)
                hook.Answer(IDNO); // a box that should not come ends nothing
            std::string atMove[3], afterReport[3], afterTab[2];
            HWND field = nullptr;
            auto look = [&](std::string* into) {
                into[0] = records.Values(a);
                into[1] = records.Values(records.b);
                if (into == afterTab)
                    return;
                into[2] = c.shown(field);
            };
            zvinput::Steps steps({[&] {
                                      field = Customer::Control(c.control);
                                      c.type(field, t.text);
                                  },
                                  [&] {
                                      zvrt_reattach(records.b);
                                      zvrt_update_widget(records.b, 1);
                                      look(atMove);
                                  },
                                  [&] {
                                      // The box answered at once leaves the form inactive here,
                                      // where a desktop gives the activation back to it.
                                      SetActiveWindow(Customer::FormWindow());
                                      look(afterReport);
                                      zvinput::Press(KeysGoTo(), VK_TAB);
                                  },
                                  [&] {
                                      look(afterTab);
                                      zvinput::Press(KeysGoTo(), VK_ESCAPE);
                                  }},
                                 zvinput::Steps::Pace::Timer);
            EXPECT_FALSE(ShownUntilClosed(records, steps, loop, records.b));
            ASSERT_EQ(steps.Count(), steps.Ran());
            const std::string heldA = t.refused ? kHeldA : kTakenA[k];
            for (const std::string* seen : {atMove, afterReport, afterTab}) {
                EXPECT_EQ(heldA, seen[0]) << "A";
                EXPECT_EQ(kHeldB, seen[1]) << "B";
            }
            EXPECT_EQ(shownB[k], atMove[2]) << "the field at the move";
            EXPECT_EQ(shownB[k], afterReport[2]) << "the field once the refusal was told";
            EXPECT_EQ(heldA, records.Values(a));
            EXPECT_EQ(kHeldB, records.Values(records.b));
            EXPECT_EQ(t.refused ? std::vector<std::string>{c.refusal} : std::vector<std::string>{},
                      hook.Texts());
        }
}

// Two forms of the independent display under the program's own loop: a customer's (record A, shown
// first) and an order's (shown last). The program's timer changes A and has it read again while the
// user is in the order, then moves to record B while the user types in the customer, and at last
// cancels both forms. Each call reaches the form that shows the record, or one of its class, and
// none ever binds or writes the other form's object.
TEST(ProgramUpdates, TheProgramsUpdateAndMoveReachTheFormOfTheRecordAmongTwoIndependentForms) {
    Records records(HostKind::Java);
    records.host.DefineClass("ORDER")
        .AddField("item", "Ljava/lang/String;")
        .AddField("quantity", "I")
        .AddField("data_was_accepted", "Z");
    zvtest::Widget orderItems = records.fixture.AddForm("ORDER", 1, "Order", {330, 10, 200, 120});
    orderItems.Add(zvkind::EditStr, {10, 10, 140, 22}, "")
        .Bind({zvtest::Attribute("ORDER", "item", "Ljava/lang/String;")});
    orderItems.Add(zvkind::EditInt, {10, 40, 60, 22}, "").Bind({zvtest::Attribute("ORDER", "quantity", "I")});
    records.Save("orders.zvf");
    jobject a = records.object;
    jobject b = records.NewRecord("Bob", 8);
    jobject order = records.host.NewObject("ORDER");
    records.host.SetFieldValue(order, "item", MakeRef(records.host.NewString("pen")));
    zvtest::MessageBoxHook hook;
    for (int i = 0; i < 4; ++i)
        hook.Answer(IDNO); // a box that should not come ends nothing
    std::string customerClass = records.name, orderClass = "ORDER";
    EXPECT_EQ(0, zvrt_independed_display_form(a, customerClass.data(), 1));
    HWND customerForm = Customer::FormWindow();
    EXPECT_EQ(0, zvrt_independed_display_form(order, orderClass.data(), 1));
    HWND orderForm = Customer::FormWindow();
    ASSERT_TRUE(customerForm && orderForm && customerForm != orderForm);
    HWND name = GetDlgItem(customerForm, 100 + Records::kName);
    HWND count = GetDlgItem(customerForm, 100 + Records::kCount);
    HWND item = GetDlgItem(orderForm, 100);
    struct Seen {
        std::string name, count, item;
    };
    auto look = [&] { return Seen{WindowTextOf(name), WindowTextOf(count), WindowTextOf(item)}; };
    Seen afterUpdate, afterMove, afterTyping;
    zvinput::Steps steps({[&] {
                              SetActiveWindow(orderForm);
                              zvinput::Click(item);
                          },
                          [&] {
                              records.Set(a, false, "99");
                              zvrt_update_widget(a, 1);
                              afterUpdate = look();
                          },
                          [&] {
                              SetActiveWindow(customerForm);
                              zvinput::Click(name);
                              zvinput::Press(name, VK_END);
                              zvinput::Type(name, "Zoe");
                          },
                          [&] {
                              zvrt_reattach(b);
                              zvrt_update_widget(b, 1);
                              afterMove = look();
                          },
                          [&] {
                              SetActiveWindow(orderForm);
                              zvinput::Click(item);
                              zvinput::Press(item, VK_END);
                              zvinput::Type(item, "s");
                              zvinput::Press(item, VK_TAB);
                          },
                          [&] {
                              afterTyping = look();
                              zvrt_close_form(b, 0);
                              zvrt_close_form(order, 0);
                          }},
                         zvinput::Steps::Pace::Timer);
    steps.Start();
    EXPECT_TRUE(ProgramLoopUntilGone(customerForm)) << "the program's cancel closed the customer's form";
    EXPECT_TRUE(ProgramLoopUntilGone(orderForm)) << "the program's cancel closed the order's form";
    EXPECT_EQ(steps.Count(), steps.Ran());
    EXPECT_EQ("99", afterUpdate.count) << "the customer's form read A again";
    EXPECT_EQ("Bob", afterMove.name) << "the customer's form moved to B";
    EXPECT_EQ("8", afterMove.count);
    EXPECT_EQ("pen", afterMove.item) << "the order's form still shows the order";
    EXPECT_EQ("pens", afterTyping.item);
    EXPECT_EQ("AnnZoe", records.Value(a, true));
    EXPECT_EQ("99", records.Value(a, false));
    EXPECT_EQ("Bob", records.Value(b, true));
    EXPECT_EQ("8", records.Value(b, false));
    EXPECT_EQ("pens", records.host.Text(records.host.FieldValue(order, "item").l));
    EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
}
