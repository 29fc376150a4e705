// The text listing of action programs: a button's settings, events, bound call and rescue clause
// with nested IF and LOOP, anchors, references, comments and calls with arguments, compared with
// a golden listing; and the lists that write no header or nothing at all.
#include "ActionText.h"

#include "FormFixture.h"
#include "GoldenFile.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zvid;
using zvtest::Arg;
using zvtest::Chain;
using zvtest::Literal;

namespace {

Chain Call(const char* name, std::vector<Arg> arguments = {}) {
    return {zvtest::Procedure("CUSTOMER", name, "()V", std::move(arguments))};
}

// A condition is a function with a BOOLEAN result, the Z of its signature; Call above builds
// procedures, whose V stands for no result.
Chain Condition(const char* name) {
    return {zvtest::Function("CUSTOMER", name, "()Z")};
}

// The widget's part of the form report.
std::string WidgetListing(stobject* widget) {
    std::ostringstream out;
    // The settings are written without a check, while the three program lists below are written
    // only if they exist and hold something. The golden listing depends on this order.
    WriteActionText(zvf_get_prop(widget, Properties), out, 2);
    for (int sign : {Actions, Action, OnException})
        if (stobject* node = zvf_get_prop(widget, sign); node && HasProperties(node))
            WriteActionText(node, out, 2);
    return out.str();
}

// The whole listing is compared at once, so a change to the programs built here needs the matching
// change in ButtonListing.txt.
TEST(ActionText, ListsAWidgetsProgramsIndentedByLevel) {
    zvtest::ResourceFixture fixture;
    zvtest::Widget button =
        fixture.AddForm("CUSTOMER", 1, "Customer").Add(zvkind::Button, {10, 10, 80, 24}, "Save");
    zvtest::ActionList onClick = button.Event(Mouse, OnClick);
    // The writers can be chained, and the instructions land in the list in the order of the calls.
    onClick.Anchor("saving").Call(Call("save")).Comment("only for members");
    auto branch = onClick.If();
    branch.condition.Call(Condition("is_member"));
    // Two links form one call: the attribute address, then format on its result, with the literals
    // 40 and "short" as arguments.
    zvtest::Link address = zvtest::Attribute("CUSTOMER", "address", "LADDRESS;");
    zvtest::Link format = zvtest::Function("ADDRESS", "format", "(ILjava/lang/String;)V",
                                           {Arg{"width", "INTEGER", Literal{IntegerTag, "40"}},
                                            Arg{"style", "STRING", Literal{StringTag, "short"}}});
    branch.then.Call({address, format});
    // A LOOP has three lists of its own: from and body take procedures, until takes conditions.
    // The print call in the body covers an argument without a value beside one whose value is an
    // attribute.
    auto loop = branch.then.Loop();
    loop.from.Call(Call("first"));
    loop.until.Call(Condition("after"));
    loop.body
        .Call(Call("print",
                   {Arg{"copies", "INTEGER", {}},
                    Arg{"printer", "PRINTER", Chain{zvtest::Attribute("CUSTOMER", "printer", "LP;")}}}))
        .Call(Call("forth"));
    branch.otherwise.SetFocus(2);
    // Refers by name to the anchor placed in OnClick above, so the two names have to stay equal.
    button.Event(Mouse, OnDoubleClick).Reference("saving");
    button.Event(State, IsVisible).Call(Condition("is_shown"));
    button.Event(General, OnEnter);
    button.Bound().Call(Call("press"));
    button.Rescue(2, true).Call(Call("log")).Retry();

    EXPECT_TRUE(zvtest::MatchesGolden("ButtonListing.txt", WidgetListing(button.Item())));
}

// Each case lists one property on its own. An indentation step is three spaces: starting at level
// 2, the header OnClick stands behind six spaces and its instructions behind nine, and rebase
// stands behind nine as well although no header is written above it.
TEST(ActionText, ListsWithoutInstructionsWriteNoHeader) {
    zvtest::ResourceFixture fixture;
    zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
    // Holds plain values and no instruction, so not even a header line is expected.
    stobject* values = zvf_add_property(form.Item(), OrderedTag, Selection, nullptr);
    zvf_add_property(values, IntegerTag, Width, "5");
    zvf_add_property(values, StringTag, Type, "INTEGER");
    zvf_add_property(values, IntegerTag, NoOp, "0");
    // Signs the listing has no name for write their instructions without a header line.
    stobject* base = zvf_add_property(form.Item(), OrderedTag, Base, nullptr);
    zvtest::ActionList(base).Call(Call("rebase")).Comment("done");
    stobject* empty = zvf_add_property(form.Item(), OrderedTag, OnClick, nullptr);
    // An IF with empty parts is still an instruction: it brings out the OnClick header and prints
    // its THEN, ELSE and END lines.
    zvtest::ActionList(empty).If();

    const struct {
        const char* what;
        stobject* node;
        const char* listing;
    } cases[] = {
        {"values only", values, ""},
        {"a sign without a name", base, "         rebase\n         -- done\n"},
        {"an empty IF", empty,
         "      OnClick\n         IF\n         THEN\n         ELSE\n         END -- IF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        stobject* holder = zvf_create_property(OrderedTag, Actions, nullptr);
        // The list already belongs to the form, so the holder gets a clone of it, and deleting the
        // holder leaves the form's own list alone.
        zvf_add_prop(holder, zvf_clone_prop(c.node));
        WriteActionText(holder, out, 2);
        zvf_delete_property(holder);
        EXPECT_EQ(c.listing, out.str());
    }
}

} // namespace
