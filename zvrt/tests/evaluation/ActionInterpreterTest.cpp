/*
 * Runs hand-written action lists through CActionInterpreter and checks the result, the calls made
 * and the failures reported. Counter is both the interpreter's site and the program behind it: its
 * fake class supplies the features that the lists call, and its overrides record reports and focus
 * numbers. An Action holds the list under test, which is filled through its program before
 * RunAction gets it. The last test goes the whole way instead: Orders writes the action of a
 * form's button, the form is saved and displayed, the button is clicked, and the order of the
 * recorded calls is compared.
 */
#include "ActionInterpreter.h"

#include "ActionLayout.h"
#include "BankModel.h"
#include "CustomerModel.h"
#include "MessageBoxHook.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace zvhost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using zvtest::ActionList;
using zvtest::Function;
using zvtest::Procedure;

namespace {

// COUNTER: tick counts; flaky fails on its first call only; fail and fail2 always fail; done is
// true from three ticks on.
struct Counter : ActionSite {
    // The method bodies capture this, so a Counter must stay where it was built for as long as its
    // host may call them.
    Counter() : host(HostKind::Java) {
        host.DefineClass("COUNTER")
            .AddMethod("tick", "()V", [this](FakeHost&, jobject, const jvalue*) { return Tick(); })
            .AddMethod("flaky", "()V", [this](FakeHost& h, jobject, const jvalue*) { return Flaky(h); })
            .AddMethod("fail", "()V", Failing())
            .AddMethod("fail2", "()V", Failing())
            .AddMethod("done", "()Z",
                       [this](FakeHost&, jobject, const jvalue*) { return MakeBoolean(ticks >= 3); });
        object = host.NewObject("COUNTER");
    }
    jvalue Tick() {
        ++ticks;
        return ZeroCell();
    }
    // The count is raised after the comparison: the first call sees 0 and raises, the second sees
    // 1 and returns normally, which is what lets a Retry succeed.
    jvalue Flaky(FakeHost& h) {
        if (flakyCalls++ == 0)
            h.Raise("java/lang/IllegalStateException");
        return ZeroCell();
    }
    // Needs no Counter, so Orders can use the same body for its own fail procedure.
    static MethodBody Failing() {
        return [](FakeHost& h, jobject, const jvalue*) {
            h.Raise("java/lang/IllegalStateException");
            return ZeroCell();
        };
    }

    // With throwing set, the interpreter meets a plain C++ exception here instead of a failed call
    // of the program.
    jobject HostObject() override {
        if (throwing)
            throw std::runtime_error("lost");
        return object;
    }
    // Pairs the interpreter's message with the text of the pending exception. The text has to be
    // read before the exception is cleared, and clearing it keeps it out of the next report.
    // Without a pending exception nothing is recorded.
    void ReportException(const char* message) override {
        if (!zvrt_exception_pending())
            return;
        reports.emplace_back(message, zvrt_pending_exception_text());
        zvrt_clear_exception();
    }
    void FocusChild(unsigned number) override { focused.push_back(number); }

    RegisteredHost host;
    jobject object;
    int ticks = 0;
    int flakyCalls = 0;
    bool throwing = false;
    std::vector<std::pair<std::string, std::string>> reports;
    std::vector<unsigned> focused;
};

// A chain of one procedure link on COUNTER. The name need not exist in the class: "missing" is
// used to get a failed lookup.
zvtest::Chain Calling(const char* name) {
    return {Procedure("COUNTER", name, "()V")};
}

zvtest::Chain Asking(const char* name) {
    return {Function("COUNTER", name, "()Z")};
}

// The list must stay declared before program, since members are built in that order and program is
// made from the list's pointer.
struct Action {
    Action() : list(zvf_create_property(zvid::OrderedTag, zvid::OnClick, nullptr)), program(list.get()) {}
    OwnedItem list;
    ActionList program;
};

} // namespace

// The first pass ticks and then fails in flaky; the clause's Retry starts over, so the second pass
// ticks again and flaky succeeds. That gives two ticks, a result of 1 and no report of the failure
// that was retried.
TEST(ActionInterpreter, RetryRunsTheActionAgainFromItsFirstInstruction) {
    Counter counter;
    Action action;
    action.program.Call(Calling("tick")).Call(Calling("flaky"));
    action.program.Rescue().Retry();
    EXPECT_EQ(1, CActionInterpreter(counter).RunAction(action.list.get()));
    EXPECT_EQ(2, counter.ticks);
    EXPECT_THAT(counter.reports, IsEmpty());
}

TEST(ActionInterpreter, FailuresReachTheRescueClauseOrTheReport) {
    const std::pair<std::string, std::string> failed("Exception (call)", "COUNTER.fail");
    {
        SCOPED_TRACE("a rescue clause that is not last is never run");
        Counter counter;
        Action action;
        action.program.Call(Calling("fail"));
        // The clause is added as an ordinary item and a comment is put behind it, so it is no
        // longer the last item. The failure then goes straight to the report and the clause's tick
        // does not run.
        zvf_add_prop(action.list.get(), itemlayout::NewRescue());
        ActionList(zvf_item_by_position(action.list.get(), 2)).Call(Calling("tick"));
        zvf_add_prop(action.list.get(), itemlayout::NewComment());
        EXPECT_EQ(0, CActionInterpreter(counter).RunAction(action.list.get()));
        EXPECT_EQ(0, counter.ticks);
        EXPECT_THAT(counter.reports, ElementsAre(failed));
    }
    {
        // The clause takes over the failure of fail, which is therefore not reported itself. What
        // shows is fail2, the failure inside the clause, followed by "Abnormal return" for the
        // action.
        SCOPED_TRACE("a failure inside the clause shows two reports");
        Counter counter;
        Action action;
        action.program.Call(Calling("fail"));
        action.program.Rescue().Call(Calling("fail2"));
        CActionInterpreter(counter).RunAction(action.list.get());
        EXPECT_THAT(counter.reports, ElementsAre(Pair("Exception (call)", "COUNTER.fail2"),
                                                 Pair("Exception (call)", "Abnormal return")));
    }
    {
        // COUNTER has no feature "missing", so the lookup fails before any routine runs. Such a
        // fault is reported at once, and the zero ticks show that the clause was passed over.
        SCOPED_TRACE("what is not a call failure skips the clause");
        Counter counter;
        Action action;
        action.program.Call(Calling("missing"));
        action.program.Rescue().Call(Calling("tick"));
        CActionInterpreter(counter).RunAction(action.list.get());
        EXPECT_EQ(0, counter.ticks);
        EXPECT_THAT(counter.reports,
                    ElementsAre(Pair("Exception (call)", "Unknown procedure \nCOUNTER.missing")));
    }
    {
        // Nothing has failed here, so there is nothing to retry: the result is 0, the tick after
        // the Retry does not run, and the report carries "Retry" as its message.
        SCOPED_TRACE("a Retry outside a rescue clause ends the action");
        Counter counter;
        Action action;
        action.program.Retry().Call(Calling("tick"));
        EXPECT_EQ(0, CActionInterpreter(counter).RunAction(action.list.get()));
        EXPECT_EQ(0, counter.ticks);
        EXPECT_THAT(counter.reports, ElementsAre(Pair("Retry", "Abnormal return")));
    }
}

TEST(ActionInterpreter, LoopsAndConditionalsRunTheirLists) {
    {
        // From brings the count to 1. The condition is asked before each pass of the body: done is
        // false at 1 and at 2, and true at 3, so the body runs twice.
        SCOPED_TRACE("a loop runs until its condition holds");
        Counter counter;
        Action action;
        auto loop = action.program.Loop();
        loop.from.Call(Calling("tick"));
        loop.until.Call(Asking("done"));
        loop.body.Call(Calling("tick"));
        EXPECT_EQ(1, CActionInterpreter(counter).RunAction(action.list.get()));
        EXPECT_EQ(3, counter.ticks);
    }
    {
        // An empty condition counts as true in both places, which ends the loop before its first
        // pass and selects Then. The two ticks come from From and Then; had either fail been
        // reached, there would be a report.
        SCOPED_TRACE("an empty condition: the loop never runs its body, the IF takes Then");
        Counter counter;
        Action action;
        auto loop = action.program.Loop();
        loop.from.Call(Calling("tick"));
        loop.body.Call(Calling("fail"));
        auto choice = action.program.If();
        choice.then.Call(Calling("tick"));
        choice.otherwise.Call(Calling("fail"));
        EXPECT_EQ(1, CActionInterpreter(counter).RunAction(action.list.get()));
        EXPECT_EQ(2, counter.ticks);
        EXPECT_THAT(counter.reports, IsEmpty());
    }
    {
        // The loop has no parts filled in, so its empty condition ends it at once. With no ticks
        // yet, done is false and the IF takes its Else, which is empty. The single tick shows that
        // the list went on.
        SCOPED_TRACE("an empty From and an empty branch are no failure: the list goes on");
        Counter counter;
        Action action;
        action.program.Loop();
        action.program.If().condition.Call(Asking("done"));
        action.program.Call(Calling("tick"));
        EXPECT_EQ(1, CActionInterpreter(counter).RunAction(action.list.get()));
        EXPECT_EQ(1, counter.ticks);
    }
}

// The numbers are not checked against any range: 0 is passed on, and -1 reaches the site's
// unsigned parameter as 0xFFFFFFFF. The action still succeeds.
TEST(ActionInterpreter, SetFocusHandsOnEveryNumberAndGoesOn) {
    Counter counter;
    Action action;
    action.program.SetFocus(0).SetFocus(-1).SetFocus(2);
    action.program.Call(Calling("tick"));
    EXPECT_EQ(1, CActionInterpreter(counter).RunAction(action.list.get()));
    EXPECT_THAT(counter.focused, ElementsAre(0u, 0xFFFFFFFFu, 2u));
    EXPECT_EQ(1, counter.ticks);
}

// A result of 0 does not by itself mean a failure, since an action with nothing to run gives it
// too. A missing condition holds, just as an empty one does.
TEST(ActionInterpreter, AnAbsentOrEmptyActionYieldsZero) {
    Counter counter;
    Action action;
    CActionInterpreter interpreter(counter);
    EXPECT_EQ(0, interpreter.RunAction(nullptr));
    EXPECT_EQ(0, interpreter.RunAction(action.list.get()));
    EXPECT_TRUE(interpreter.EvaluateCondition(nullptr));
}

// HostObject throws std::runtime_error, yet RunAction returns 0 and lets nothing out. Its report
// names the function and not the exception's own "lost". As Counter records pending exceptions
// alone, the interpreter must have made this text pending in the host before it reported.
TEST(ActionInterpreter, NoOtherExceptionLeavesTheAction) {
    Counter counter;
    Action action;
    action.program.Call(Calling("tick"));
    counter.throwing = true;
    EXPECT_EQ(0, CActionInterpreter(counter).RunAction(action.list.get()));
    EXPECT_THAT(counter.reports,
                ElementsAre(Pair("Exception (action)", "Unknown exception in function \"RunAction\"")));
}

namespace {

// Customer's form with an Accept button whose action the case writes as the designer does (every
// part of an IF and of a LOOP, empty or not); the program records the orders its procedures place;
// few() holds while fewer than three are placed, full() from then on.
struct Orders {
    // The bodies capture this, so an Orders must stay in place while the form can still call it.
    // Capturing name as a pointer is enough, because it points to a string literal that outlives
    // the loop.
    explicit Orders(Customer& customer) : customer(customer) {
        FakeClass& cls = customer.host.DefineClass("CUSTOMER");
        for (const char* name : {"first", "again", "last", "rescued"})
            cls.AddMethod(name, "()V", [this, name](FakeHost&, jobject, const jvalue*) {
                placed.push_back(name);
                return ZeroCell();
            });
        cls.AddMethod("few", "()Z",
                      [this](FakeHost&, jobject, const jvalue*) { return MakeBoolean(placed.size() < 3); })
            .AddMethod("full", "()Z",
                       [this](FakeHost&, jobject, const jvalue*) { return MakeBoolean(placed.size() >= 3); })
            .AddMethod("fail", "()V", Counter::Failing());
        accept = customer.Add(zvkind::Button, "Accept", {190, 100, 80, 24}).Bound();
    }
    zvtest::Chain Placing(const char* name) const { return customer.Calling(name); }
    zvtest::Chain Few() const { return {Function(customer.name, "few", "()Z")}; }

    Customer& customer;
    // Starts on no list, because the button whose action it writes is added at the end of the
    // constructor.
    ActionList accept{nullptr};
    std::vector<std::string> placed;
};

} // namespace

// The user clicks Accept: what follows a LOOP with an empty From part and an IF whose taken branch
// is empty runs, while a call that fails inside them still reaches the rescue clause.
TEST(ActionInterpreter, TheInstructionsAfterAnEmptyFromOrAnEmptyBranchRun) {
    struct Case {
        const char* what;
        std::function<void(Orders&)> write;
        std::vector<std::string> placed;
    };
    const Case cases[] = {
        {"a LOOP with an empty From",
         [](Orders& o) {
             // After "first" one order is placed and full() needs three, so the body runs twice
             // before "last".
             auto loop = o.accept.Call(o.Placing("first")).Loop();
             loop.until.Call({Function(o.customer.name, "full", "()Z")});
             loop.body.Call(o.Placing("again"));
             o.accept.Call(o.Placing("last"));
         },
         {"first", "again", "again", "last"}},
        {"an IF that takes its empty Else",
         [](Orders& o) {
             auto choice = o.accept.Call(o.Placing("first")).If();
             // Orders does not add valid() itself. The case relies on it answering false, which
             // leads to the Else that is left empty.
             choice.condition.Call({Function(o.customer.name, "valid", "()Z")});
             choice.then.Call(o.Placing("again"));
             o.accept.Call(o.Placing("last"));
         },
         {"first", "last"}},
        {"an IF that takes its empty Then",
         [](Orders& o) {
             auto choice = o.accept.Call(o.Placing("first")).If();
             // One order is placed by now and 1 < 3, so few() holds and the empty Then is taken;
             // "again" stands in the other branch and must not appear.
             choice.condition.Call(o.Few());
             choice.otherwise.Call(o.Placing("again"));
             o.accept.Call(o.Placing("last"));
         },
         {"first", "last"}},
        {"a failure inside an IF after an empty LOOP",
         [](Orders& o) {
             // The LOOP is left wholly empty and ends at once. The IF has no condition and so
             // takes Then, where "again" is placed before fail raises. The rescue clause runs
             // next, and "last" is never reached.
             o.accept.Call(o.Placing("first")).Loop();
             o.accept.If().then.Call(o.Placing("again")).Call({Procedure(o.customer.name, "fail", "()V")});
             o.accept.Call(o.Placing("last"));
             o.accept.Rescue().Call(o.Placing("rescued"));
         },
         {"first", "again", "rescued"}},
    };
    // The order matters: Orders adds the features and the button, the case writes the action, and
    // Save comes after both so that the displayed form has them. The hook must exist before
    // Display, or a failure's box would wait for a person.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Customer customer(HostKind::Java);
        Orders orders(customer);
        c.write(orders);
        customer.Save();
        zvtest::MessageBoxHook hook;
        hook.Answer(IDCANCEL); // a box for the failure goes on
        customer.script = [] {
            // SendMessage returns once the click has been handled, so the action has run before
            // the cancel that closes the form is posted.
            SendMessageA(Customer::Control(3), BM_CLICK, 0, 0);
            PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
        };
        customer.Display();
        EXPECT_EQ(c.placed, orders.placed);
    }
}
