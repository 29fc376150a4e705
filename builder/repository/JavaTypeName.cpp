#include "JavaTypeName.h"

#include "ClassEntry.h"
#include "JavaPackageList.h"

#include <cstring>

namespace {

struct PrimitiveType {
    char code;
    const char* keyword;
};

const PrimitiveType kPrimitives[] = {
    {'B', "byte"}, {'C', "char"},  {'D', "double"},  {'F', "float"}, {'I', "int"},
    {'J', "long"}, {'S', "short"}, {'Z', "boolean"}, {'V', "void"},
};

// The descriptor letter of a primitive type's keyword ('I' for "int"), or 0 for any other type.
char PrimitiveCode(const char* type, bool primitive) {
    if (primitive)
        for (const PrimitiveType& p : kPrimitives)
            if (std::strcmp(type, p.keyword) == 0)
                return p.code;
    return '\0';
}

bool InJavaLang(ClassEntry* classEntry) {
    PackageEntry* package = classEntry->GetPackage();
    return package && std::strcmp(package->GetName().c_str(), "java.lang") == 0;
}

// "Ljava.lang.String;": the class's simple name in java.lang, else the dotted name.
MyString ReferenceTypeName(const MyString& descriptor) {
    MyString dotted(descriptor);
    dotted.DropFirst();
    dotted.DropLast();
    ClassEntry* found = JavaPackageList::Process().FindClass(dotted.c_str());
    return found && InJavaLang(found) ? found->GetName() : dotted;
}

} // namespace

ClassEntry* JavaTypeClass(const char* type, bool primitive) {
    if (type == nullptr || *type == '\0' || std::strcmp(type, "void") == 0)
        return nullptr;
    const char code[2] = {PrimitiveCode(type, primitive), '\0'};
    return JavaPackageList::Process().FindClass(code[0] ? code : type);
}

// Only a name that ends in ';' is read as an "L...;" descriptor, so a class of the root package
// whose name begins with 'L' keeps its name.
MyString JavaTypeName(const char* name) {
    MyString text(name ? name : "");
    text.Replace('/', '.');
    int length = text.GetLength();
    char first = length > 0 ? text.At(0) : '\0';
    if (first == '[') {
        MyString rest(text.c_str() + 1);
        MyString spelled = JavaTypeName(rest.c_str());
        spelled += "[]";
        return spelled;
    }
    if (first == 'L' && length > 2 && text.At(length - 1) == ';')
        return ReferenceTypeName(text);
    if (length != 1)
        return text;
    for (const PrimitiveType& p : kPrimitives)
        if (p.code == first)
            return MyString(p.keyword);
    return text;
}

MyString JavaDescriptor(const char* type, bool primitive) {
    if (type == nullptr || *type == '\0')
        return MyString();
    const char code[2] = {PrimitiveCode(type, primitive), '\0'};
    if (code[0])
        return MyString(code);
    MyString descriptor(type[0] == '[' ? "" : "L");
    descriptor += type;
    if (type[0] != '[')
        descriptor += ";";
    descriptor.Replace('.', '/');
    return descriptor;
}
