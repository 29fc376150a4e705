// The action clipboard of the event trees: at most one copied call of a procedure list ('P') or a
// condition list ('B'), replaced by every copy and kept until the next one. It holds a detached
// copy taken at copy time, so a paste after the original was deleted, or its file closed, is safe.
#pragma once

#include <memory>

class stobject;

class PropertiesBuffer {
public:
    PropertiesBuffer(char kind, stobject* call);
    ~PropertiesBuffer();
    PropertiesBuffer(const PropertiesBuffer&) = delete;
    PropertiesBuffer& operator=(const PropertiesBuffer&) = delete;

    // The entry, or null before the first copy.
    static PropertiesBuffer* Get();
    static void Copy(char kind, stobject* call);

    char GetKind() const { return m_kind; }
    // A new copy of the call, in no container, for a paste.
    stobject* MakeCopy() const;

private:
    char m_kind;
    stobject* m_pCopy; // owned, in no container
};
