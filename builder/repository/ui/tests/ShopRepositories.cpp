/*
 * Puts one of two small repositories in place and makes it the current one. For Eiffel, a text
 * description goes to a temporary file that an environment variable names, and the project is then
 * opened by name; for Java, class files are generated once per process and found through the class
 * path. The lookups by name search whichever repository is current at the time of the call, so one
 * has to be opened before them. A failed lookup is recorded with gtest and yields null, and the
 * caller goes on running.
 */
#include "ShopRepositories.h"

#include "ClassEntry.h"
#include "ClassFileWriter.h"
#include "CompilerLibrary.h"
#include "CurrentRepository.h"
#include "EiffelProject.h"
#include "JavaKit.h"
#include "JavaMachine.h"
#include "JavaPackageList.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace shoptest {
namespace {

// A line belongs to the class or routine above it, so the order of lines matters, and the tests
// compare features in this order. Both projects define ORDER_FORM and DISPLAYABLE differently,
// which lets a test tell them apart. The constant big exceeds the 32-bit maximum of 2147483647,
// and its type INTEGER_64 is deliberately absent from the classes.
const char* const kShopUniverse = R"(project shop
cluster kernel C:\shop\kernel
class STRING
class INTEGER
expanded
class DOUBLE
expanded
class BOOLEAN
expanded
class DISPLAYABLE
procedure display
argument form_no INTEGER
cluster app C:\shop\app
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
attribute balance DOUBLE
constant greeting STRING Hello, customer
constant rate DOUBLE 0.25
constant vip BOOLEAN True
constant big INTEGER_64 5000000000
function discount DOUBLE
argument percent INTEGER
argument code STRING
function orders INTEGER
procedure reset
class BASE_FORM
inherit DISPLAYABLE
attribute title STRING
procedure close
class ORDER_FORM
inherit BASE_FORM
attribute customer CUSTOMER
attribute total INTEGER
constant limit INTEGER 100
function summary STRING
procedure submit
argument copies INTEGER
class NOTE
attribute text STRING
project outlet
cluster main C:\outlet
class DISPLAYABLE
class INTEGER
expanded
class ORDER_FORM
inherit DISPLAYABLE
attribute amount INTEGER
)";

// Gives the folder without a trailing backslash: C:\out\bin\tests.exe becomes C:\out\bin.
std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

// The process id in the file name keeps test programs running side by side from overwriting each
// other's description. GetTempPathA ends its result with a backslash, so the name is appended
// directly.
void UseUniverse(const char* description) {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    const std::string path =
        std::string(folder) + "zvrepoui_" + std::to_string(GetCurrentProcessId()) + ".universe";
    // The unnamed stream is closed at the end of this statement, so the text is complete on disk
    // before the variable points to it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << description;
    SetEnvironmentVariableA("HV30_UNIVERSE", path.c_str());
}

// The package "shop" of the Java class path: a counter with static and instance features, and a
// class that is not public, which the class view leaves out.
void WriteJavaShop(const javafixtures::JavaKit& kit) {
    using javafixtures::ClassFileWriter;
    // In the class file format 0x0009 is public (0x0001) plus static (0x0008), so value and label,
    // with 0x0001 alone, are the instance members. The descriptor of add takes an int and a String
    // and returns an int.
    kit.Write("classes/shop/Counter.class", ClassFileWriter("shop/Counter", "java/lang/Object")
                                                .Field(0x0009, "COUNT", "I")
                                                .Field(0x0009, "DEFAULT", "Lshop/Counter;")
                                                .Field(0x0001, "value", "I")
                                                .Field(0x0009, "ratio", "D")
                                                .Method(0x0009, "add", "(ILjava/lang/String;)I")
                                                .Method(0x0009, "reset", "()V")
                                                .Method(0x0001, "label", "()Ljava/lang/String;")
                                                .Bytes());
    kit.Write("classes/shop/Hidden.class",
              ClassFileWriter("shop/Hidden", "java/lang/Object", 0x0020).Bytes());
    kit.Write("project/Main.class", ClassFileWriter("Main", "java/lang/Object").Bytes());
}

} // namespace

EiffelProject* OpenEiffelShop() {
    // The library is loaded once per process, but the result is checked on every call, so each
    // later test fails as well if loading did.
    static const bool loaded =
        LoadCompilerLibrary(nullptr, ProgramFolder().c_str(), "%s\\hv30.dll", CompilerLoadFailure::Fail);
    EXPECT_TRUE(loaded);
    // The description has to be in place before the project is opened from it by name.
    UseUniverse(kShopUniverse);
    CloseEiffelProject();
    EiffelProject* project = OpenEiffelRepository("shop", "");
    EXPECT_FALSE(project->IsEmpty());
    SetCurrentRepository(project);
    return project;
}

namespace {
// Keeps the text behind the pointer that JavaShopProject hands out. It is empty until the Java
// shop is opened and assigned anew on every opening, so callers should fetch the pointer again
// afterwards.
std::string javaProject;
} // namespace

const char* JavaShopProject() {
    return javaProject.c_str();
}

JavaPackageList* OpenJavaShop() {
    // The initialiser runs on the first call only, and it sets the class path and install folder
    // before any repository is opened. Later calls reuse the same files, which the static keeps
    // until the program ends.
    static const std::unique_ptr<javafixtures::JavaKit> kit = [] {
        auto made = std::make_unique<javafixtures::JavaKit>();
        WriteJavaShop(*made);
        const std::string classPath = ".;" + made->Folder() + "\\classes;" + made->RuntimeArchive();
        SetEnvironmentVariableA("CLASSPATH", classPath.c_str());
        JavaMachine::SetInstallFolder((made->Folder() + "\\install").c_str());
        return made;
    }();
    const std::string program = ProgramFolder();
    javaProject = kit->Folder() + "\\project";
    // The second argument is the parent of the program's folder: C:\out for a program in
    // C:\out\bin.
    JavaPackageList* repository =
        OpenJavaRepository(javaProject.c_str(), program.substr(0, program.find_last_of('\\')).c_str());
    EXPECT_FALSE(repository->IsEmpty());
    SetCurrentRepository(repository);
    return repository;
}

ClassEntry* ClassNamed(const char* name) {
    ClassEntry* found = CurrentRepository ? CurrentRepository->FindClass(name) : nullptr;
    EXPECT_NE(nullptr, found) << name;
    return found;
}

// A null owner is reported like a missing feature, so the result of ClassNamed can be passed on
// unchecked. EnsureLoaded comes before the count because the features may not have been read yet.
// The comparison is case-sensitive.
AttributeEntry* FeatureNamed(ClassEntry* owner, const char* name) {
    if (owner) {
        owner->EnsureLoaded();
        for (int i = 0; i < owner->GetCount(); ++i)
            if (std::strcmp(owner->ItemAt(i)->GetName().c_str(), name) == 0)
                return owner->ItemAt(i);
    }
    ADD_FAILURE() << "no feature " << name;
    return nullptr;
}

} // namespace shoptest
