/*
 * Checks how a list of boolean call chains is reduced to one answer, and how many of the chains
 * are called on the way. NewConditions writes the list, Gate supplies the features that it calls
 * and counts the calls, and zvrt_condition_holds is run on both. The count shows where evaluation
 * stopped, which the answer alone would not.
 */
#include "ConditionList.h"

#include "BankModel.h"
#include "CWidgetException.h"

#include <memory>
#include <string>
#include <vector>

using namespace zvhost;
using zvtest::Function;

namespace {

// None writes no flag into the list, And writes a false one and Or a true one, so None tests the
// default.
enum class Mode { None, And, Or };

// GATE answers yes, no and wide (0x100 in an int), counting the calls.
struct Gate {
    explicit Gate(HostKind kind) : host(kind) {
        // The inner body copies the answer and this, so it may outlive the helper, but the Gate
        // itself must not be moved.
        auto answering = [this](jvalue answer) {
            return [this, answer](FakeHost&, jobject, const jvalue*) {
                ++calls;
                return answer;
            };
        };
        host.DefineClass("GATE")
            .AddMethod("yes", "()Z", answering(MakeBoolean(true)))
            .AddMethod("no", "()Z", answering(MakeBoolean(false)))
            .AddMethod("wide", "()I", answering(MakeInt(0x100)));
        object = host.NewObject("GATE");
    }
    RegisteredHost host;
    jobject object;
    int calls = 0;
};

// A condition list of calls to GATE's features ("noop" stands for a NoOp child); a feature name
// ending in '!' gets the one-byte flag.
std::unique_ptr<OwnedItem> NewConditions(Mode mode, const std::vector<std::string>& features) {
    auto list = std::make_unique<OwnedItem>(zvf_create_property(zvid::OrderedTag, zvid::Until, nullptr));
    if (mode != Mode::None)
        zvf_set_prop_boo(zvf_add_property(list->get(), zvid::BooleanTag, zvid::Flag, nullptr),
                         mode == Mode::Or);
    for (std::string feature : features) {
        if (feature == "noop") {
            zvf_add_property(list->get(), zvid::OrderedTag, zvid::NoOp, nullptr);
            continue;
        }
        // Reads the last character, so a feature name must not be empty.
        bool oneByte = feature.back() == '!';
        if (oneByte)
            feature.pop_back();
        stobject* chain =
            zvtest::WriteChain(list->get(), {Function("GATE", feature, feature == "wide" ? "()I" : "()Z")});
        if (oneByte)
            zvf_set_prop_boo(zvf_add_property(chain, zvid::BooleanTag, zvid::Flag, nullptr), 1);
    }
    return list;
}

} // namespace

// For Or, "no" leaves the matter open and "yes" settles it: two calls, or one when "yes" comes
// first. For And, a leading "no" settles it after one call. An empty list is false for Or and true
// otherwise, and a NoOp child is passed over. The answer 0x100 has a low byte of 0, so it is false
// with the one-byte flag and true without it.
TEST(ConditionList, ChainsAreJoinedAndStopAtTheFirstThatDecides) {
    struct Case {
        HostKind kind;
        Mode mode;
        std::vector<std::string> features;
        bool holds;
        int calls;
    } cases[] = {
        {HostKind::Java, Mode::Or, {"no", "yes"}, true, 2},
        {HostKind::Java, Mode::And, {"no", "yes"}, false, 1},
        {HostKind::Java, Mode::None, {"yes", "yes"}, true, 2},
        {HostKind::Java, Mode::Or, {"yes", "no"}, true, 1},
        {HostKind::Java, Mode::Or, {}, false, 0},
        {HostKind::Java, Mode::And, {}, true, 0},
        {HostKind::Java, Mode::None, {}, true, 0},
        {HostKind::Java, Mode::And, {"noop", "yes"}, true, 1},
        // Only the low byte of a one-byte result counts.
        {HostKind::Eiffel, Mode::And, {"wide!"}, false, 1},
        {HostKind::Eiffel, Mode::And, {"wide"}, true, 1},
        {HostKind::Eiffel, Mode::Or, {"no", "yes"}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + std::to_string(int(c.mode)) + " " +
                     std::to_string(c.features.size()));
        Gate gate(c.kind);
        auto list = NewConditions(c.mode, c.features);
        EXPECT_EQ(c.holds, zvrt_condition_holds(gate.object, list->get()));
        EXPECT_EQ(c.calls, gate.calls);
    }
}

// The failure of the first chain ends the evaluation even though "yes" would have satisfied the
// Or; zero calls show that it was not tried. The thrown object carries a general text, while the
// detail stays with the pending exception.
TEST(ConditionList, AFailedChainThrowsAndLeavesItsExceptionPending) {
    Gate gate(HostKind::Java);
    auto list = NewConditions(Mode::Or, {"missing", "yes"});
    std::unique_ptr<CWidgetException> thrown;
    try {
        zvrt_condition_holds(gate.object, list->get());
    } catch (CWidgetException* exception) {
        // The exception is thrown as a pointer, so the catcher has to delete it.
        thrown.reset(exception);
    }
    ASSERT_TRUE(thrown);
    EXPECT_STREQ("Exception (boolean call)", thrown->Text());
    EXPECT_STREQ("Unknown procedure \nGATE.missing", zvrt_pending_exception_text());
    EXPECT_EQ(0, gate.calls);
}
