// zvlibwriter PATH: writes the builder's widget library; run by the build for the installation.
#include "WidgetLibraryWriter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zvlibwriter PATH\n");
        return 2;
    }
    return WriteWidgetLibrary(argv[1]) ? 0 : 1;
}
