/*
 * Checks how a class entry stores its name, accepts and finds features, and passes them on in a
 * copy. Ownership is followed through the live counters of the test feature types: a test reads
 * the counter first and compares it after a refusal, a Clear or a destruction. Accepted features
 * belong to the class entry, while refused ones must be deleted by the test itself.
 */
#include "TestRepository.h"

#include <gtest/gtest.h>

namespace {

using zvtest::Counted;
using zvtest::TestClass;
using zvtest::TestField;
using zvtest::TestMethod;
using zvtest::TestPackage;

// Blanks go from inside the name as well as from its ends, and a null name is stored as the empty
// text.
TEST(ClassEntry, StoresItsNameWithoutBlanks) {
    TestClass generic(nullptr, " ARRAY [ INTEGER ] ");
    EXPECT_STREQ("ARRAY[INTEGER]", generic.GetName().c_str());
    EXPECT_STREQ("ARRAY[INTEGER]", generic.GetFullName().c_str());
    TestClass unnamed(nullptr, nullptr);
    EXPECT_STREQ("", unnamed.GetName().c_str());
}

// Without modifiers a class is neither public nor an interface, yet it counts as a form class.
TEST(ClassEntry, Defaults) {
    TestPackage cluster("base");
    TestClass plain(&cluster, "ANY");
    TestClass visible(&cluster, "ANY", ModifierPublic | ModifierAbstract);
    EXPECT_FALSE(plain.IsInterface());
    EXPECT_TRUE(plain.IsFormClass());
    EXPECT_FALSE(plain.IsPublic());
    EXPECT_TRUE(visible.IsPublic());
    EXPECT_EQ(ModifierPublic | ModifierAbstract, visible.GetModifiers());
    EXPECT_EQ(&cluster, plain.GetPackage());
    plain.AddFeature(new TestField("count", "INTEGER"));
    // For this plain class, loading and reloading must leave features added by hand in place, so
    // the count stays 1.
    plain.EnsureLoaded();
    plain.Reload();
    EXPECT_EQ(1, plain.GetCount());
}

TEST(ClassEntry, AddFeatureRefusesAnEqualFeatureAndLeavesItToTheCaller) {
    TestClass owner(nullptr, "ACCOUNT");
    auto* balance = new TestField("balance", "INTEGER");
    // The pointer is used below, so the test stops here if the feature was not taken over.
    ASSERT_TRUE(owner.AddFeature(balance));
    EXPECT_EQ(&owner, balance->GetOwner());
    struct Case {
        const char* what;
        AttributeEntry* feature;
        bool accepted;
    } cases[] = {
        {"same name and type", new TestField("balance", "INTEGER"), false},
        // A routine stands beside a field of its name and type, as a record's accessor does.
        {"a routine of the same name and type", new TestMethod("balance", "INTEGER"), true},
        {"a second such routine", new TestMethod("balance", "INTEGER"), false},
        {"same name, other type", new TestMethod("balance", "REAL"), true},
        {"other name", new TestField("owner", "STRING"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read after all the candidates were created, so the count can change only if AddFeature
        // deletes one.
        const int liveFields = Counted<TestField>::live;
        const bool accepted = owner.AddFeature(c.feature);
        EXPECT_EQ(c.accepted, accepted);
        EXPECT_EQ(liveFields, Counted<TestField>::live) << "a refused feature is not deleted";
        // The list did not take the refused feature, so without this delete it would leak.
        if (!accepted)
            delete c.feature;
    }
    // The first balance field plus the three accepted rows.
    EXPECT_EQ(4, owner.GetCount());
}

TEST(ClassEntry, FindFeatureMatchesNameAndTypeExactly) {
    TestClass owner(nullptr, "ACCOUNT");
    // Two features share a name and differ in type, so a lookup by name alone would give the first
    // one for both.
    AttributeEntry* first = new TestField("balance", "INTEGER");
    AttributeEntry* other = new TestMethod("balance", "REAL");
    owner.AddFeature(first);
    owner.AddFeature(other);
    EXPECT_EQ(first, owner.FindFeature("balance", "INTEGER"));
    EXPECT_EQ(other, owner.FindFeature("balance", "REAL"));
    EXPECT_EQ(nullptr, owner.FindFeature("Balance", "INTEGER"));
    EXPECT_EQ(nullptr, owner.FindFeature("balance", "integer"));
    // A null type is no wildcard: it finds nothing even though the name exists.
    EXPECT_EQ(nullptr, owner.FindFeature("balance", nullptr));
}

// Clear must delete the features at once and leave the entry usable; the field added afterwards is
// then deleted by the destructor at the end of the block.
TEST(ClassEntry, ClearAndDestructionDeleteTheFeatures) {
    const int fields = Counted<TestField>::live;
    const int methods = Counted<TestMethod>::live;
    {
        TestClass owner(nullptr, "ACCOUNT");
        owner.AddFeature(new TestField("a", "INTEGER"));
        owner.AddFeature(new TestMethod("b", ""));
        owner.Clear();
        EXPECT_TRUE(owner.IsEmpty());
        EXPECT_EQ(fields, Counted<TestField>::live);
        EXPECT_EQ(methods, Counted<TestMethod>::live);
        owner.AddFeature(new TestField("c", "INTEGER"));
    }
    EXPECT_EQ(fields, Counted<TestField>::live);
}

// After CopyFrom two class entries hold the same feature pointer, but only the copy may delete it.
// The test copies twice, deletes the source first and the copy second, and watches the field count
// at each step.
TEST(ClassEntry, CopyFromSharesTheFeaturesWithoutDeletingThemTwice) {
    const int fields = Counted<TestField>::live;
    TestPackage cluster("base");
    TestClass ancestor(&cluster, "ANY");
    // On the heap, so that it can be destroyed while the copy is still alive.
    auto* source = new TestClass(&cluster, "ACCOUNT", ModifierPublic);
    source->AddAncestor(&ancestor);
    auto* balance = new TestField("balance", "INTEGER");
    source->AddFeature(balance);
    {
        TestClass copy(nullptr, "OLD");
        copy.AddFeature(new TestField("stale", "INTEGER"));
        copy.CopyFrom(*source);
        // Now the copy already holds the shared feature; if it were deleted as an old one, the
        // list would be left with a dangling pointer.
        copy.CopyFrom(*source);
        // Before copying, "stale" and "balance" make two fields above the start; only "balance"
        // may remain.
        EXPECT_EQ(fields + 1, Counted<TestField>::live)
            << "the copy's old feature is deleted, the shared one kept";
        ASSERT_EQ(1, copy.GetCount());
        EXPECT_EQ(balance, copy[0]);
        // The owner link has moved to the copy, so it does not dangle once the source is gone.
        EXPECT_EQ(&copy, balance->GetOwner());
        EXPECT_STREQ("ACCOUNT", copy.GetName().c_str());
        EXPECT_EQ(&cluster, copy.GetPackage());
        EXPECT_EQ(ModifierPublic, copy.GetModifiers());
        ASSERT_EQ(1, copy.GetAncestors().GetCount());
        // The ancestor list holds one entry after two copies, so ancestors are replaced and not
        // appended.
        EXPECT_EQ(&ancestor, copy.GetAncestors()[0]);
        delete source;
        EXPECT_EQ(fields + 1, Counted<TestField>::live) << "the copy now owns the feature";
        EXPECT_EQ(balance, copy.FindFeature("balance", "INTEGER"));
    }
    // The copy's destructor has deleted the shared field exactly once, which brings the count back
    // to its start.
    EXPECT_EQ(fields, Counted<TestField>::live);
}

} // namespace
