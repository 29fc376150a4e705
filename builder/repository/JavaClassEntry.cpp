/*
 * Turns a class name and package into a full description on the first question that needs one.
 * EnsureLoaded finds the class file on the class path, then Reflect asks the Java machine for the
 * class and fills in its name, modifiers, superclass, interfaces, fields and methods. Array
 * classes skip both steps and get a fixed description from LoadArray. Superclass and interfaces
 * are looked up in the process's package list, so these links lead to shared entries. IsSame and
 * IsPublic answer without loading the entry.
 */
#include "JavaClassEntry.h"

#include "Exceptions.h"
#include "JavaFieldEntry.h"
#include "JavaMethodEntry.h"
#include "JavaPackageList.h"
#include "JavaReflection.h"
#include "JavaTypeName.h"
#include "Modifiers.h"

#include <cstring>

namespace {

constexpr int kArrayModifiers = 0x0411; // public final abstract

// Classes without a package and those in the package named "." are both addressed by simple name
// alone.
bool IsRootPackage(PackageEntry* package) {
    return package == nullptr || std::strcmp(package->GetName().c_str(), ".") == 0;
}

// The copy is made with new[] because JavaMethodEntry's destructor releases parameter texts with
// delete[].
char* CopyText(const MyString& text) {
    char* copy = new char[std::strlen(text.c_str()) + 1];
    std::strcpy(copy, text.c_str());
    return copy;
}

// The name of a type's class (empty for none) and whether it is primitive; drops the class.
bool TypeOf(JavaReflection& r, jobject typeClass, MyString& name) {
    // Without a type the caller's name stays as it was, and the type counts as not primitive.
    if (typeClass == nullptr)
        return false;
    name = r.Name(typeClass);
    bool primitive = r.CallBoolean(typeClass, r.classIsPrimitive);
    r.Drop(typeClass);
    return primitive;
}

// Visits the elements of an array the machine handed out, then drops each and the array.
template <typename Visit> void ForEachElement(JavaReflection& r, jobject array, Visit visit) {
    // Ownership of the array passes to this function: neither it nor an element may be used once
    // the visit is over. A visitor that returns early skips just its own element.
    for (int i = 0, n = r.Length(array); i < n; ++i) {
        jobject element = r.Element(array, i);
        if (element == nullptr)
            continue;
        visit(element);
        r.Drop(element);
    }
    r.Drop(array);
}

// Members the compiler made (lambda bodies, bridges, the outer instance of an inner class) are
// no features the program's developer wrote, so no form offers or binds them.
bool IsCompilerMade(int modifiers, bool method) {
    // The bridge bit is tested on methods alone, because the class file format uses the same bit
    // on a field for volatile; testing it there would hide volatile fields.
    return (modifiers & ModifierSynthetic) != 0 || (method && (modifiers & ModifierBridge) != 0);
}

ClassEntry* Listed(const MyString& name) {
    return JavaPackageList::Process().FindClass(name.c_str());
}

} // namespace

JavaClassEntry::JavaClassEntry(PackageEntry* package, const char* name)
    : ClassEntry(package, name), loaded_(0) {}

// "[I" starts unloaded, so the first question runs LoadArray. Another name, such as "int", counts
// as loaded at once and is not searched for on the class path.
JavaClassEntry::JavaClassEntry(const char* name)
    : ClassEntry(nullptr, name), fullName_(name), loaded_(name && name[0] == '[' ? 0 : 1) {}

// The owner is set before the list sees the feature. A false result means the list did not take
// it, and the feature still belongs to the caller.
bool JavaClassEntry::AddFeature(AttributeEntry* feature) {
    feature->SetOwner(this);
    return UniqueList<AttributeEntry>::Add(feature);
}

// Packages are compared by name when they are different objects, so entries from two repository
// trees can be the same class. An entry without a package does not match one that has a package.
bool JavaClassEntry::IsSame(ClassEntry* other) {
    if (other == nullptr || GetName() != other->GetName())
        return false;
    PackageEntry* mine = GetPackage();
    PackageEntry* theirs = other->GetPackage();
    if (mine == theirs)
        return true;
    return mine && theirs && mine->GetName() == theirs->GetName();
}

MyList<ClassEntry*>& JavaClassEntry::GetAncestors() {
    EnsureLoaded();
    return ancestors_;
}

bool JavaClassEntry::IsInterface() {
    EnsureLoaded();
    return (modifiers_ & ModifierInterface) != 0;
}

bool JavaClassEntry::IsAbstract() {
    EnsureLoaded();
    return (modifiers_ & ModifierAbstract) != 0;
}

bool JavaClassEntry::IsPublic() {
    JavaReflection* r = JavaReflection::Get();
    jclass klass = r ? r->FindClass(VmName().c_str()) : nullptr;
    if (klass == nullptr)
        return true;
    bool isPublic = r->IsPublic(r->CallInt(klass, r->classGetModifiers));
    r->Drop(klass);
    return isPublic;
}

// Searches depth first: this class, then the superclass chain, then each interface with its own
// ancestry. Every class visited is loaded on the way, so a ClassNotFoundException from an ancestor
// can come out of here.
bool JavaClassEntry::ConformsTo(ClassEntry* other) {
    EnsureLoaded();
    if (IsSame(other))
        return true;
    if (!ancestors_.IsEmpty() && ancestors_[0]->ConformsTo(other))
        return true;
    for (int i = 0; i < interfaces_.GetCount(); ++i)
        if (interfaces_[i]->ConformsTo(other))
            return true;
    return false;
}

bool JavaClassEntry::IsArray() {
    EnsureLoaded();
    return name_.StartsWith("[");
}

ClassEntry* JavaClassEntry::GetArrayElementClass() {
    if (!IsArray())
        return nullptr;
    // Only one dimension is removed: "[[I" gives "[I". For "[Ljava.lang.String;" the "L" and the
    // final ";" go too, leaving "java.lang.String" for the lookup.
    MyString element(name_.c_str() + 1);
    if (element.StartsWith("L")) {
        element.DropFirst();
        element.DropLast();
    }
    return Listed(element);
}

const MyString& JavaClassEntry::GetFullName() {
    EnsureLoaded();
    return fullName_;
}

MyString JavaClassEntry::GetText() {
    EnsureLoaded();
    // Classes of java.lang are written by simple name, as Java source may do without an import.
    if (package_ && std::strcmp(package_->GetName().c_str(), "java.lang") == 0)
        return name_;
    return JavaTypeName(fullName_.c_str());
}

void JavaClassEntry::Reload() {
    Clear();
    loaded_ = 0;
    // The flag makes Reflect define the class from the file's present bytes. It has to be reset on
    // the failing path as well, or a later ordinary load would define the class again.
    reloading_ = true;
    try {
        EnsureLoaded();
    } catch (...) {
        reloading_ = false;
        throw;
    }
    reloading_ = false;
}

void JavaClassEntry::CopyFrom(JavaClassEntry& other) {
    ClassEntry::CopyFrom(other);
    fullName_ = other.fullName_;
    // The loaded state travels along, so a copy of an unloaded entry still loads itself when first
    // asked.
    loaded_ = other.loaded_;
    interfaces_.Assign(other.interfaces_);
}

void JavaClassEntry::ForgetRepository() {
    ancestors_.Clear();
    interfaces_.Clear();
    // Other classes keep their loaded state, so one that was already loaded reports no ancestors
    // or interfaces until Reload.
    if (name_.StartsWith("["))
        loaded_ = 0;
}

// "pkg/sub/Name" for the machine; a class of the root package by its simple name.
MyString JavaClassEntry::VmName() const {
    if (IsRootPackage(package_))
        return name_;
    // Package "java.util" and name "Map" give "java/util/Map"; the replacement runs after joining
    // so that the joining dot is changed too.
    MyString name(package_->GetName());
    name += ".";
    name += name_.c_str();
    name.Replace('.', '/');
    return name;
}

MyString JavaClassEntry::ClassFileName() const {
    MyString name = VmName();
    name += ".class";
    return name;
}

// Since loaded_ is already set when an exception leaves, only the first question reports the
// failure; later ones answer from whatever was filled in.
void JavaClassEntry::EnsureLoaded() {
    if (loaded_)
        return;
    // Set first, so a failing or recursive load is not repeated.
    loaded_ = 1;
    if (name_.StartsWith("[")) {
        LoadArray();
        return;
    }
    // A class that does not load is still named by its place on the class path (the compile
    // dialog names its source by it); the machine's own name replaces it once it loads.
    fullName_ = VmName();
    MyString classFileName = ClassFileName();
    // The file is looked up before the machine is asked, so a missing file fails with the bare
    // file name, which DescribeLoadFailure tells apart from a refusal by the machine.
    std::unique_ptr<ClassFileRecord> file = FindClassFile(classFileName.c_str());
    if (file == nullptr)
        throw ClassNotFoundException(classFileName.c_str());
    Reflect(classFileName, *file);
}

void JavaClassEntry::LoadArray() {
    fullName_ = name_;
    // Array classes come here again after ForgetRepository, so the old ancestor must go before the
    // new one is added.
    ancestors_.Clear();
    if (ClassEntry* object = Listed("java.lang.Object"))
        ancestors_.Add(object);
    modifiers_ = kArrayModifiers;
}

void JavaClassEntry::Reflect(const MyString& classFileName, const ClassFileRecord& file) {
    JavaReflection* r = JavaReflection::Get();
    MyString reason;
    jclass klass = nullptr;
    // A reload hands over the bytes just read, while an ordinary load asks by name. The bytes lie
    // in the class path's shared buffer, so no other class file may be read before this call.
    if (r && reloading_)
        klass = r->DefineClass(VmName().c_str(), file.data, file.size, &reason);
    else if (r)
        klass = r->FindClass(VmName().c_str(), &reason);
    if (klass == nullptr) {
        // The file is there, so what the machine said is the reason the class did not load.
        MyString message(classFileName);
        // DescribeLoadFailure searches for this ": " to recognise a refusal, so the separator must
        // stay the same in both places.
        if (reason.GetLength() > 0) {
            message += ": ";
            message += reason.c_str();
        }
        throw ClassNotFoundException(message.c_str());
    }
    fullName_ = r->Name(klass);
    fullName_.Replace('.', '/');
    modifiers_ = r->CallInt(klass, r->classGetModifiers);
    ReflectAncestry(*r, klass);
    ReflectFields(*r, klass);
    ReflectMethods(*r, klass);
    r->Drop(klass);
}

// At most one ancestor is stored, the superclass, which is why ConformsTo looks at position 0
// alone. Object and interfaces have no superclass, and one missing from the package list ends the
// chain here.
void JavaClassEntry::ReflectAncestry(JavaReflection& r, jobject klass) {
    ancestors_.Clear();
    jobject super = r.CallObject(klass, r.classGetSuperclass);
    if (super != nullptr)
        if (ClassEntry* ancestor = Listed(r.Name(super)))
            ancestors_.Add(ancestor);
    r.Drop(super);
    ForEachElement(r, r.CallObject(klass, r.classGetInterfaces), [&](jobject implemented) {
        // The cast gives null both for an interface that is not listed and for an entry of another
        // kind; either is left out.
        if (auto* found = dynamic_cast<JavaClassEntry*>(Listed(r.Name(implemented))))
            interfaces_.Add(found);
    });
}

// Takes ownership in every case: a feature the list refuses is deleted, so callers must not touch
// the pointer afterwards.
void JavaClassEntry::Adopt(AttributeEntry* feature) {
    if (!AddFeature(feature))
        delete feature;
}

void JavaClassEntry::ReflectFields(JavaReflection& r, jobject klass) {
    ForEachElement(r, r.CallObject(klass, r.classGetDeclaredFields), [&](jobject field) {
        int modifiers = r.CallInt(field, r.fieldGetModifiers);
        if (IsCompilerMade(modifiers, false))
            return;
        MyString name = r.Text(r.CallObject(field, r.fieldGetName));
        MyString type;
        // TypeOf also drops the type object, so name and primitive flag have to be taken in this
        // one call.
        bool primitive = TypeOf(r, r.CallObject(field, r.fieldGetType), type);
        MyString declaration = r.Text(r.CallObject(field, r.fieldToString));
        Adopt(new JavaFieldEntry(name.c_str(), type.c_str(), modifiers, declaration.c_str(), primitive));
    });
}

void JavaClassEntry::ReflectMethods(JavaReflection& r, jobject klass) {
    ForEachElement(r, r.CallObject(klass, r.classGetDeclaredMethods), [&](jobject method) {
        int modifiers = r.CallInt(method, r.methodGetModifiers);
        if (IsCompilerMade(modifiers, true))
            return;
        MyString name = r.Text(r.CallObject(method, r.methodGetName));
        MyList<char*>* parameterTypes = nullptr;
        MyList<int>* parameterPrimitive = nullptr;
        if (jobject parameters = r.CallObject(method, r.methodGetParameterTypes)) {
            int count = r.Length(parameters);
            parameterTypes = new MyList<char*>(count);
            parameterPrimitive = new MyList<int>(count);
            for (int p = 0; p < count; ++p) {
                MyString parameterType;
                // Both lists grow together, one entry per parameter, so index p means the same
                // parameter in each: (int, String) gives 1, 0 beside "int", "java.lang.String".
                parameterPrimitive->Add(TypeOf(r, r.Element(parameters, p), parameterType) ? 1 : 0);
                parameterTypes->Add(CopyText(parameterType));
            }
            r.Drop(parameters);
        }
        MyString type;
        bool primitive = TypeOf(r, r.CallObject(method, r.methodGetReturnType), type);
        MyString declaration = r.Text(r.CallObject(method, r.methodToString));
        // The new method owns both lists and their texts, so nothing is released here even when
        // Adopt deletes it.
        Adopt(new JavaMethodEntry(name.c_str(), type.c_str(), modifiers, declaration.c_str(), primitive,
                                  parameterTypes, parameterPrimitive));
    });
}
