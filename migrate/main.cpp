// zvmigrate.exe: runs the migration of the project tree below the current directory.
#include "D_ZV.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int main() {
    // The dialogue writes its own line ends ("\r\n" and "\n" as they stand).
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        D_ZV migration;
        migration.make();
    } catch (const FAILURE& failure) {
        std::printf("\nzvmigrate: %s\n", failure.what());
        return 1;
    }
    return 0;
}
