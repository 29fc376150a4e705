// The view of an argument of a call: its value is a feature chain dropped on it or a literal
// typed into its label; without either the argument is missing.
#pragma once

#include "CEventItem.h"

class ClassEntry;

class CArgument : public CEventItem {
public:
    explicit CArgument(stobject* node);
    const char* GetText() override { return m_strText.c_str(); }
    int GetImage() override;
    int GetChildCount() override { return m_bHasChildren ? 1 : 0; }
    void Expand() override;
    // Clears the value; an argument without one only beeps.
    bool Delete() override;

    // The dropped feature becomes the value when its class conforms to the argument's.
    bool SetArgument(CJavaAttribute* feature);
    // Literals are typed for arguments of the basic classes only.
    bool CanEditLiteral();
    bool SetLiteral(const char* text);

    const char* GetValueText() const { return m_strValueText.c_str(); }
    stobject* GetValue() const { return m_pValue; }
    int GetLiteralTag() const { return m_nLiteralTag; }

private:
    void ReadValue();
    void ClearValue();
    ClassEntry* FindArgumentClass() const;
    bool RefuseFeature(const char* expanded, const char* featureClass, const char* relation,
                       const char* argumentClass);

    std::string m_strName;
    std::string m_strClass;
    std::string m_strValueText;
    std::string m_strText;
    stobject* m_pValue = nullptr;
    bool m_bLiteral = false;
    int m_nLiteralTag = 0;
    stobject* m_pLiteral = nullptr;
    bool m_bHasChildren = false;
};
