// Only what the user chose or typed is written into the object: a refresh of the form writes
// nothing of its own, and a refresh the program asks for while the user types leaves what is being
// typed where it is. The user's keys and clicks go through the input queue.
#include "FormSteps.h"

#include <string>
#include <vector>

using namespace formsteps;
using namespace zvhost;

namespace {

constexpr int kVip = 0, kColours = 3;

// Customer's form with a combo box of the colours Green and Red, whose selection goes to the
// object's colour index (0, as a new object holds it) and its selected element to its colour,
// which the object does not have.
void AddColours(Customer& customer) {
    customer.host.DefineClass("CUSTOMER")
        .AddField("colours", "[Ljava/lang/String;")
        .AddField("colour_index", "I")
        .AddField("colour", "Ljava/lang/String;");
    customer.host.SetFieldValue(
        customer.object, "colours",
        MakeRef(customer.host.NewArray("Ljava/lang/String;", {MakeRef(customer.host.NewString("Green")),
                                                              MakeRef(customer.host.NewString("Red"))})));
    customer.Add(zvkind::Combobox, "", {10, 40, 120, 90})
        .Bind(customer.Field("colours", "[Ljava/lang/String;"))
        .SetValue({zvid::Properties, zvid::ComboBoxGroup, zvid::Selection},
                  customer.Field("colour_index", "I"))
        .SetValue({zvid::Properties, zvid::ComboBoxGroup, zvid::SelectedItem},
                  customer.Field("colour", "Ljava/lang/String;"));
}

std::string Colour(const Customer& customer) {
    jobject colour = customer.host.FieldValue(customer.object, "colour").l;
    return colour ? customer.host.Text(colour) : "(none)";
}

} // namespace

// Showing the form and reading it again after another field changed select the object's colour in
// the combo box but write nothing; the user's own choice is written and stays after the cancel.
TEST(ChosenValues, AComboBoxWritesOnlyTheUsersChoice) {
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "Red chosen" : "nothing chosen");
        Customer customer(HostKind::Java);
        AddColours(customer);
        customer.Save();
        HWND combo = nullptr;
        std::string shown, colourAfterTick;
        const std::string stuck = StuckStep(
            customer,
            {"the click on VIP", "the VIP written", "the combo box focused", "the choice", "the cancel"},
            {[] {
                 if (GetForegroundWindow() != Customer::FormWindow())
                     return false;
                 ClickControl(kVip);
                 return true;
             },
             [&] {
                 if (!customer.Get("vip"))
                     return false;
                 colourAfterTick = Colour(customer);
                 return true;
             },
             FocusField(kColours, combo),
             [&] {
                 if (chosen)
                     zvtest::PressKey(VK_DOWN);
                 return true;
             },
             [&, waited = 0]() mutable {
                 if (++waited < 4)
                     return false;
                 shown = TextOf(combo);
                 zvtest::PressKey(VK_ESCAPE);
                 return true;
             }});
        ASSERT_EQ("", stuck);
        EXPECT_EQ("(none)", colourAfterTick) << "the refresh after the tick wrote nothing";
        EXPECT_EQ(chosen ? "Red" : "Green", shown);
        EXPECT_EQ(chosen ? "Red" : "(none)", Colour(customer));
        EXPECT_EQ(chosen ? 1 : 0, customer.host.FieldValue(customer.object, "colour_index").i);
        EXPECT_FALSE(customer.Get("data_was_accepted"));
    }
}

namespace {

constexpr int kName = 3, kNotes = 4;

// Customer's form with a Name field whose check refuses "bad" and a Notes field; the object holds
// "Ann" and "Old".
void AddNameAndNotes(Customer& customer) {
    customer.host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("notes", "Ljava/lang/String;")
        .AddMethod("name_ok", "()Z", [](FakeHost& h, jobject self, const jvalue*) {
            return MakeBoolean(h.Text(h.FieldValue(self, "name").l) != "bad");
        });
    zvtest::Widget name = customer.Add(zvkind::EditStr, "", {10, 40, 120, 22})
                              .Bind(customer.Field("name", "Ljava/lang/String;"));
    name.Event(zvid::State, zvid::IsValid).Call({zvtest::Function(customer.name, "name_ok", "()Z")});
    name.SetValue({zvid::Properties, zvid::Validate, zvid::RescueMessage},
                  zvtest::Literal{zvid::StringTag, "Name is not valid"});
    customer.Add(zvkind::EditStr, "", {140, 40, 120, 22}).Bind(customer.Field("notes", "Ljava/lang/String;"));
    customer.host.SetFieldValue(customer.object, "name", MakeRef(customer.host.NewString("Ann")));
    customer.host.SetFieldValue(customer.object, "notes", MakeRef(customer.host.NewString("Old")));
}

std::string Text(const Customer& customer, const char* field) {
    return customer.host.Text(customer.host.FieldValue(customer.object, field).l);
}

} // namespace

// The program refreshes the form from a timer while the user types into Name: what was typed is
// written (or refused, with its box) first, as when the focus moves, the field keeps the text and
// the caret, so the next keys go on after it, and Notes shows the program's new value.
TEST(ChosenValues, ARefreshByTheProgramLeavesTheTextBeingTypedAndItsCaretAlone) {
    struct Case {
        const char* typed;
        const char* nameAtTheRefresh;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {{"Typing", "Typing", {}}, {"bad", "Ann", {"Name is not valid"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Customer customer(HostKind::Java);
        AddNameAndNotes(customer);
        customer.Save();
        HWND name = nullptr;
        std::string nameAtTheRefresh, shown, notesShown;
        std::vector<std::string> boxes;
        DWORD start = 99, end = 99;
        const std::string stuck = StuckStep(
            customer,
            {"the Name field takes the focus", "typing", "the program's refresh", "the boxes", "typing on",
             "the last look"},
            {FocusField(kName, name),
             [&] {
                 zvtest::TypeKeys(c.typed);
                 return true;
             },
             [&] {
                 if (TextOf(name) != c.typed)
                     return false;
                 customer.host.SetFieldValue(customer.object, "notes",
                                             MakeRef(customer.host.NewString("Updated by program")));
                 zvrt_update_widget(customer.object, 0);
                 nameAtTheRefresh = Text(customer, "name");
                 return true;
             },
             [&, quiet = 0]() mutable {
                 if (!ValidationBox())
                     return ++quiet > 4;
                 quiet = 0;
                 AnswerBox("Validation Error", IDOK, boxes)();
                 return false;
             },
             [&, clicked = false]() mutable {
                 // The box selected the refused text; the user clicks after it to go on.
                 if (!c.boxes.empty() && !clicked) {
                     RECT field;
                     GetWindowRect(name, &field);
                     hands::Click({field.right - 4, (field.top + field.bottom) / 2});
                     clicked = true;
                 }
                 if (GetFocus() != name)
                     return false;
                 zvtest::TypeKeys("More");
                 return true;
             },
             [&] {
                 if (TextOf(name).size() < std::string(c.typed).size() + 4)
                     return false;
                 shown = TextOf(name);
                 notesShown = TextOf(Customer::Control(kNotes));
                 SendMessageA(name, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                              reinterpret_cast<LPARAM>(&end));
                 zvtest::PressKey(VK_ESCAPE);
                 return true;
             }});
        ASSERT_EQ("", stuck);
        EXPECT_EQ(c.nameAtTheRefresh, nameAtTheRefresh) << "written or refused first";
        EXPECT_EQ(c.boxes, boxes);
        EXPECT_EQ(std::string(c.typed) + "More", shown);
        EXPECT_EQ(shown.size(), start);
        EXPECT_EQ(shown.size(), end) << "the caret after what was typed";
        EXPECT_EQ("Updated by program", notesShown);
        EXPECT_EQ(c.nameAtTheRefresh, Text(customer, "name")) << "the cancel wrote nothing more";
    }
}
