// The stand-in is put into the store module's import address table, so only the store's own
// writes meet the full disk.
#include "StoreWriteFailure.h"

#include <cstring>

namespace {

using WriteFileFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

WriteFileFunction g_realWrite = nullptr;
std::size_t g_room = 0;
StoreWriteFailure::Kind g_kind = StoreWriteFailure::Kind::Refused;

// A write that fits goes through whole and uses up room. With room for 10 bytes, a first write of
// 6 leaves 4; a second write of 6 puts 4 bytes in the file, reports 4 as written and then fails or
// succeeds according to g_kind.
BOOL WINAPI FullDiskWrite(HANDLE file, LPCVOID data, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
    if (count <= g_room) {
        g_room -= count;
        return g_realWrite(file, data, count, written, overlapped);
    }
    DWORD part = 0;
    // The cast loses nothing, because g_room is below count here, and count is a DWORD.
    if (g_room > 0 && !g_realWrite(file, data, static_cast<DWORD>(g_room), &part, overlapped))
        return FALSE;
    // From here on every write of at least one byte meets the full disk, even one smaller than the
    // write that filled it.
    g_room = 0;
    if (written)
        *written = part;
    if (g_kind == StoreWriteFailure::Kind::ShortWrite)
        return TRUE;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

// The slot of the module's import of that function, or null.
void** ImportSlot(HMODULE module, const char* function) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress)
        return nullptr;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name; ++library) {
        // The two tables run in parallel: the loader overwrites the FirstThunk entries with
        // addresses, so the names can be read only through OriginalFirstThunk.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal has no name, and its value is not an offset that could be
            // followed.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

// The slot may lie in a read-only page, so the page is opened for the one store and then given its
// former protection back.
void Replace(void** slot, void* function) {
    DWORD protection = 0;
    ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = function;
    ::VirtualProtect(slot, sizeof *slot, protection, &protection);
}

} // namespace

StoreWriteFailure::StoreWriteFailure(std::size_t bytesThatFit, Kind kind) {
    // This finds the module only if it is already loaded; otherwise slot_ stays null and
    // Installed() tells the test so.
    HMODULE store = ::GetModuleHandleA("zvfileio.dll");
    slot_ = store ? ImportSlot(store, "WriteFile") : nullptr;
    if (!slot_)
        return;
    original_ = *slot_;
    g_realWrite = reinterpret_cast<WriteFileFunction>(original_);
    g_room = bytesThatFit;
    g_kind = kind;
    Replace(slot_, reinterpret_cast<void*>(&FullDiskWrite));
}

StoreWriteFailure::~StoreWriteFailure() {
    if (slot_)
        Replace(slot_, original_);
}
