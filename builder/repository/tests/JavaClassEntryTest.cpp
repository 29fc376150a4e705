/*
 * Checks what a Java class entry answers about its members, ancestors, interfaces, types and
 * spelling, with the contents read through the Java machine. The tests share one repository kit
 * and open its project A, so they see the same entries, and a class loaded by one test stays
 * loaded for later ones. The first test expects shapes.Shape to be still unloaded and so must run
 * before the tests that load it. Two forms of type names meet here: reflected names such as int,
 * and descriptors such as I, by which features are found.
 */
#include "Exceptions.h"
#include "JavaClassEntry.h"
#include "JavaFieldEntry.h"
#include "JavaMethodEntry.h"
#include "JavaRepositoryKit.h"
#include "JavaTypeName.h"

#include <gtest/gtest.h>

#include <string>

using javatest::RepositoryKit;

namespace {

JavaClassEntry* Class(const char* name) {
    return dynamic_cast<JavaClassEntry*>(RepositoryKit::Shared().Open('A')->FindClass(name));
}

// Joins the full names with single blanks, so one comparison checks the content, order and number
// of the classes. An empty list gives an empty text.
std::string Names(MyList<ClassEntry*>& classes) {
    std::string text;
    for (int i = 0; i < classes.GetCount(); ++i)
        text += std::string(i ? " " : "") + classes[i]->GetFullName().c_str();
    return text;
}

// One line per feature: kind, name, type, descriptor, the argument texts and the declaration text.
std::string Features(ClassEntry& c) {
    std::string text;
    for (int i = 0; i < c.GetCount(); ++i) {
        AttributeEntry* f = c[i];
        text += std::string(f->IsField() ? "F " : "M ") + f->GetName().c_str() + " " + f->GetType().c_str() +
                " " + f->GetTypeText().c_str();
        if (auto* m = dynamic_cast<MethodEntry*>(f)) {
            text += " (";
            for (int a = 0; a < m->GetArguments().GetCount(); ++a)
                text += std::string(a ? ", " : "") + m->GetArguments()[a]->GetText().c_str();
            text += ")";
        }
        text += std::string(" | ") + f->GetText().c_str() + "\n";
    }
    return text;
}

} // namespace

TEST(JavaClassEntry, LoadsTheReflectedMembersOfAClass) {
    JavaClassEntry* shape = Class("shapes.Shape");
    ASSERT_NE(nullptr, shape);
    EXPECT_FALSE(shape->IsLoaded()) << "the scan reads no class contents";
    EXPECT_STREQ("shapes/Shape", shape->GetFullName().c_str());
    // The Java access flags for public, 0x0001, and abstract, 0x0400, added together.
    EXPECT_EQ(0x0401, shape->GetModifiers());
    // The first question about ancestors loads the class. The superclass is the only ancestor;
    // interfaces are kept in a list of their own, in declaration order.
    EXPECT_EQ("java/lang/Object", Names(shape->GetAncestors()));
    ASSERT_EQ(2, shape->GetInterfaces().GetCount());
    EXPECT_STREQ("java/io/Serializable", shape->GetInterfaces()[0]->GetFullName().c_str());
    EXPECT_STREQ("shapes/Named", shape->GetInterfaces()[1]->GetFullName().c_str());
    // The second scale (same name and result type) is refused; the two areas differ in type.
    EXPECT_EQ(
        "F SIDES int I | public static final int shapes.Shape.SIDES\n"
        "F name java.lang.String Ljava/lang/String; | private java.lang.String shapes.Shape.name\n"
        "F grid [[I [[I | protected int[][] shapes.Shape.grid\n"
        "F labels [[Ljava.lang.String; [[Ljava/lang/String; | public java.lang.String[][] "
        "shapes.Shape.labels\n"
        "M area double (D[I)D (double, int[]) | public abstract double shapes.Shape.area(double,int[])\n"
        "M main void ([Ljava/lang/String;)V (String[]) | public static void "
        "shapes.Shape.main(java.lang.String[])\n"
        "M describe java.lang.String (Ljava/lang/String;Z)Ljava/lang/String; (String, boolean) | "
        "public java.lang.String shapes.Shape.describe(java.lang.String,boolean)\n"
        "M area int ()I () | public int shapes.Shape.area()\n"
        "M scale void (I)V (int) | public void shapes.Shape.scale(int)\n",
        Features(*shape));
    EXPECT_TRUE(shape->IsAbstract());
    EXPECT_FALSE(shape->IsInterface());
    EXPECT_TRUE(Class("shapes.Named")->IsInterface());
}

// Features are found by their descriptors, as resource files name them and the program's machine
// is asked for them; the reflected type names find nothing.
TEST(JavaClassEntry, FeaturesAnswerTheirTypesAndKinds) {
    JavaClassEntry* shape = Class("shapes.Shape");
    EXPECT_EQ(nullptr, shape->FindFeature("SIDES", "int"));
    EXPECT_EQ(nullptr, shape->FindFeature("scale", "void"));
    // Shape has two methods named area, and the descriptor picks the one without arguments.
    EXPECT_STREQ("public int shapes.Shape.area()", shape->FindFeature("area", "()I")->GetText().c_str());
    auto* sides = dynamic_cast<JavaFieldEntry*>(shape->FindFeature("SIDES", "I"));
    ASSERT_NE(nullptr, sides);
    EXPECT_FALSE(sides->IsConstant()) << "static final without the constant bit";
    // A field that is no constant still answers a value text, here 0.
    EXPECT_STREQ("0", sides->GetConstantValue().c_str());
    // The entry for a primitive type is named by its descriptor letter, so int leads to the class
    // I.
    EXPECT_EQ(Class("I"), sides->GetTypeClass());
    EXPECT_EQ(Class("java.lang.String"), shape->FindFeature("name", "Ljava/lang/String;")->GetTypeClass());
    EXPECT_EQ(Class("[[I"), shape->FindFeature("grid", "[[I")->GetTypeClass());

    auto* main = dynamic_cast<JavaMethodEntry*>(shape->FindFeature("main", "([Ljava/lang/String;)V"));
    ASSERT_NE(nullptr, main);
    // The result of main is void, which makes it no function and leaves it without a type class.
    EXPECT_FALSE(main->IsFunction());
    EXPECT_EQ(nullptr, main->GetTypeClass());
    EXPECT_FALSE(main->IsAbstract());
    EXPECT_EQ(Class("[Ljava.lang.String;"), main->GetArguments()[0]->GetTypeClass());
    auto* area = dynamic_cast<JavaMethodEntry*>(shape->FindFeature("area", "(D[I)D"));
    EXPECT_TRUE(area->IsFunction());
    EXPECT_TRUE(area->IsAbstract());
    EXPECT_EQ(Class("D"), area->GetTypeClass());
    // Both calls must return the same list. If the second call built the arguments again, the
    // count below would be 4 instead of 2.
    EXPECT_EQ(&area->GetArguments(), &area->GetArguments());
    EXPECT_EQ(2, area->GetArguments().GetCount()) << "the arguments are made once";
}

// The search follows superclasses and, at each of them, the interfaces. Square reaches Named
// through Shape, and the reverse direction from Shape to Square fails. An array conforms to
// java.lang.Object, but not to an array with an unrelated element type.
TEST(JavaClassEntry, ConformsToTable) {
    struct Case {
        const char* from;
        const char* to;
        bool conforms;
    };
    const Case cases[] = {
        {"shapes.Square", "shapes.Square", true},
        {"shapes.Square", "shapes.Shape", true},
        {"shapes.Square", "shapes.Named", true},         // an interface of its superclass
        {"shapes.Square", "java.io.Serializable", true}, // likewise
        {"shapes.Square", "java.lang.Object", true},
        {"shapes.Shape", "shapes.Square", false},
        {"java.lang.String", "java.io.Serializable", true},
        {"java.lang.String", "shapes.Named", false},
        {"[I", "java.lang.Object", true},
        {"[I", "[Ljava.lang.String;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(c.conforms, Class(c.from)->ConformsTo(Class(c.to)));
    }
}

TEST(JavaClassEntry, TypeNamesAndTextsTable) {
    // The first table does not go through Class(), which would open the project, so it is opened
    // here.
    RepositoryKit::Shared().Open('A');
    struct Case {
        const char* name;
        const char* spelled;
    };
    // Each leading bracket becomes a [] at the end, the L and the semicolon around a class name
    // go, and slashes turn into dots. So [[Ljava.lang.String; gives String[][], with java.lang
    // dropped. A plain java/lang/Object keeps its package. The class need not exist, as nowhere.Q
    // shows, and a letter that is no primitive code stays as it is.
    const Case names[] = {
        {"I", "int"},
        {"Z", "boolean"},
        {"V", "void"},
        {"Q", "Q"},
        {"int", "int"},
        {"[I", "int[]"},
        {"[[I", "int[][]"},
        {"[[Ljava.lang.String;", "String[][]"},
        {"Ljava/lang/String;", "String"},
        {"[Lshapes/Shape;", "shapes.Shape[]"},
        {"[Lnowhere.Q;", "nowhere.Q[]"},
        {"java/lang/Object", "java.lang.Object"},
        {"Lion", "Lion"}, // a class of the root package, no descriptor
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.spelled, JavaTypeName(c.name).c_str());
    }
    // The text of a class entry drops java.lang even for a plain class, unlike the conversion
    // above; other packages are kept.
    const Case texts[] = {
        {"java.lang.Object", "Object"},
        {"shapes.Shape", "shapes.Shape"},
        {"[I", "int[]"},
        {"[[Ljava.lang.String;", "String[][]"},
        {"PA", "PA"},
    };
    for (const Case& c : texts) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.spelled, Class(c.name)->GetText().c_str());
    }
    EXPECT_EQ(Class("I"), Class("[I")->GetArrayElementClass());
    EXPECT_EQ(Class("java.lang.String"), Class("[Ljava.lang.String;")->GetArrayElementClass());
    EXPECT_EQ(Class("[I"), Class("[[I")->GetArrayElementClass());
    EXPECT_EQ(nullptr, Class("shapes.Shape")->GetArrayElementClass());
}

TEST(JavaClassEntry, TypeClassTable) {
    RepositoryKit::Shared().Open('A');
    struct Case {
        const char* type;
        bool primitive;
        const char* found; // the class's name, or nullptr
    };
    // The flag tells how the name is to be read: int with the flag set leads to the entry I. Void
    // has no class although it is flagged as primitive, and an empty or unknown name gives null as
    // well.
    const Case cases[] = {
        {"int", true, "I"},
        {"boolean", true, "Z"},
        {"long", true, "J"},
        {"void", true, nullptr},
        {"java.lang.String", false, "String"},
        {"[I", false, "[I"},
        {"", false, nullptr},
        {"nowhere.X", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClassEntry* found = JavaTypeClass(c.type, c.primitive);
        // Both sides write (none) for a missing class, so a null result is never dereferenced and
        // a mismatch prints readable text.
        EXPECT_STREQ(c.found ? c.found : "(none)", found ? found->GetName().c_str() : "(none)");
    }
}

TEST(JavaClassEntry, AClassOfTheRootPackageLoadsByItsSimpleName) {
    JavaClassEntry* pa = Class("PA");
    ASSERT_NE(nullptr, pa);
    // The root package is named with a dot, which must not get into the full name, as the machine
    // knows the class simply as PA.
    EXPECT_STREQ("PA", pa->GetFullName().c_str());
    EXPECT_EQ("java/lang/Object", Names(pa->GetAncestors()));
}

TEST(JavaClassEntry, AClassThatCannotBeLoadedThrowsOnceAndStaysEmpty) {
    RepositoryKit& kit = RepositoryKit::Shared();
    kit.Open('A');
    // The file is removed after the scan, so the tree still has an entry for Gone while its
    // contents can no longer be found.
    ASSERT_TRUE(kit.Remove("dirA\\shapes\\Gone.class"));
    // The message is the class file's name; for a file the machine refused, its reason follows.
    struct Case {
        const char* name;
        std::string message; // the whole message, or its start when the machine gave a reason
        bool whole;
    };
    // For Broken just the start of the message is compared, because the machine's own words follow
    // it. For Gone the message must match as a whole.
    const Case cases[] = {
        {"shapes.Broken", "shapes/Broken.class: java.lang.ClassFormatError: shapes/Broken", false},
        {"shapes.Gone", "shapes/Gone.class", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        JavaClassEntry* c = Class(k.name);
        // Stays empty if nothing is thrown, so a missing exception fails the comparison below.
        std::string message;
        try {
            c->EnsureLoaded();
        } catch (const ClassNotFoundException& e) {
            message = e.GetMessage().c_str();
        }
        EXPECT_EQ(k.message, k.whole ? message : message.substr(0, k.message.size()));
        // The entry remembers the failed attempt: a second call neither throws nor fills anything
        // in.
        EXPECT_NO_THROW(c->EnsureLoaded());
        EXPECT_EQ(0, c->GetCount());
        EXPECT_TRUE(c->GetAncestors().IsEmpty());
    }
}

TEST(JavaClassEntry, IsPublicAsksTheMachineWithoutLoading) {
    // No earlier test in this file loads Hidden, so the unloaded state checked afterwards shows
    // that IsPublic did not read the members.
    JavaClassEntry* hidden = Class("shapes.Hidden");
    EXPECT_FALSE(hidden->IsPublic());
    EXPECT_FALSE(hidden->IsLoaded());
    EXPECT_TRUE(Class("shapes.Square")->IsPublic());
    EXPECT_TRUE(Class("shapes.Broken")->IsPublic()) << "a class the machine does not find is public";
}

TEST(JavaClassEntry, ReloadReadsTheClassAgain) {
    JavaClassEntry* shape = Class("shapes.Shape");
    // The comma operator loads the class before counting, so the number taken is that of a filled
    // entry.
    int features = (shape->EnsureLoaded(), shape->GetCount());
    shape->Reload();
    // Reloading must replace the contents, not add to them: the same number of features, one
    // superclass and two interfaces.
    EXPECT_EQ(features, shape->GetCount());
    EXPECT_EQ("java/lang/Object", Names(shape->GetAncestors()));
    EXPECT_EQ(2, shape->GetInterfaces().GetCount()) << "the interfaces refuse duplicates";
}
