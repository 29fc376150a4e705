// The registry of widget kinds: one descriptor per sign, and the form's descriptor for every sign
// it does not know (forms of displayable classes have signs of 10001 and up).
#pragma once

#include "CAbstractWidget.h"

#include <map>
#include <memory>

class CWidgetKinds {
public:
    // Registers the designer's window class "DisplayableObject" and enters the descriptors of signs 0
    // to 27; the form's (sign 0) is the default.
    CWidgetKinds();
    ~CWidgetKinds();
    CWidgetKinds(const CWidgetKinds&) = delete;
    CWidgetKinds& operator=(const CWidgetKinds&) = delete;

    // 1 when entered; 0 when the sign has a descriptor already, which stays.
    int Add(int sign, std::unique_ptr<CAbstractWidget> descriptor);
    CAbstractWidget* Lookup(int sign) const;
    CAbstractWidget* GetDefault() const { return m_default; }

private:
    std::map<int, std::unique_ptr<CAbstractWidget>> m_kinds;
    CAbstractWidget* m_default = nullptr;
};
