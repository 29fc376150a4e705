/*
 * Checks how folders and archives on the class path are scanned into one tree of packages, and how
 * classes and class files are found through it. Tests of the shared list open project A first,
 * because the list keeps whatever project was opened last; others build lists of their own. Trees
 * are compared as text by DumpTree. Packages own their elements, so the tests also watch who keeps
 * an element when one is refused or taken over.
 */
#include "JavaClassEntry.h"
#include "JavaPackageList.h"
#include "JavaRepositoryKit.h"
#include "ClassFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using javatest::DumpTree;
using javatest::RepositoryKit;

TEST(JavaPackageList, ScansFoldersAndArchivesIntoOnePackageTree) {
    // In the dump a line holds a package, a colon and its classes, indented by depth below the
    // root, which is named with a dot. A package without classes, such as java, still appears
    // because it holds other packages.
    JavaPackageList* list = RepositoryKit::Shared().Open('A');
    // Not listed: a/Bad (wrong magic number), a/Short (four bytes missing), notes.txt, solo/S (an
    // archive class without its package), the truncated archive, META-INF/MANIFEST.MF and
    // zpkg/empty.txt (other extensions). Listed once: shared/One of both folders.
    EXPECT_EQ(".: PA Top\n"
              "  META-INF:\n"
              "  a: D.class\n"
              "    a.b: C\n"
              "  java:\n"
              "    java.io: Serializable\n"
              "    java.lang: Object String\n"
              "  shapes: Broken Gone Hidden Named Shape Square\n"
              "  shared: One Three Two\n"
              "  zpkg: MANIFEST Z\n",
              DumpTree(*list));
}

TEST(JavaPackageList, FindClassTable) {
    JavaPackageList* list = RepositoryKit::Shared().Open('A');
    struct Case {
        const char* name;
        const char* package; // of the class found; "" for none, nullptr when nothing is found
        const char* className;
    };
    // Dots and slashes both separate packages. The package part ignores case, the class name does
    // not. A qualified name that is not in the tree gives null, but a simple one such as Unknown
    // gets an entry made on demand, which has no package. Array names count as simple even with
    // dots inside.
    const Case cases[] = {
        {"java.lang.Object", "java.lang", "Object"},
        {"java/lang/String", "java.lang", "String"},
        {"JAVA.LANG.Object", "java.lang", "Object"},
        {"java.lang.object", nullptr, nullptr},
        {"a.b.C", "a.b", "C"},
        {"a/b/C", "a.b", "C"},
        {"shared.Three", "shared", "Three"},
        {"solo.S", nullptr, nullptr},
        {"nowhere.X", nullptr, nullptr},
        {"Top", ".", "Top"},
        {"I", "", "I"},
        {"[I", "", "[I"},
        {"[Ljava.lang.String;", "", "[Ljava.lang.String;"},
        {"Unknown", "", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassEntry* found = list->FindClass(c.name);
        if (c.package == nullptr) {
            EXPECT_EQ(nullptr, found);
            continue;
        }
        ASSERT_NE(nullptr, found);
        EXPECT_STREQ(c.className, found->GetName().c_str());
        EXPECT_STREQ(c.package, found->GetPackage() ? found->GetPackage()->GetName().c_str() : "");
        EXPECT_EQ(found, list->FindClass(c.name)) << "found again as the same object";
    }
    // The only class in solo was refused, and no empty package is left behind for it.
    EXPECT_EQ(nullptr, list->FindPackage("solo"));
}

TEST(JavaPackageList, OpensOnceForADirectoryAndAgainForAnother) {
    RepositoryKit& kit = RepositoryKit::Shared();
    JavaPackageList* list = kit.Open('A');
    ClassEntry* ints = list->FindClass("[I");
    // Asking now makes the array entry find its ancestor in A's tree, which the later opening of B
    // clears.
    ASSERT_EQ(1, ints->GetAncestors().GetCount());
    // Written after A was scanned, so a second scan would find it.
    kit.Write("projA/Later.class", javafixtures::ClassFileWriter("Later", "java/lang/Object").Bytes());
    EXPECT_EQ(list, kit.Open('A'));
    // FindClassElement looks in the tree alone. FindClass would make an entry for a simple name
    // like Later and never answer null.
    EXPECT_EQ(nullptr, JavaPackageEntry::FindClassElement(*list, "Later"))
        << "the same directory is not scanned again";

    kit.Open('B');
    EXPECT_EQ(nullptr, JavaPackageEntry::FindClassElement(*list, "PA"));
    EXPECT_NE(nullptr, JavaPackageEntry::FindClassElement(*list, "PB"));
    EXPECT_NE(nullptr, list->FindClass("a.b.C"));

    // The on-demand array class outlives the cleared tree and finds the new java.lang.Object.
    EXPECT_EQ(ints, list->FindClass("[I"));
    ASSERT_EQ(1, ints->GetAncestors().GetCount());
    EXPECT_EQ(list->FindClass("java.lang.Object"), ints->GetAncestors()[0]);
}

TEST(JavaPackageList, AddPackageMakesMissingAncestorsAndRefusesDuplicates) {
    JavaPackageList list;
    // The trailing slash is dropped and the slashes become dots. The list takes ownership of the
    // package when AddPackage returns true.
    auto* deep = new JavaPackageEntry("x/y/z/");
    EXPECT_TRUE(list.AddPackage(deep));
    EXPECT_EQ(deep, list.FindPackage("x.y.z"));
    ASSERT_NE(nullptr, list.FindPackage("x.y"));
    EXPECT_STREQ("x.y", list.FindPackage("x.y")->GetName().c_str());
    // This one lives on the stack, so a refusal has to leave it with the caller and not delete it.
    JavaPackageEntry again("x/y/z");
    EXPECT_FALSE(list.AddPackage(&again)) << "the tree keeps the first";
    // Adding K again changes nothing and a .txt file is ignored. Unlike AddPackage, adding a class
    // makes no packages, so q/K.class is dropped because q does not exist.
    list.AddClassByPath("x/y/z/K.class");
    list.AddClassByPath("x/y/z/K.class");
    list.AddClassByPath("x/y/z/K.txt");
    list.AddClassByPath("q/K.class");
    EXPECT_EQ(".:\n  x:\n    x.y:\n      x.y.z: K\n", DumpTree(list));
}

TEST(JavaPackageList, FindClassFileReadsFromFoldersAndArchives) {
    // FindClassFile takes no list, so the project must be open for it to have a class path to
    // search.
    RepositoryKit::Shared().Open('A');
    // The same writer made the fixture's files, so building the class again gives the exact bytes
    // to expect.
    std::vector<uint8_t> expected = javafixtures::ClassFileWriter("zpkg/Z", "java/lang/Object").Bytes();
    std::unique_ptr<ClassFileRecord> fromArchive = FindClassFile("zpkg/Z.class");
    ASSERT_NE(nullptr, fromArchive);
    EXPECT_EQ(expected, std::vector<uint8_t>(fromArchive->data, fromArchive->data + fromArchive->size));
    std::unique_ptr<ClassFileRecord> fromFolder = FindClassFile("a/b/C.class");
    ASSERT_NE(nullptr, fromFolder);
    EXPECT_EQ(javafixtures::ClassFileWriter("a/b/C", "java/lang/Object").Bytes(),
              std::vector<uint8_t>(fromFolder->data, fromFolder->data + fromFolder->size));
    EXPECT_EQ(nullptr, FindClassFile("trunc/T.class")) << "the truncated archive holds nothing";
    // File names are matched with their case; the archive holds Z, not z.
    EXPECT_EQ(nullptr, FindClassFile("zpkg/z.class"));
}

TEST(JavaClassPath, SplitsElementsAsWrittenAndKeepsThoseThatExist) {
    RepositoryKit& kit = RepositoryKit::Shared();
    std::string text = kit.Path("dirA") + ";;" + kit.Path("missing") + ";" + kit.Path("good.zip") + ";";
    JavaClassPath classPath(text.c_str());
    const MyList<MyString>& elements = classPath.GetElements();
    // The text splits into dirA, an empty element, missing and good.zip. Just dirA and good.zip
    // exist, which leaves two entries: kind 0 for the folder and kind 1 for the archive.
    ASSERT_EQ(4, elements.GetCount()) << "a trailing ';' adds no element";
    EXPECT_STREQ("", elements[1].c_str());
    EXPECT_STREQ(kit.Path("missing").c_str(), elements[2].c_str());
    ASSERT_EQ(2u, classPath.GetEntries().size());
    EXPECT_EQ(0, classPath.GetEntries()[0].kind);
    EXPECT_EQ(1, classPath.GetEntries()[1].kind);
}

TEST(JavaPackageEntry, CopyFromTakesOverTheElementsSoEachHasOneOwner) {
    JavaPackageEntry source("p/q/");
    source.AddClassByName("A");
    source.AddClassByName("A");
    // The source owns this package until CopyFrom hands it over.
    source.AddPackage(new JavaPackageEntry("p/q/r"));
    {
        // The inner block destroys the copy before the source is looked at again. The copy gives
        // up its own name and its class Old for those of the source, while the source keeps its
        // name but no elements.
        JavaPackageEntry copy("other");
        copy.AddClassByName("Old");
        copy.CopyFrom(source);
        EXPECT_STREQ("p.q", copy.GetName().c_str());
        EXPECT_EQ("p.q: A\n  p.q.r:\n", DumpTree(copy));
        EXPECT_EQ(nullptr, copy.FindClass("Old"));
        EXPECT_TRUE(source.IsEmpty());
    }
    EXPECT_EQ("p.q:\n", DumpTree(source)) << "the copy deleted what it took over, and only that";
}
