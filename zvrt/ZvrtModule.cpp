// The run time's module handle.
#include "ZvrtModule.h"

namespace {
HINSTANCE module = nullptr;
}

HINSTANCE zvrt_module() {
    return module ? module : GetModuleHandleA(nullptr);
}

void zvrt_set_module(HINSTANCE handle) {
    module = handle;
}
