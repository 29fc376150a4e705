/*
 * Describes a reflected method from its two parallel parameter lists, one of type names and one of
 * primitive flags. The constructor takes both lists over and builds the descriptor from them at
 * once, while the argument records wait until GetArguments is first called.
 */
#include "JavaMethodEntry.h"

#include "JavaTypeName.h"
#include "Modifiers.h"

#include <cstring>

namespace {

// A missing or shorter flag list makes the parameter count as a class type.
bool IsPrimitiveParameter(const MyList<int>* primitive, int i) {
    return primitive && i < primitive->GetCount() && (*primitive)[i];
}

MyString MethodDescriptor(const char* result, bool resultPrimitive, MyList<char*>* parameterTypes,
                          MyList<int>* parameterPrimitive) {
    // A method taking java.lang.Object and returning boolean becomes "(Ljava/lang/Object;)Z";
    // without parameters the parentheses stay empty.
    MyString descriptor("(");
    for (int i = 0; parameterTypes && i < parameterTypes->GetCount(); ++i)
        descriptor += JavaDescriptor((*parameterTypes)[i], IsPrimitiveParameter(parameterPrimitive, i));
    descriptor += ")";
    descriptor += JavaDescriptor(result, resultPrimitive);
    return descriptor;
}

} // namespace

JavaMethodEntry::JavaMethodEntry(const char* name, const char* type, int modifiers, const char* declaration,
                                 bool resultPrimitive, MyList<char*>* parameterTypes,
                                 MyList<int>* parameterPrimitive)
    : MethodEntry(name, type, modifiers), parameterCount_(parameterTypes ? parameterTypes->GetCount() : 0),
      declaration_(declaration), resultPrimitive_(resultPrimitive ? 1 : 0), parameterTypes_(parameterTypes),
      parameterPrimitive_(parameterPrimitive),
      descriptor_(MethodDescriptor(type, resultPrimitive, parameterTypes, parameterPrimitive)) {}

JavaMethodEntry::~JavaMethodEntry() {
    // The list holds bare pointers, so each text is released with delete[] before the list itself
    // goes.
    if (parameterTypes_)
        for (int i = 0; i < parameterTypes_->GetCount(); ++i)
            delete[](*parameterTypes_)[i];
    delete parameterTypes_;
    delete parameterPrimitive_;
}

ClassEntry* JavaMethodEntry::GetTypeClass() {
    return JavaTypeClass(type_.c_str(), resultPrimitive_ != 0);
}

bool JavaMethodEntry::IsFunction() {
    return std::strcmp(type_.c_str(), "void") != 0;
}

bool JavaMethodEntry::IsAbstract() {
    return (modifiers_ & ModifierAbstract) != 0;
}

MyList<ArgumentEntry*>& JavaMethodEntry::GetArguments() {
    // Filled once and then reused, which keeps the class lookups out of loading; a method without
    // parameters returns the empty list.
    if (arguments_.IsEmpty() && parameterCount_ != 0) {
        for (int i = 0; i < parameterCount_; ++i) {
            bool primitive = IsPrimitiveParameter(parameterPrimitive_, i);
            arguments_.Add(new ArgumentEntry(nullptr, JavaTypeClass((*parameterTypes_)[i], primitive)));
        }
    }
    return arguments_;
}
