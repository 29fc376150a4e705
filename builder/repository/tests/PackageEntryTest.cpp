/*
 * Checks how packages and classes are added to a tree, found in it, refused and deleted. A fixture
 * builds a small tree, and each accepted element then belongs to its parent, while a refused one
 * stays with the caller. Live object counts and allocation counts prove who deletes what. Two
 * further tests cover the comparison of single elements and the root list.
 */
#include "AllocationCounter.h"
#include "TestRepository.h"

#include <gtest/gtest.h>

namespace {

using zvtest::Counted;
using zvtest::TestClass;
using zvtest::TestPackage;

// "." holds java (with java.lang, which holds java.lang.reflect, and java.util), com and a class.
class PackageTree : public testing::Test {
protected:
    void SetUp() override {
        // Packages carry their full dotted name, also below a parent, and are added to their
        // direct parent.
        java = Package(&root, "java");
        lang = Package(java, "java.lang");
        reflect = Package(lang, "java.lang.reflect");
        util = Package(java, "java.util");
        com = Package(&root, "com");
        root.AddClass(new TestClass(&root, "Top"));
        lang->AddClass(new TestClass(lang, "Object"));
    }
    // The parent owns the package afterwards; the returned pointer is borrowed and ends with the
    // tree.
    static TestPackage* Package(PackageEntry* parent, const char* name) {
        auto* package = new TestPackage(name);
        EXPECT_TRUE(parent->AddPackage(package));
        return package;
    }

    TestPackage root{"."};
    TestPackage *java, *lang, *reflect, *util, *com;
};

TEST_F(PackageTree, FindPackageIgnoresCaseAndAcceptsSlashes) {
    struct Case {
        const char* name;
        PackageEntry* expected;
    } cases[] = {
        {"java", java},      {"JAVA.LANG", lang}, {"java/lang", lang},  {"Java.Lang.Reflect", reflect},
        {"java.util", util}, {"com", com},        {"java.io", nullptr}, {"java.io.File", nullptr},
        {"lang", nullptr},   {"Top", nullptr},    {"", nullptr},        {"java.", nullptr},
    };
    // "lang" alone is not found because the package's name is java.lang. Top is a class, and the
    // empty name and a trailing dot match nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, root.FindPackage(c.name));
    }
}

TEST_F(PackageTree, RefusedElementsStayTheCallersAndLeaveNothingBehind) {
    // Taken before the two refused objects are made, so after their deletion a helper object left
    // behind by a refused add would show as a difference.
    const long before = zvtest::LiveAllocations();
    auto* again = new TestPackage("java");
    EXPECT_FALSE(root.AddPackage(again));
    auto* sameClass = new TestClass(&root, "Top");
    EXPECT_FALSE(root.AddClass(sameClass));
    // The three are java, com and the class Top.
    EXPECT_EQ(3, root.GetCount());
    EXPECT_EQ(java, root.FindPackage("java"));
    EXPECT_STREQ("java", again->GetName().c_str()) << "the refused package is alive";
    delete again;
    delete sameClass;
    EXPECT_EQ(before, zvtest::LiveAllocations());

    // Adding is stricter about case than FindPackage, which takes Java and java for the same name.
    EXPECT_TRUE(root.AddPackage(new TestPackage("Java"))) << "package names are compared with case";
}

TEST_F(PackageTree, ClearDeletesEverythingBelow) {
    const int packages = Counted<TestPackage>::live;
    const int classes = Counted<TestClass>::live;
    root.Clear();
    EXPECT_TRUE(root.IsEmpty());
    // The five are java, java.lang, java.lang.reflect, java.util and com; the root itself stays
    // alive. Object, one of the two classes, lies two levels down, so deletion has to reach below
    // the direct children.
    EXPECT_EQ(packages - 5, Counted<TestPackage>::live);
    EXPECT_EQ(classes - 2, Counted<TestClass>::live);
    EXPECT_EQ(nullptr, root.FindPackage("java"));
}

TEST(PackageEntryElement, IsSameComparesKindThenClassOrPackageName) {
    TestPackage owner(".");
    // Class and package share the name java, so the kind alone can tell them apart.
    PackageEntryElement aClass(new TestClass(&owner, "java"));
    PackageEntryElement equalClass(new TestClass(&owner, "java"));
    PackageEntryElement aPackage(new TestPackage("java"));
    PackageEntryElement equalPackage(new TestPackage("java"));
    PackageEntryElement otherCase(new TestPackage("Java"));
    EXPECT_TRUE(aClass.IsSame(&equalClass));
    EXPECT_TRUE(aPackage.IsSame(&equalPackage));
    EXPECT_FALSE(aClass.IsSame(&aPackage));
    EXPECT_FALSE(aPackage.IsSame(&aClass));
    EXPECT_FALSE(aPackage.IsSame(&otherCase));
    EXPECT_TRUE(aClass.IsClass());
    EXPECT_EQ(aClass.GetClass(), aClass.GetObject());
    EXPECT_EQ(nullptr, aClass.GetPackage());
    EXPECT_EQ(aPackage.GetPackage(), aPackage.GetObject());
    EXPECT_STREQ("java", aPackage.GetName().c_str());
}

TEST(PackageList, IsTheRootNamedDot) {
    // The lookup is a stub, since the test reads just the name and the flag.
    struct Root : PackageList {
        ClassEntry* FindClass(const char*) override { return nullptr; }
    } root;
    EXPECT_STREQ(".", root.GetName().c_str());
    EXPECT_FALSE(root.HasNoFormClasses());
    root.MarkNoFormClasses();
    EXPECT_TRUE(root.HasNoFormClasses());
}

} // namespace
