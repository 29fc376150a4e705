// A field of a Java class as reflection reported it: name, type name ("int", "java.lang.String",
// "[I"), modifier bits and the declaration text of Field.toString. It is named by its type's
// descriptor ("I", "Ljava/lang/String;").
#pragma once

#include "AttributeEntry.h"
#include "ConstantPoolEntry.h"

class JavaFieldEntry : public FieldEntry {
public:
    JavaFieldEntry(const char* name, const char* type, int modifiers, const char* declaration,
                   bool primitive);

    ClassEntry* GetTypeClass() override;
    MyString GetText() override { return declaration_; }
    const MyString& GetTypeText() const override { return descriptor_; }
    // A Java field is a constant only with the repository's constant bit beside static.
    bool IsConstant() override;
    MyString GetConstantValue() override { return constantValue_.GetText(); }

    bool IsPrimitive() const { return primitive_ != 0; }

private:
    ConstantPoolEntry constantValue_;
    MyString declaration_;
    unsigned char primitive_;
    MyString descriptor_;
};
