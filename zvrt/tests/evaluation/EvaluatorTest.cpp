/*
 * Checks the three walks over a feature chain: evaluating it, assigning to its last link and
 * calling it as a procedure. The tests build a Bank, whose fake program holds an account and a
 * person, write a chain into an OwnedChain and run a walk from the account. They then look at the
 * value returned, the fields of the fake objects, the description of what was thrown, or the log
 * of JNI slots used. Most of them run for both an Eiffel and a Java host, as the two kinds use
 * different slots for the same chain.
 */
#include "Evaluator.h"

#include "BankModel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zvhost;
using namespace bank;
using ::testing::Contains;
using ::testing::Not;
using zvtest::Chain;

namespace {

const HostKind kKinds[] = {HostKind::Eiffel, HostKind::Java};

std::vector<std::string> SlotNames(const FakeHost& host) {
    std::vector<std::string> names;
    for (int slot : host.Slots())
        names.push_back(SlotName(slot));
    return names;
}

// Looks through the whole log since the host was made or last cleared, so earlier calls count too.
bool Called(const FakeHost& host, const char* slot) {
    std::vector<std::string> names = SlotNames(host);
    return std::find(names.begin(), names.end(), slot) != names.end();
}

enum class Walk { Evaluate, Assign, Call };

// Lets one table of faults drive all three walks. The value 5 is a filler for the assignments, and
// no case checks it.
void RunWalk(Walk walk, const Bank& bank, stobject* item) {
    switch (walk) {
    case Walk::Evaluate:
        zvrt_evaluate(bank.account, bank.account, item);
        break;
    case Walk::Assign:
        zvrt_assign(bank.account, bank.account, item, MakeInt(5));
        break;
    case Walk::Call:
        zvrt_call(bank.account, bank.account, item);
        break;
    }
}

} // namespace

TEST(Evaluator, ChainsEvaluateToTheValueOfTheirLastLink) {
    struct Case {
        const char* what;
        Chain chain;
        bool withOwner;
        std::function<void(const Bank&, jvalue)> check;
    };
    // Compares the 32-bit member of the cell; the test after this one checks the full width for
    // Eiffel.
    const auto isInt = [](jint expected) {
        return [expected](const Bank&, jvalue v) { EXPECT_EQ(expected, v.i); };
    };
    // The account starts with a balance of -7 and its owner has the age 42. Depositing 10 returns
    // the new balance, -7 + 10 = 3. A Void link in the middle is no fault when evaluating: the
    // walk stops and gives 0.
    const Case cases[] = {
        {"Current alone", {Current()}, true, [](const Bank& b, jvalue v) { EXPECT_EQ(b.account, v.l); }},
        {"Current then an attribute", {Current(), Balance()}, true, isInt(-7)},
        {"an attribute in the middle", {Owner(), Age()}, true, isInt(42)},
        {"a function in the middle", {Holder(), Age()}, true, isInt(42)},
        {"a reference at the end",
         {Owner()},
         true,
         [](const Bank& b, jvalue v) { EXPECT_EQ(b.person, v.l); }},
        {"a double attribute", {Rate()}, true, [](const Bank&, jvalue v) { EXPECT_EQ(2.5, v.d); }},
        {"a Void attribute in the middle", {Owner(), Age()}, false, isInt(0)},
        {"a Void function result in the middle", {Holder(), Age()}, false, isInt(0)},
        {"a function with an argument",
         {Function("ACCOUNT", "deposit", "(I)I", {IntArg(10)})},
         true,
         isInt(3)},
    };
    for (HostKind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ": " + c.what);
            // A new bank for each case, because a deposit changes the balance that other cases
            // rely on.
            Bank bank(kind, c.withOwner);
            OwnedChain chain(c.chain);
            c.check(bank, zvrt_evaluate(bank.account, bank.account, chain.get()));
        }
    }
}

// Reading j compares all 64 bits, so leftovers in the upper half of the cell would show. Integers
// and references both take the long slots here, and doubles keep their own. The log is checked
// last, once all the walks have run, so that the int slots are ruled out for every one of them.
TEST(Evaluator, EiffelValuesTravelWholeThroughTheLongSlotsAndDoublesThroughTheirOwn) {
    Bank bank(HostKind::Eiffel);
    OwnedChain age({Holder(), Age()});
    OwnedChain rate({Rate()});
    OwnedChain owner({Owner()});
    OwnedChain balance({Balance()});
    EXPECT_EQ(42, zvrt_evaluate(bank.account, bank.account, age.get()).j);
    EXPECT_EQ(2.5, zvrt_evaluate(bank.account, bank.account, rate.get()).d);
    // True integers arrive sign-extended.
    EXPECT_EQ(-7, zvrt_evaluate(bank.account, bank.account, balance.get()).j);
    jobject other = bank.host.NewObject("PERSON");
    zvrt_assign(bank.account, bank.account, owner.get(), MakeRef(other));
    EXPECT_EQ(other, bank.host.FieldValue(bank.account, "owner").l);
    for (const char* slot : {"CallLongMethodA", "GetLongField", "GetDoubleField", "SetLongField"})
        EXPECT_THAT(SlotNames(bank.host), Contains(slot));
    for (const char* slot : {"CallIntMethodA", "GetIntField", "SetIntField"})
        EXPECT_THAT(SlotNames(bank.host), Not(Contains(slot)));
}

// The feature kind may be written 'P' or 'p'. The procedure close sets the balance to 0, which was
// -7 before, so the field shows that it really ran.
TEST(Evaluator, ProceduresAreCalledUnderTheirSignatures) {
    for (HostKind kind : kKinds) {
        for (char letter : {'P', 'p'}) {
            SCOPED_TRACE(std::string(KindName(kind)) + " " + letter);
            Bank bank(kind);
            OwnedChain close({Current(), {letter, "ACCOUNT", "close", "()V", {}}});
            zvrt_call(bank.account, bank.account, close.get());
            EXPECT_EQ(0, bank.host.FieldValue(bank.account, "balance").i);
            EXPECT_TRUE(Called(bank.host, "CallVoidMethodA"));
        }
    }
}

// The chains move on to the person, but their argument is the account's balance, so it must be
// read from the root and not from the link reached. The functions greet and remember pass on -7.
// The assignment through deposit adds -7 to the balance of -7, giving -14, and its own value of 1
// is dropped.
TEST(Evaluator, ArgumentsAreEvaluatedFromTheRootObjectInEveryWalk) {
    for (HostKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        Bank bank(kind);
        OwnedChain greet({Holder(), Function("PERSON", "greet", "(I)I", {BalanceArg()})});
        EXPECT_EQ(-7, zvrt_evaluate(bank.account, bank.account, greet.get()).i);
        OwnedChain remember({Owner(), Procedure("PERSON", "remember", "(I)V", {BalanceArg()})});
        zvrt_call(bank.account, bank.account, remember.get());
        EXPECT_EQ(-7, bank.host.FieldValue(bank.person, "age").i);
        OwnedChain through({Function("ACCOUNT", "deposit", "(I)I", {BalanceArg()})});
        zvrt_assign(bank.account, bank.account, through.get(), MakeInt(1));
        EXPECT_EQ(-14, bank.host.FieldValue(bank.account, "balance").i);
    }
}

// With 31 arguments of 2 the sum is 62. One more is refused before the method is even looked up,
// so no call is made with part of the arguments.
TEST(Evaluator, ThirtyOneArgumentsAreTheMost) {
    for (HostKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        Bank bank(kind);
        OwnedChain most({Procedure("ACCOUNT", "sum31", "(" + std::string(31, 'I') + ")V",
                                   std::vector<zvtest::Arg>(31, IntArg(2)))});
        zvrt_call(bank.account, bank.account, most.get());
        EXPECT_EQ(62, bank.host.FieldValue(bank.account, "balance").i);

        // The call just made has left GetMethodID and CallVoidMethodA in the log, which would make
        // the checks below fail.
        bank.host.ClearLog();
        OwnedChain tooMany({Procedure("ACCOUNT", "sum32", "(" + std::string(32, 'I') + ")V",
                                      std::vector<zvtest::Arg>(32, IntArg(2)))});
        auto thrown = Thrown([&] { zvrt_call(bank.account, bank.account, tooMany.get()); });
        ASSERT_TRUE(thrown);
        EXPECT_STREQ("Too many parameters in feature call", thrown->GetDescription());
        EXPECT_FALSE(Called(bank.host, "GetMethodID"));
        EXPECT_FALSE(Called(bank.host, "CallVoidMethodA"));
    }
}

// Both objects are null, since a stored value needs neither. A plain literal gives the address of
// the text kept in the item, so the result is valid no longer than holder is. With the feature
// kind 'C' the same text becomes a string of the host, and an exception check follows its
// creation.
TEST(Evaluator, StoredValuesAreReadWithoutAskingTheProgram) {
    RegisteredHost host(HostKind::Java);
    OwnedItem holder(zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr));
    stobject* literal = itemlayout::AppendLiteral(holder.get(), zvid::OrderedTag, zvid::StringTag, "Smith");
    jvalue text = zvrt_evaluate(nullptr, nullptr, literal);
    // Compares addresses and not contents: the text is handed out without a copy.
    EXPECT_EQ(zvf_get_prop_str(zvf_get_prop(literal, zvid::Value)), static_cast<const void*>(text.l));
    EXPECT_TRUE(host.Log().empty());

    zvf_set_prop_char(zvf_get_prop(literal, zvid::FeatureKind), 'C');
    jvalue constant = zvrt_evaluate(nullptr, nullptr, literal);
    EXPECT_EQ("Smith", host.Text(constant.l));
    EXPECT_THAT(SlotNames(host), ::testing::ElementsAre("NewStringUTF", "ExceptionOccurred"));
}

TEST(Evaluator, AssignmentWritesTheLastLinkOrNothing) {
    for (HostKind kind : kKinds) {
        SCOPED_TRACE(KindName(kind));
        {
            Bank bank(kind);
            OwnedChain age({Owner(), Age()});
            zvrt_assign(bank.account, bank.account, age.get(), MakeInt(50));
            EXPECT_EQ(50, bank.host.FieldValue(bank.person, "age").i);
        }
        {
            // Through a Void middle link nothing is written and nothing fails.
            Bank bank(kind, false);
            OwnedChain age({Owner(), Age()});
            zvrt_assign(bank.account, bank.account, age.get(), MakeInt(50));
            // The person still exists in this bank but is not linked to the account, so the age
            // must keep its first value of 42.
            EXPECT_EQ(42, bank.host.FieldValue(bank.person, "age").i);
        }
        {
            // A chain ending in a function calls it and assigns nothing.
            Bank bank(kind);
            OwnedChain holder({Holder()});
            zvrt_assign(bank.account, bank.account, holder.get(), MakeRef(nullptr));
            // The owner is unchanged although null was assigned: the function ran and the value
            // went nowhere.
            EXPECT_EQ(bank.person, bank.host.FieldValue(bank.account, "owner").l);
            EXPECT_TRUE(
                Called(bank.host, kind == HostKind::Eiffel ? "CallLongMethodA" : "CallObjectMethodA"));
        }
    }
}

// The feature kind 'P' would make an ordinary link callable, so the empty log shows that the
// item's sign is looked at first. Both walks return without throwing.
TEST(Evaluator, AnchorsAndReferencesAreNothingToAssignOrCall) {
    for (int sign : {zvid::Anchor, zvid::Reference, zvid::AnchorKind, zvid::ExpandedReference}) {
        SCOPED_TRACE(sign);
        Bank bank(HostKind::Java);
        OwnedItem item(zvf_create_property(zvid::OrderedTag, sign, nullptr));
        zvf_set_prop_char(zvf_add_property(item.get(), zvid::CharacterTag, zvid::FeatureKind, nullptr), 'P');
        zvrt_assign(bank.account, bank.account, item.get(), MakeInt(1));
        zvrt_call(bank.account, bank.account, item.get());
        EXPECT_TRUE(bank.host.Log().empty());
    }
}

TEST(Evaluator, FaultsRaiseTheirTexts) {
    struct Case {
        const char* what;
        Walk walk;
        Chain chain;
        const char* description;
        bool withOwner = true;
    };
    // The text for a missing field differs by a space before the line break: it is there when the
    // field is read last or ahead of a call, and absent when it is written or stands in the middle
    // of an evaluation. The cases fix both forms.
    const Link missing = Attribute("ACCOUNT", "nothing", "I");
    // The walks differ in how they treat Void. Before a procedure call a Void link is a fault,
    // named by its attribute or by a general text for a function result, whereas evaluation gives
    // 0 and assignment does nothing. The argument without a chain is reported with an empty class
    // name, hence ".deposit".
    const Case cases[] = {
        {"a procedure evaluated",
         Walk::Evaluate,
         {Procedure("ACCOUNT", "close", "()V")},
         "Incorrect usage of procedure call"},
        {"a type qualifier last",
         Walk::Evaluate,
         {{'T', "ACCOUNT", "", "", {}}},
         "TYPE tag cannot be used as terminal"},
        {"an unknown letter", Walk::Evaluate, {{'Q', "ACCOUNT", "", "", {}}}, "Unknown tag value"},
        {"a constant assigned",
         Walk::Assign,
         {{'C', "ACCOUNT", "limit", "I", {}}},
         "Obsolete usage of constant"},
        {"Current assigned", Walk::Assign, {Current()}, "Unknown tag value"},
        {"Current called", Walk::Call, {Current()}, "Current cannot be used as terminal in a procedure call"},
        {"an attribute called",
         Walk::Call,
         {Balance()},
         "Incorrect use of attribute instead of procedure call"},
        {"a function called", Walk::Call, {Holder()}, "Incorrect use of function instead of procedure call"},
        {"a procedure in the middle",
         Walk::Call,
         {Procedure("ACCOUNT", "close", "()V"), Balance()},
         "Incorrect procedure call"},
        {"a missing field last", Walk::Evaluate, {missing}, "field not found \nACCOUNT.nothing"},
        {"a missing field written", Walk::Assign, {missing}, "field not found\nACCOUNT.nothing"},
        {"a missing field in the middle",
         Walk::Evaluate,
         {missing, Age()},
         "field not found\nACCOUNT.nothing"},
        {"a missing field before a call",
         Walk::Call,
         {missing, Procedure("PERSON", "remember", "(I)V")},
         "field not found \nACCOUNT.nothing"},
        {"an unknown class", Walk::Evaluate, {Attribute("NOPE", "balance", "I")}, "class not found \nNOPE"},
        {"an unknown routine class", Walk::Call, {Procedure("NOPE", "close", "()V")}, "Unknown class \nNOPE"},
        {"an unknown routine",
         Walk::Call,
         {Procedure("ACCOUNT", "open", "()V")},
         "Unknown procedure \nACCOUNT.open"},
        {"a Void attribute before a call",
         Walk::Call,
         {Owner(), Procedure("PERSON", "remember", "(I)V")},
         "ACCOUNT.owner",
         false},
        {"a Void function result before a call",
         Walk::Call,
         {Holder(), Procedure("PERSON", "remember", "(I)V")},
         "Void function result used in feature call.",
         false},
        {"a routine that raises", Walk::Call, {Procedure("ACCOUNT", "fail", "()V")}, "ACCOUNT.fail"},
        {"an argument without its chain",
         Walk::Call,
         {Procedure("ACCOUNT", "deposit", "(I)I", {{"n", "INTEGER", std::monostate{}}})},
         "Parameter missed\n.deposit"},
    };
    for (HostKind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KindName(kind)) + ": " + c.what);
            Bank bank(kind, c.withOwner);
            OwnedChain chain(c.chain);
            auto thrown = Thrown([&] { RunWalk(c.walk, bank, chain.get()); });
            // Stops here when nothing was thrown, because the next line reads the exception.
            ASSERT_TRUE(thrown);
            EXPECT_STREQ(c.description, thrown->GetDescription());
        }
    }
}

// The chain is complete when built and loses its signature afterwards. The field does exist, so
// the fault comes from the missing signature and not from a failed lookup.
TEST(Evaluator, AJavaLinkNeedsItsSignature) {
    Bank bank(HostKind::Java);
    OwnedChain chain({Attribute("ACCOUNT", "balance", "I")});
    zvf_remove_property(zvf_get_prop(chain.get(), zvid::Signature));
    auto thrown = Thrown([&] { zvrt_evaluate(bank.account, bank.account, chain.get()); });
    ASSERT_TRUE(thrown);
    EXPECT_STREQ("Missed feature signature", thrown->GetDescription());
}

// The class name comes from the Age link, PERSON, and not from the first link's ACCOUNT. A
// property that the last link lacks gives null, as does a null chain, so callers have to check
// before they read it.
TEST(Evaluator, TheLastLinkOfAChainGivesItsProperty) {
    OwnedChain chain({Owner(), Age()});
    EXPECT_STREQ("PERSON", zvf_get_prop_str(zvrt_chain_last_prop(chain.get(), zvid::ClassName)));
    EXPECT_EQ(nullptr, zvrt_chain_last_prop(chain.get(), zvid::Value));
    EXPECT_EQ(nullptr, zvrt_chain_last_prop(nullptr, zvid::ClassName));
}
