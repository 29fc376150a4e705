// The library's entry routine.
#include "CTracer.h"
#include "ZvrtModule.h"
#include "zvrt30.h"

#include <windows.h>

// At the end of the process the system reclaims everything; only a library that is unloaded while
// the process goes on deletes its trace window object.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    zvrt_set_module(module);
    if (reason == DLL_PROCESS_DETACH && !reserved)
        zvrt_delete_tracer();
    return TRUE;
}
