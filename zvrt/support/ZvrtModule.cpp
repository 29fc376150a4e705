// The run time's module handle.
#include "ZvrtModule.h"

namespace {
// Holds the module that resources are loaded from; a string keeps what its first Get found, so a
// module set later does not change it.
HINSTANCE module = nullptr;
}

HINSTANCE zvrt_module() {
    return module ? module : GetModuleHandleA(nullptr);
}

void zvrt_set_module(HINSTANCE handle) {
    module = handle;
}

const char* CModuleString::Get() {
    if (!loaded_) {
        // Set before loading, so the fallback is kept too and no load is repeated.
        loaded_ = true;
        if (LoadStringA(zvrt_module(), id_, text_, sizeof text_) <= 0)
            lstrcpynA(text_, fallback_, sizeof text_);
    }
    return text_;
}
