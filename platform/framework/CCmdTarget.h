// Objects that receive messages and commands through message maps: one table per class, chained
// to the base class's table, searched from the most derived class up.
#pragma once

#include "AfxIds.h"
#include "CObject.h"

class CCmdTarget;
class CCmdUI;

// Marks the handlers that message maps name.
#define afx_msg

namespace zvfw {
// What a handler thunk gets: the command or message, and where it leaves its result.
struct HandlerCall {
    UINT id;
    UINT code;
    void* extra;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
};
// Calls one handler; returns FALSE when the handler declined (the _EX forms), so routing goes on.
using Handler = BOOL (*)(CCmdTarget* target, HandlerCall& call);
} // namespace zvfw

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode; // notification code; CN_UPDATE_COMMAND_UI for update handlers
    UINT nID;
    UINT nLastID;
    zvfw::Handler pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled instead of calling the handler when OnCmdMsg is only asked whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// The extra of a WM_NOTIFY routed as a command.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        typedef theClass ThisClass;                                                                          \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                                  \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &entries[0]};                    \
    return &messageMap;                                                                                      \
    }

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Routes a command (nCode CN_COMMAND or a control notification), an update request
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) or a notification (MAKELONG(code, WM_NOTIFY),
    // pExtra an AFX_NOTIFY) through this object's message map. With pHandlerInfo only tells
    // whether a handler exists. Derived classes route on to further targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The entry of this object's maps that takes the message, or null.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode,
                                                    UINT nID);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
