// Global memory blocks over the host's heap: a block is exactly as large as asked, zero-filled,
// and locking it gives its bytes, so the sanitizer sees every read past a clipboard block's end.
#include "win32/windows.h"

#include <cstring>
#include <new>

namespace {

struct HostBlock {
    std::size_t size;
    unsigned char* bytes;
};

} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T size) {
    auto* block = new (std::nothrow) HostBlock{size, new (std::nothrow) unsigned char[size ? size : 1]};
    if (block && !block->bytes) {
        delete block;
        return nullptr;
    }
    if (block)
        std::memset(block->bytes, 0, size);
    return block;
}

LPVOID GlobalLock(HGLOBAL block) {
    return block ? static_cast<HostBlock*>(block)->bytes : nullptr;
}

BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    if (auto* freed = static_cast<HostBlock*>(block)) {
        delete[] freed->bytes;
        delete freed;
    }
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) {
    return block ? static_cast<HostBlock*>(block)->size : 0;
}

UINT RegisterClipboardFormatA(LPCSTR) {
    return 0xC000;
}
