// State of the loaded library, shared by all targets.
#include "dbg_library.h"

dbg_library& dbg_library::get() {
    static dbg_library library;
    return library;
}
