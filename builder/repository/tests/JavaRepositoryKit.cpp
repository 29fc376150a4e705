/*
 * Writes a fixed set of class files and archives to disk, then points the process at them through
 * the CLASSPATH variable and the Java install folder. This happens once, when the shared kit is
 * first asked for, and therefore before a repository can be opened through it. Opening combines a
 * project folder with the folder above the program, and the resulting package tree can be turned
 * into sorted text for comparison.
 */
#include "JavaRepositoryKit.h"

#include "ClassFileWriter.h"
#include "FixtureClasses.h"
#include "JavaMachine.h"
#include "StoredZipWriter.h"

#include <windows.h>

#include <algorithm>
#include <vector>

using javafixtures::ClassFileWriter;
using javafixtures::StoredZipWriter;

namespace javatest {
namespace {

std::vector<uint8_t> Plain(const std::string& name, const std::string& super = "java/lang/Object") {
    return ClassFileWriter(name, super).Bytes();
}

void WriteDirectories(const javafixtures::JavaKit& kit) {
    std::vector<uint8_t> shape = javafixtures::ShapeClass("shapes");
    kit.Write("dirA/a/b/C.class", Plain("a/b/C"));
    std::vector<uint8_t> wrongMagic = Plain("a/Bad");
    // A class file starts with CA FE BA BE. Changing the last of these bytes leaves the rest well
    // formed, so the magic is the single defect.
    wrongMagic[3] = 0xBF;
    kit.Write("dirA/a/Bad.class", wrongMagic);
    // These two bytes begin the magic correctly, but the file ends inside it.
    kit.Write("dirA/a/Short.class", {0xCA, 0xFE});
    kit.Write("dirA/a/D.class.bak", Plain("a/D"));
    kit.Write("dirA/a/notes.txt", {'h', 'i'});
    kit.Write("dirA/Top.class", Plain("Top"));
    kit.Write("dirA/shared/One.class", Plain("shared/One"));
    kit.Write("dirA/shapes/Shape.class", shape);
    kit.Write("dirA/shapes/Square.class", ClassFileWriter("shapes/Square", "shapes/Shape").Bytes());
    kit.Write("dirA/shapes/Named.class", ClassFileWriter("shapes/Named", "java/lang/Object", 0x0601).Bytes());
    kit.Write("dirA/shapes/Hidden.class",
              ClassFileWriter("shapes/Hidden", "java/lang/Object", 0x0020).Bytes());
    kit.Write("dirA/shapes/Gone.class", Plain("shapes/Gone"));
    // The first half of a good class keeps a valid magic and breaks off later, unlike Short.class.
    kit.Write("dirA/shapes/Broken.class",
              std::vector<uint8_t>(shape.begin(), shape.begin() + shape.size() / 2));
    // Package shared is spread over dirA, dirB and nodirs.zip, and One exists in two of them, with
    // dirA earlier on the class path.
    kit.Write("dirB/shared/One.class", Plain("shared/One"));
    kit.Write("dirB/shared/Two.class", Plain("shared/Two"));
    kit.Write("projA/PA.class", Plain("PA"));
    kit.Write("projB/PB.class", Plain("PB"));
}

void WriteArchives(const javafixtures::JavaKit& kit) {
    kit.Write("good.zip", StoredZipWriter()
                              .Add("META-INF/")
                              .Add("META-INF/MANIFEST.MF", {'M'})
                              .Add("zpkg/")
                              .Add("zpkg/Z.class", Plain("zpkg/Z"))
                              .Add("zpkg/MANIFEST", {'M'})
                              .Add("zpkg/empty.txt")
                              .Comment("built for the repository tests")
                              .Bytes());
    // Without directory entries, packages solo and shared can be learnt only from the paths of
    // their classes.
    kit.Write("nodirs.zip", StoredZipWriter()
                                .Add("solo/S.class", Plain("solo/S"))
                                .Add("shared/Three.class", Plain("shared/Three"))
                                .Bytes());
    std::vector<uint8_t> whole =
        StoredZipWriter().Add("trunc/").Add("trunc/T.class", Plain("trunc/T")).Bytes();
    // A zip without a comment ends in a 22-byte end record, so losing 10 bytes cuts that record
    // while the entries before it stay whole.
    kit.Write("truncated.zip", std::vector<uint8_t>(whole.begin(), whole.end() - 10));
}

std::string ProgramKitFolder() {
    std::string program = javafixtures::ProgramFolder();
    // Drops the last path component: C:\kit\bin gives C:\kit. A path without a backslash comes
    // back whole.
    return program.substr(0, program.find_last_of('\\'));
}

} // namespace

RepositoryKit::RepositoryKit() {
    WriteDirectories(kit_);
    WriteArchives(kit_);
    // Besides real elements the path holds empty ones, between two semicolons and at the end, and
    // a folder that is not created here.
    std::string classPath = ".;" + Path("dirA") + ";;" + Path("dirB") + ";" + Path("good.zip") + ";" +
                            Path("nodirs.zip") + ";" + Path("truncated.zip") + ";" + Path("missing") + ";" +
                            kit_.RuntimeArchive() + ";";
    SetEnvironmentVariableA("CLASSPATH", classPath.c_str());
    JavaMachine::SetInstallFolder(Path("install").c_str());
}

bool RepositoryKit::Remove(const std::string& relative) const {
    // The kit is shared, so a file removed by one test is gone for the tests after it. A file that
    // does not exist gives false.
    return DeleteFileA(Path(relative).c_str()) != 0;
}

RepositoryKit& RepositoryKit::Shared() {
    static RepositoryKit kit;
    return kit;
}

JavaPackageList* RepositoryKit::Open(char project) {
    // The std::string is needed: a literal plus a char would move the pointer instead of appending
    // the letter.
    return OpenJavaRepository(Path(std::string("proj") + project).c_str(), ProgramKitFolder().c_str());
}

// Classes come first on the package's own line, then each sub-package two spaces deeper. A root
// "." with class Top and an empty package java gives ".: Top" and below it "  java:". Sorting
// makes the text independent of the order in the repository.
std::string DumpTree(PackageEntry& package, int depth) {
    std::vector<std::string> classes;
    std::vector<PackageEntry*> packages;
    for (int i = 0; i < package.GetCount(); ++i) {
        if (package[i]->IsClass())
            classes.push_back(package[i]->GetName().c_str());
        else
            packages.push_back(package[i]->GetPackage());
    }
    std::sort(classes.begin(), classes.end());
    std::sort(packages.begin(), packages.end(), [](PackageEntry* a, PackageEntry* b) {
        // One side is made a std::string so that the texts are compared and not two addresses.
        return std::string(a->GetName().c_str()) < b->GetName().c_str();
    });
    std::string text = std::string(2 * depth, ' ') + package.GetName().c_str() + ":";
    for (const std::string& name : classes)
        text += " " + name;
    text += "\n";
    for (PackageEntry* sub : packages)
        text += DumpTree(*sub, depth + 1);
    return text;
}

} // namespace javatest
