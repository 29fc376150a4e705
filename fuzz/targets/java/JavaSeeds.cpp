// Writes the seeds of the Java readers with the test fixtures' own writers: class files with
// every kind of constant, members and attributes, and stored zip archives of packages and class
// files, with and without an archive comment.
// Usage: fuzz_seeds_java FOLDER
#include "ClassPathLayout.h"
#include "SeedFiles.h"

#include "ClassFileWriter.h"
#include "FixtureClasses.h"
#include "StoredZipWriter.h"

#include "ClassFile.h"

namespace {

using javafixtures::ClassFileWriter;
using javafixtures::StoredZipWriter;

std::vector<std::uint8_t> EveryConstant() {
    ClassFileWriter writer{"pkg/Shape", "java/lang/Object", 0x0421};
    writer.Interface("java/lang/Runnable").Interface("pkg/Named");
    writer.Field(0x0019, "SIDES", "I").Field(0x0002, "names", "[[Ljava/lang/String;");
    writer.Method(0x0001, "<init>", "()V").Method(0x0401, "area", "(D[IJLpkg/Named;)D");
    writer.Integer(-7);
    writer.Float(1.5f);
    writer.Long(0x123456789LL);
    writer.Double(2.25);
    writer.String("text");
    writer.MemberRef(javavm::kFieldref, "pkg/Shape", "names", "[[Ljava/lang/String;");
    uint16_t method = writer.MemberRef(javavm::kMethodref, "pkg/Shape", "area", "(D[IJLpkg/Named;)D");
    writer.MemberRef(javavm::kInterfaceMethodref, "java/lang/Runnable", "run", "()V");
    writer.MethodHandle(5, method);
    writer.MethodType("()V");
    writer.Dynamic(javavm::kDynamic, 0, "c", "I");
    writer.Dynamic(javavm::kInvokeDynamic, 0, "run", "()Ljava/lang/Runnable;");
    writer.Module("shapes");
    writer.Package("pkg");
    writer.Attribute("SourceFile", {0, 1});
    return writer.Bytes();
}

bool WriteClassFiles(const std::string& folder) {
    return fuzz_save_seed(folder, "class_file", "every-constant.class", EveryConstant()) &&
           fuzz_save_seed(folder, "class_file", "shape.class", javafixtures::ShapeClass("shapes")) &&
           fuzz_save_seed(folder, "class_file", "object.class",
                          ClassFileWriter("java/lang/Object", "").Bytes());
}

bool WriteArchives(const std::string& folder) {
    StoredZipWriter classes;
    classes.Add("shapes/").Add("shapes/Shape.class", javafixtures::ShapeClass("shapes"));
    classes.Add("pkg/").Add("pkg/sub/").Add("pkg/sub/Shape.class", EveryConstant());
    classes.Add("META-INF/MANIFEST").Add("shapes/Shape.class", {0xCA, 0xFE});
    StoredZipWriter commented;
    commented.Add("A.class", ClassFileWriter("A", "").Bytes()).Comment("PK\x05\x06 inside the comment");
    return fuzz_save_seed(folder, "zip_archive", "classes.jar", classes.Bytes()) &&
           fuzz_save_seed(folder, "zip_archive", "commented.jar", commented.Bytes()) &&
           fuzz_save_seed(folder, "zip_archive", "empty.jar", StoredZipWriter().Bytes());
}

// Packages two levels down, the same package in both folders, a dotted folder, a file that only
// looks like a class file by its name, and the archive beside them.
bool WriteClassPath(const std::string& folder) {
    std::vector<std::uint8_t> shape = javafixtures::ShapeClass("a/b"), input;
    class_path_record(input, "a/a/b/C.class", shape);
    class_path_record(input, "a/A.class", ClassFileWriter("A", "").Bytes());
    class_path_record(input, "b/a/b/C.class", shape);
    class_path_record(input, "b/a/b/B.class", shape);
    class_path_record(input, "b/a.b/c/A.class.0", shape);
    class_path_record(input, "b/a/Cab.class", {0xCA, 0xFE, 0xBA});
    StoredZipWriter archive;
    archive.Add("a/").Add("a/b/").Add("a/b/Z.class", shape).Add("a/MANIFEST").Add("c/A.class", shape);
    class_path_record(input, "x.jar", archive.Bytes());
    return fuzz_save_seed(folder, "class_path", "folders-and-archive", input);
}

bool WriteSeeds(const std::string& folder) {
    return WriteClassFiles(folder) && WriteArchives(folder) && WriteClassPath(folder);
}

} // namespace

int main(int argc, char** argv) {
    return fuzz_seed_main(argc, argv, "fuzz_seeds_java", WriteSeeds);
}
