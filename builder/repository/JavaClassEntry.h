// A Java class of the repository. A class found on the class path is first only a name in its
// package; the first question about its contents loads it: its class file must be on the class
// path, and its superclass, interfaces, fields and methods are read by reflection from the Java
// machine. Array classes and unqualified names are made on demand, loaded from the start.
#pragma once

#include "ClassEntry.h"
#include "UniqueList.h"
#include "zvjni.h"

class JavaReflection;
struct ClassFileRecord;

class JavaClassEntry : public ClassEntry {
public:
    // A class of the class-path scan: not loaded yet.
    JavaClassEntry(PackageEntry* package, const char* name);
    // An on-demand class: no package, the full name as given; an array class ("[I") takes its
    // ancestor and modifiers when first asked.
    explicit JavaClassEntry(const char* name);

    bool AddFeature(AttributeEntry* feature) override;
    bool IsSame(ClassEntry* other) override;
    MyList<ClassEntry*>& GetAncestors() override;
    bool IsInterface() override;
    // Asks the machine without loading the class; a class the machine does not find is public.
    bool IsPublic() override;
    bool ConformsTo(ClassEntry* other) override;
    bool IsArray() override;
    ClassEntry* GetArrayElementClass() override;
    const MyString& GetFullName() override;
    MyString GetText() override;
    // Throws ClassNotFoundException (by value, once) when no class-path entry holds the class
    // file or the machine cannot reflect the class; the class then stays loaded without features.
    void EnsureLoaded() override;
    void Reload() override;
    virtual bool IsAbstract();
    using ClassEntry::CopyFrom;
    virtual void CopyFrom(JavaClassEntry& other);

    UniqueList<JavaClassEntry>& GetInterfaces() { return interfaces_; }
    bool IsLoaded() const { return loaded_ != 0; }
    // Drops the references into a repository tree that is being cleared (on-demand classes
    // outlive it); an array class looks its ancestor up again when next asked.
    void ForgetRepository();

private:
    MyString VmName() const;
    MyString ClassFileName() const;
    void LoadArray();
    void Reflect(const MyString& classFileName, const ClassFileRecord& file);
    void ReflectAncestry(JavaReflection& r, jobject klass);
    void ReflectFields(JavaReflection& r, jobject klass);
    void ReflectMethods(JavaReflection& r, jobject klass);
    void Adopt(AttributeEntry* feature);

    MyString fullName_;
    unsigned char loaded_;
    // Set while Reload runs: the machine is handed the class file's bytes as they now are, since
    // the class it defined before is the one the file held then.
    bool reloading_ = false;
    UniqueList<JavaClassEntry> interfaces_;
};
