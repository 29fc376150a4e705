// A method of a Java class as reflection reported it: name, result type name ("void" for none),
// modifier bits, the declaration text of Method.toString, and per parameter its type name and
// whether that type is primitive. The argument records are made from them on first request. It is
// named by its descriptor ("(ILjava/lang/String;)V").
#pragma once

#include "AttributeEntry.h"

class JavaMethodEntry : public MethodEntry {
public:
    // The method owns the parameter lists and the texts in them; both may be null when there
    // are no parameters.
    JavaMethodEntry(const char* name, const char* type, int modifiers, const char* declaration,
                    bool resultPrimitive, MyList<char*>* parameterTypes, MyList<int>* parameterPrimitive);
    ~JavaMethodEntry() override;

    ClassEntry* GetTypeClass() override;
    MyString GetText() override { return declaration_; }
    const MyString& GetTypeText() const override { return descriptor_; }
    bool IsFunction() override;
    bool IsAbstract() override;
    MyList<ArgumentEntry*>& GetArguments() override;

private:
    int parameterCount_;
    MyString declaration_;
    unsigned char resultPrimitive_;
    MyList<char*>* parameterTypes_;
    MyList<int>* parameterPrimitive_;
    MyString descriptor_;
};
