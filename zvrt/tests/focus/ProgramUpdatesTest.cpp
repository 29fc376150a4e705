#include "CustomerModel.h"
#include "UserInput.h"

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

} // namespace

// While the user is in a field, the program's timer sets the field's value and has the form read
// again, twice. A field the user has not changed since it was last shown takes each value the
// program gives; one the user typed into is written first and keeps its text, and then takes the
// program's next value like any field not changed since. The object ends with the last value
// someone gave, never an older one: for a string and an integer edit, with or without the flag
// that reads every widget of the form.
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
    for (const Case& c : cases)
        for (int flag : {0, 1}) {
            SCOPED_TRACE(std::string(c.name ? "name" : "count") + " typed '" + c.typed + "' flag " +
                         std::to_string(flag));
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
                                  [&] { zvinput::Click(Customer::Control(1)); }});
            records.script = [&] { steps.Start(); };
            EXPECT_EQ(1, records.Display());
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
// either record: for a string and an integer edit.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? "name" : "count");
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
                              [&] { zvinput::Press(GetFocus(), VK_ESCAPE); }});
        records.script = [&] { steps.Start(); };
        EXPECT_EQ(0, records.Display());
        ASSERT_EQ(steps.Count(), steps.Ran());
        EXPECT_EQ(c.shownB, shownB);
        EXPECT_EQ(c.keptA, heldA) << "A when the form moved to B";
        EXPECT_EQ(c.shownA, shownA);
        EXPECT_EQ(c.keptB, heldB) << "B when the form moved back to A";
        EXPECT_EQ(c.keptA, records.Value(a, c.name));
        EXPECT_EQ(c.keptB, records.Value(b, c.name));
    }
}
