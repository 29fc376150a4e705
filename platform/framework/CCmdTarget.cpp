// Message-map search and command dispatch.
#include "CCmdTarget.h"

#include "CCmdUI.h"
#include "CWinApp.h"

// Finds the handler for a command or notification by walking a class's message map and then those
// of its base classes. OnCmdMsg turns its arguments into a message and code, asks FindMessageEntry
// for the entry, and either reports it or calls its thunk. g_rootMap ends each chain.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const AFX_MSGMAP_ENTRY g_noEntries[] = {{0, 0, 0, 0, nullptr}};
const AFX_MSGMAP g_rootMap = {nullptr, &g_noEntries[0]};
} // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    return &g_rootMap;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return &g_rootMap;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode,
                                                     UINT nID) {
    // The nearest class wins, and within a table the first match. A null pfn ends a table, a null
    // pfnGetBaseMap the chain.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage == nMessage && entry->nCode == nCode && entry->nID <= nID &&
                nID <= entry->nLastID)
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (HIWORD(code) == WM_NOTIFY) {
        message = WM_NOTIFY;
        // Just the low 16 bits remain, so NM_CLICK (-2) is looked up as 0xFFFE.
        code = LOWORD(code);
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, code, nID);
    if (!entry)
        return FALSE;
    // A query returns TRUE without running the handler.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    zvfw::HandlerCall call{nID, code, pExtra, 0, 0, 0};
    return entry->pfn(this, call);
}

void CCmdTarget::BeginWaitCursor() {
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor() {
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor() {
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(0);
}
