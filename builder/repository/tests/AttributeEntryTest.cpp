/*
 * Checks when two features count as equal, what a deleted routine takes with it, how an argument
 * is shown as text, and what the exception classes report once caught. The deletion test compares
 * counters read before and after, so it depends on objects that outlive it being built before the
 * first reading. The other tests compare results directly, two of them from tables of cases.
 */
#include "AllocationCounter.h"
#include "Exceptions.h"
#include "TestRepository.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zvtest::Counted;
using zvtest::TestClass;
using zvtest::TestField;
using zvtest::TestMethod;

// A routine is never the same as a field: a record's accessor stands beside its component.
TEST(AttributeEntry, IsSameNeedsNameTypeOwnerAndKind) {
    // The classes are declared before the features that point to them as owners, so they are
    // destroyed last.
    TestClass account(nullptr, "ACCOUNT"), other(nullptr, "OTHER");
    struct Case {
        const char* name;
        const char* type;
        ClassEntry* owner;
        bool routine;
        bool same;
    } cases[] = {
        {"balance", "INTEGER", &account, false, true}, {"Balance", "INTEGER", &account, false, false},
        {"balance", "REAL", &account, false, false},   {"balance", "INTEGER", &other, false, false},
        {"balance", "INTEGER", nullptr, false, false}, {"balance", "INTEGER", &account, true, false},
    };
    // Each case differs from this field in at most one respect, so a failure points at the one
    // property that was not compared.
    TestField reference("balance", "INTEGER");
    reference.SetOwner(&account);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.type << (c.routine ? " routine" : " field"));
        std::unique_ptr<AttributeEntry> candidate;
        if (c.routine)
            candidate = std::make_unique<TestMethod>(c.name, c.type);
        else
            candidate = std::make_unique<TestField>(c.name, c.type);
        // The owner is set directly, without AddFeature, so the unique_ptr remains the only owner
        // of the candidate.
        candidate->SetOwner(c.owner);
        EXPECT_EQ(c.same, reference.IsSame(candidate.get()));
        // Asked in both directions, because field and routine are different classes and each could
        // answer by its own rule.
        EXPECT_EQ(c.same, candidate->IsSame(&reference));
    }
}

TEST(AttributeEntry, DeletingThroughTheBaseReleasesTheWholeFeature) {
    TestClass integer(nullptr, "INTEGER");
    // Taken after the argument's class exists, so its blocks are part of both readings and cancel
    // out.
    const long before = zvtest::LiveAllocations();
    const int methods = Counted<TestMethod>::live;
    auto* routine = new TestMethod("deposit", "");
    // One argument refers to a class and the other to a type id without a name; both kinds of
    // record have to be freed.
    routine->AddArgument(new ArgumentEntry("amount", &integer));
    routine->AddArgument(new ArgumentEntry(nullptr, 7));
    // The delete goes through the base pointer, so the routine's own part and its arguments are
    // released only if the base destructor is virtual.
    AttributeEntry* feature = routine;
    delete feature;
    EXPECT_EQ(methods, Counted<TestMethod>::live);
    // An equal count also shows that the class "INTEGER", which the argument only refers to, was
    // not deleted.
    EXPECT_EQ(before, zvtest::LiveAllocations()) << "argument records go with their routine";
}

// A missing type is shown as "?", and the name with its colon appears only when there is a name:
// "n" without a type gives "n: ?".
TEST(ArgumentEntry, TextShowsNameAndTypeOrAQuestionMark) {
    TestClass integer(nullptr, "INTEGER");
    struct Case {
        const char* name;
        ClassEntry* type;
        const char* text;
    } cases[] = {{nullptr, nullptr, "?"},
                 {nullptr, &integer, "INTEGER"},
                 {"n", nullptr, "n: ?"},
                 {"n", &integer, "n: INTEGER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ArgumentEntry argument(c.name, c.type);
        EXPECT_EQ(c.name == nullptr, argument.IsUnnamed());
        EXPECT_STREQ(c.text, argument.GetText().c_str());
    }
    // An argument made from an id has no class until SetTypeClass supplies one, and its text then
    // shows that class's name.
    ArgumentEntry byId("n", 42);
    EXPECT_EQ(42, byId.GetTypeId());
    EXPECT_EQ(nullptr, byId.GetTypeClass());
    byId.SetTypeClass(&integer);
    EXPECT_STREQ("n: INTEGER", byId.GetText().c_str());
}

TEST(Exceptions, NamesAndMessagesSurviveBeingThrown) {
    try {
        // Thrown by value and caught by base reference, so the derived object is not sliced and
        // its own name is reported.
        throw ClassNotFoundException("java/lang/Missing.class");
    } catch (const Exceptions& caught) {
        // The expected name ends in "s", unlike the class name; EiffelProjectNotFoundException
        // reports the same text, so the name does not tell the two apart.
        EXPECT_STREQ("ClassNotFoundExceptions", caught.GetName());
        EXPECT_STREQ("java/lang/Missing.class", caught.GetMessage().c_str());
    }
    try {
        throw new EiffelProjectNotFoundException("bank");
    } catch (Exceptions* caught) {
        // An exception thrown as a pointer belongs to whoever catches it; the unique_ptr deletes
        // it even if a check fails.
        std::unique_ptr<Exceptions> owned(caught);
        EXPECT_STREQ("ClassNotFoundExceptions", owned->GetName());
        EXPECT_STREQ("bank", owned->GetMessage().c_str());
    }
    EXPECT_STREQ("ArrayOutOfBoundsException", ArrayOutOfBoundsException("x").GetName());
    EXPECT_STREQ("Exceptions", Exceptions("x").GetName());
}

} // namespace
