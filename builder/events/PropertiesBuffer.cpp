// The action clipboard.
#include "PropertiesBuffer.h"

#include "zvfileio/zvfileio.h"

namespace {

// Built on first use and destroyed at exit, which also deletes the last copied call.
std::unique_ptr<PropertiesBuffer>& Entry() {
    static std::unique_ptr<PropertiesBuffer> entry;
    return entry;
}

} // namespace

PropertiesBuffer::PropertiesBuffer(char kind, stobject* call) : m_kind(kind), m_pCopy(zvf_clone_prop(call)) {}

PropertiesBuffer::~PropertiesBuffer() {
    if (m_pCopy)
        zvf_delete_property(m_pCopy);
}

PropertiesBuffer* PropertiesBuffer::Get() {
    return Entry().get();
}

// The new copy is made before the assignment destroys the old entry. A null call empties the
// clipboard.
void PropertiesBuffer::Copy(char kind, stobject* call) {
    Entry() = call ? std::make_unique<PropertiesBuffer>(kind, call) : nullptr;
}

stobject* PropertiesBuffer::MakeCopy() const {
    return m_pCopy ? zvf_clone_prop(m_pCopy) : nullptr;
}
