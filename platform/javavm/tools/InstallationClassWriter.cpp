// Writes the Java classes of the builder's installation: bk/zvlocal's compiler class and the
// run time's Java face in the installation folder. The Java machine's stand-in runs the compiler
// class's methods itself, but the builder's class repository and the machine find classes only on
// the class path.
#include "ClassFileWriter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using javafixtures::ClassFileWriter;

constexpr uint16_t kPublic = 0x0001;
constexpr uint16_t kPublicStatic = 0x0009;
constexpr uint16_t kPublicNative = 0x0101;
constexpr uint16_t kPublicStaticNative = 0x0109;

std::vector<uint8_t> CompilerClass() {
    return ClassFileWriter("bk/zvlocal/CmpInputStream", "java/lang/Object")
        .Method(kPublicNative, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V")
        .Method(kPublicNative, "compilingStart", "()V")
        .Method(kPublicNative, "readString", "()Ljava/lang/String;")
        .Method(kPublicNative, "compilingStatus", "()Z")
        .Bytes();
}

// A program's displayable classes inherit accept and cancel, which the new-form wizard binds OK
// and Cancel to; they hand the object to the run time's native methods.
std::vector<uint8_t> DisplayManagerClass() {
    return ClassFileWriter("bk/zvlocal/DisplayManager", "java/lang/Object")
        .Field(kPublicStatic, "curObject", "Ljava/lang/Object;")
        .Method(kPublic, "<init>", "()V")
        .Method(kPublic, "accept", "()V")
        .Method(kPublic, "cancel", "()V")
        .Method(kPublicStaticNative, "init", "()V")
        .Method(kPublicStaticNative, "display", "(Ljava/lang/Object;Ljava/lang/String;I)Z")
        .Method(kPublicStaticNative, "accept", "(Ljava/lang/Object;)I")
        .Method(kPublicStaticNative, "cancel", "(Ljava/lang/Object;)I")
        .Method(kPublicStaticNative, "addResourceFile", "(Ljava/lang/String;)V")
        .Method(kPublicStaticNative, "removeResourceFile", "(Ljava/lang/String;)V")
        .Bytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: installationclasswriter <installation folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        std::string path;
        std::vector<uint8_t> bytes;
    } files[] = {
        {folder + "/bk/zvlocal/CmpInputStream.class", CompilerClass()},
        {folder + "/bk/zvlocal/DisplayManager.class", DisplayManagerClass()},
    };
    for (const auto& file : files)
        if (!javafixtures::WriteFileBytes(file.path, file.bytes)) {
            std::fprintf(stderr, "installationclasswriter: cannot write %s\n", file.path.c_str());
            return 1;
        }
    return 0;
}
