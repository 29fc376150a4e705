// The fault watch: a first-chance handler that keeps the access faults of the program's image.
#include "FaultWatch.h"

#include <windows.h>

#include <cstdio>

namespace {

// Notes the access violations raised by the program's own code while a FaultWatch lives. The
// constructor publishes the object here and registers OnException, which adds the faulting address
// to m_faults through this pointer and lets the search for a handler go on, so the fault is
// handled as it would be without the watch.
FaultWatch* g_watch = nullptr;

// A call through a null pointer faults at address 0, outside every image.
bool InOwnCode(std::uintptr_t address) {
    // A null name gives the executable's own module, so faults inside DLLs are not counted.
    const auto base = reinterpret_cast<std::uintptr_t>(::GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return address == 0 || (address >= base && address < base + nt->OptionalHeader.SizeOfImage);
}

} // namespace

FaultWatch::FaultWatch() {
    g_watch = this;
    m_handler = ::AddVectoredExceptionHandler(1, &FaultWatch::OnException);
}

FaultWatch::~FaultWatch() {
    if (m_handler)
        ::RemoveVectoredExceptionHandler(m_handler);
    // A watch made later may have taken the pointer over, and must keep it.
    if (g_watch == this)
        g_watch = nullptr;
}

long __stdcall FaultWatch::OnException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    const auto address = reinterpret_cast<std::uintptr_t>(record->ExceptionAddress);
    if (g_watch && record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && InOwnCode(address))
        g_watch->m_faults.push_back(address);
    return EXCEPTION_CONTINUE_SEARCH;
}

std::vector<std::string> FaultWatch::Faults() const {
    std::vector<std::string> texts;
    for (std::uintptr_t address : m_faults) {
        char text[64];
        std::snprintf(text, sizeof text, "access fault at 0x%llx", static_cast<unsigned long long>(address));
        texts.push_back(text);
    }
    return texts;
}
