// Writes the class file of bk/zvlocal/CmpInputStream for the builder's installation: the Java
// machine's stand-in runs the class's methods itself, but finds the class only on the class path.
#include "ClassFileWriter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: compilerclasswriter <path of CmpInputStream.class>\n");
        return 2;
    }
    const uint16_t publicNative = 0x0101;
    const std::vector<uint8_t> bytes =
        javafixtures::ClassFileWriter("bk/zvlocal/CmpInputStream", "java/lang/Object")
            .Method(publicNative, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V")
            .Method(publicNative, "compilingStart", "()V")
            .Method(publicNative, "readString", "()Ljava/lang/String;")
            .Method(publicNative, "compilingStatus", "()Z")
            .Bytes();
    if (!javafixtures::WriteFileBytes(argv[1], bytes)) {
        std::fprintf(stderr, "compilerclasswriter: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
