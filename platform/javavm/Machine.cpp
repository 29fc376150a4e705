/*
 * Loads classes, finds and calls native methods, and keeps the objects handed out as handles.
 * FindClass goes through Define to a class path file or a built-in class, resolving supers and
 * interfaces by calling itself. Classes and members are permanent, while strings, arrays,
 * instances and throwables are counted and die with their last reference. Load and lookup errors
 * are left as the calling thread's pending throwable, beside a null result. Nested calls take
 * lock_ again on the same thread, so it must be recursive.
 */
#include "Machine.h"

#include "ClassFile.h"
#include "Descriptor.h"
#include "ReflectionNatives.h"

#include <windows.h>

#include <cstring>

namespace javavm {
namespace {

// The classes the machine makes itself when the class path holds no file for them.
struct OwnClass {
    const char* name;
    const char* super;
    uint16_t modifiers;
};

// DefineOwn resolves a super through FindClass, so a class path file for the super is used before
// the entry here. A new entry needs a super that is listed or on the class path.
const OwnClass kOwnClasses[] = {
    {"java/lang/Object", "", 0x0001},
    {"java/lang/String", "java/lang/Object", 0x0011},
    {"java/lang/Class", "java/lang/Object", 0x0011},
    {"java/lang/reflect/Field", "java/lang/Object", 0x0011},
    {"java/lang/reflect/Method", "java/lang/Object", 0x0011},
    {"java/lang/reflect/Modifier", "java/lang/Object", 0x0001},
    {"java/lang/reflect/Array", "java/lang/Object", 0x0011},
    {"java/lang/Throwable", "java/lang/Object", 0x0001},
    {"java/lang/NoClassDefFoundError", "java/lang/Throwable", 0x0001},
    {"java/lang/ClassFormatError", "java/lang/Throwable", 0x0001},
    {"java/lang/NoSuchMethodError", "java/lang/Throwable", 0x0001},
    {"java/lang/NullPointerException", "java/lang/Throwable", 0x0001},
    {"java/lang/IllegalArgumentException", "java/lang/Throwable", 0x0001},
    {"java/lang/ArrayIndexOutOfBoundsException", "java/lang/Throwable", 0x0001},
    {"java/lang/InternalError", "java/lang/Throwable", 0x0001},
    {"java/lang/IllegalStateException", "java/lang/Throwable", 0x0001},
    {"java/io/IOException", "java/lang/Throwable", 0x0001},
    {"java/io/FileNotFoundException", "java/io/IOException", 0x0001},
};

constexpr uint16_t kAccSuper = 0x0020;
constexpr uint16_t kArrayModifiers = 0x0411; // public final abstract

} // namespace

Machine::Machine(const std::string& classPath) : classPathText_(classPath), classPath_(classPath) {
    // Made first, because finding java/lang/Class may already fail and throw, and Throw needs a
    // class to fall back on.
    auto fallback = std::make_unique<VmClass>();
    fallback->name = "java/lang/InternalError";
    fallbackThrowable_ = Keep(std::move(fallback));
    classClass_ = FindClass("java/lang/Class");
    // Classes loaded on the way to java/lang/Class, such as its super, were kept while classClass_
    // was still unset; they get it now.
    for (auto& [name, klass] : classes_)
        klass->klass = classClass_;
}

Machine::~Machine() = default;

// Takes the class over for good: permanent_ owns it, and permanentSet_ lets Resolve recognise its
// address. Reference counting does not touch it.
VmClass* Machine::Keep(std::unique_ptr<VmClass> klass) {
    VmClass* kept = klass.get();
    kept->klass = classClass_;
    permanentSet_.insert(kept);
    permanent_.push_back(std::move(klass));
    return kept;
}

VmClass* Machine::FindClass(const std::string& name) {
    Guard guard(lock_);
    auto found = classes_.find(name);
    if (found != classes_.end())
        return found->second;
    // A name still being loaded has come back through its own supers or interfaces: A extends B
    // extends A asks for A a second time and ends here instead of recursing without end.
    if (!loading_.insert(name).second) {
        Throw("java/lang/ClassFormatError", "class circularity: " + name);
        return nullptr;
    }
    VmClass* klass = Define(name);
    loading_.erase(name);
    if (klass != nullptr)
        classes_[name] = klass;
    return klass;
}

VmClass* Machine::DefineClass(const std::string& name, const uint8_t* bytes, size_t size) {
    Guard guard(lock_);
    if (!name.empty() && name[0] == '[') {
        Throw("java/lang/NoClassDefFoundError", name);
        return nullptr;
    }
    VmClass* klass = DefineFromFile(name, std::vector<uint8_t>(bytes, bytes + size));
    if (klass != nullptr)
        classes_[name] = klass;
    return klass;
}

VmClass* Machine::Define(const std::string& name) {
    if (!name.empty() && name[0] == '[')
        return DefineArray(name);
    std::vector<uint8_t> bytes;
    // A file found here is decisive: if it is malformed, the built-in class of that name is not
    // used instead.
    if (classPath_.Load(name, &bytes))
        return DefineFromFile(name, bytes);
    VmClass* own = DefineOwn(name);
    if (own == nullptr)
        Throw("java/lang/NoClassDefFoundError", name);
    return own;
}

VmClass* Machine::DefineArray(const std::string& name) {
    if (!IsFieldDescriptor(name)) {
        Throw("java/lang/NoClassDefFoundError", name);
        return nullptr;
    }
    // Strips one dimension at a time: "[[I" needs "[I", which needs the primitive "I". A null
    // component already has its throwable pending.
    VmClass* component = ClassOfDescriptor(name.substr(1));
    VmClass* object = component == nullptr ? nullptr : FindClass("java/lang/Object");
    if (object == nullptr)
        return nullptr;
    auto klass = std::make_unique<VmClass>();
    klass->name = name;
    klass->modifiers = kArrayModifiers;
    klass->component = component;
    klass->super = object;
    return Keep(std::move(klass));
}

VmClass* Machine::DefineFromFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    ClassFile file;
    std::string error;
    if (!ClassFile::Parse(bytes.data(), bytes.size(), &file, &error)) {
        Throw("java/lang/ClassFormatError", name + ": " + error);
        return nullptr;
    }
    if (file.thisClass != name) {
        Throw("java/lang/NoClassDefFoundError", name + " (wrong name: " + file.thisClass + ")");
        return nullptr;
    }
    auto klass = std::make_unique<VmClass>();
    klass->name = name;
    klass->modifiers = static_cast<uint16_t>(file.flags & ~kAccSuper);
    // Super and interfaces are resolved before Keep, so a failure drops the half-made class with
    // nothing registered for it. An empty super name, as java/lang/Object has, leaves super null.
    if (!file.superClass.empty() && (klass->super = FindClass(file.superClass)) == nullptr)
        return nullptr;
    for (const std::string& interfaceName : file.interfaces) {
        VmClass* implemented = FindClass(interfaceName);
        if (implemented == nullptr)
            return nullptr;
        klass->interfaces.push_back(implemented);
    }
    VmClass* kept = Keep(std::move(klass));
    // Needs the kept class, as members point back to it. The class lists raw pointers, permanent_
    // owns the members, and permanentSet_ makes them valid handles too.
    for (auto [members, from] :
         {std::make_pair(&kept->fields, &file.fields), {&kept->methods, &file.methods}}) {
        for (const ClassMember& m : *from) {
            auto member = std::make_unique<VmMember>();
            member->declaring = kept;
            member->flags = m.flags;
            member->name = m.name;
            member->descriptor = m.descriptor;
            members->push_back(member.get());
            permanentSet_.insert(member.get());
            permanent_.push_back(std::move(member));
        }
    }
    return kept;
}

VmClass* Machine::DefineOwn(const std::string& name) {
    for (const OwnClass& own : kOwnClasses) {
        if (name != own.name)
            continue;
        VmClass* super = nullptr;
        if (*own.super != '\0' && (super = FindClass(own.super)) == nullptr)
            return nullptr;
        auto klass = std::make_unique<VmClass>();
        klass->name = name;
        klass->modifiers = own.modifiers;
        klass->super = super;
        return Keep(std::move(klass));
    }
    return nullptr;
}

VmClass* Machine::Primitive(char code) {
    const char* keyword = PrimitiveKeyword(code);
    if (keyword == nullptr)
        return nullptr;
    // Primitives are kept apart from classes_, so FindClass does not find them there by keyword.
    // The map relies on the caller's lock.
    auto found = primitives_.find(code);
    if (found != primitives_.end())
        return found->second;
    auto klass = std::make_unique<VmClass>();
    klass->name = keyword;
    klass->modifiers = kArrayModifiers;
    klass->primitive = true;
    return primitives_[code] = Keep(std::move(klass));
}

VmClass* Machine::ClassOfDescriptor(const std::string& descriptor) {
    Guard guard(lock_);
    if (descriptor.size() == 1) {
        VmClass* primitive = Primitive(descriptor[0]);
        if (primitive == nullptr)
            Throw("java/lang/NoClassDefFoundError", descriptor);
        return primitive;
    }
    // Strips the 'L' and ';', so "Ljava/lang/String;" asks for "java/lang/String"; an array's name
    // is its descriptor and is passed whole below.
    if (descriptor.size() > 2 && descriptor.front() == 'L' && descriptor.back() == ';')
        return FindClass(descriptor.substr(1, descriptor.size() - 2));
    if (descriptor.size() > 1 && descriptor.front() == '[')
        return FindClass(descriptor);
    Throw("java/lang/NoClassDefFoundError", descriptor);
    return nullptr;
}

bool Machine::IsInstance(const VmObject* object, const std::string& className) const {
    for (const VmClass* klass = object == nullptr ? nullptr : object->klass; klass != nullptr;
         klass = klass->super)
        if (klass->name == className)
            return true;
    return false;
}

const VmNative* Machine::FindMethod(VmClass* klass, const std::string& name, const std::string& signature,
                                    bool isStatic) {
    Guard guard(lock_);
    // An instance method is sought from the class upwards, so the nearest class's entry wins; a
    // static one only in the class itself.
    for (const VmClass* owner = klass; owner != nullptr; owner = isStatic ? nullptr : owner->super)
        for (const VmNative& native : MachineNatives())
            if (native.isStatic == isStatic && owner->name == native.className && name == native.name &&
                signature == native.signature)
                return &native;
    Throw("java/lang/NoSuchMethodError", name + signature);
    return nullptr;
}

std::string Machine::ParameterKinds(const VmNative* method) {
    std::vector<std::string> params;
    std::string result;
    SplitMethodDescriptor(method->signature, &params, &result);
    std::string kinds;
    // One letter for each parameter: "(ILjava/lang/String;[I)V" gives "IL[".
    for (const std::string& param : params)
        kinds += param[0];
    return kinds;
}

char Machine::ResultKind(const VmNative* method) {
    const char* close = std::strchr(method->signature, ')');
    return close == nullptr ? 'V' : close[1];
}

bool Machine::Call(const VmNative* method, VmObject* self, const VmValue* args, VmValue* result) {
    Guard guard(lock_);
    result->j = 0;
    // A null self also fails IsInstance, so both a missing and an unfitting receiver end here,
    // with result already zeroed.
    if (!method->isStatic && !IsInstance(self, method->className)) {
        Throw("java/lang/NullPointerException", std::string(method->className) + "." + method->name);
        return false;
    }
    *result = method->body(*this, method->isStatic ? nullptr : self, args);
    // A throwable pending from before the call counts as failure too, so it must be cleared first.
    return Pending() == nullptr;
}

VmObject* Machine::Track(std::unique_ptr<VmObject> object) {
    VmObject* tracked = object.get();
    // The count of 1 is the caller's own reference, to be given back through Release. Callers of
    // Track hold lock_.
    transient_[tracked] = {std::move(object), 1};
    return tracked;
}

VmString* Machine::NewString(const std::string& utf) {
    Guard guard(lock_);
    auto string = std::make_unique<VmString>();
    string->utf = utf;
    string->klass = FindClass("java/lang/String");
    return static_cast<VmString*>(Track(std::move(string)));
}

VmArray* Machine::NewArray(const std::string& elementClass, const std::vector<VmObject*>& items) {
    Guard guard(lock_);
    VmClass* klass = FindClass("[L" + elementClass + ";");
    if (klass == nullptr)
        return nullptr;
    auto array = std::make_unique<VmArray>();
    array->items = items;
    array->klass = klass;
    return static_cast<VmArray*>(Track(std::move(array)));
}

VmInstance* Machine::NewInstance(VmClass* klass) {
    Guard guard(lock_);
    auto instance = std::make_unique<VmInstance>();
    instance->klass = klass;
    return static_cast<VmInstance*>(Track(std::move(instance)));
}

VmObject* Machine::Resolve(const void* handle) const {
    Guard guard(lock_);
    auto object = static_cast<VmObject*>(const_cast<void*>(handle));
    // Looks the address up before anything reads through it, so an address not held here, null
    // included, gives null.
    if (permanentSet_.count(object) != 0 || transient_.count(object) != 0)
        return object;
    return nullptr;
}

void Machine::AddReference(VmObject* object) {
    Guard guard(lock_);
    auto found = transient_.find(object);
    if (found != transient_.end())
        ++found->second.second;
}

void Machine::Release(VmObject* object) {
    Guard guard(lock_);
    auto found = transient_.find(object);
    // The last release destroys the object, so the pointer is dead afterwards; permanent objects
    // are not in this map and pass untouched.
    if (found != transient_.end() && --found->second.second == 0)
        transient_.erase(found);
}

void Machine::Throw(const std::string& className, const std::string& message) {
    Guard guard(lock_);
    VmClass* klass = nullptr;
    // FindClass may itself fail and call Throw; the flag sends that inner call to the fallback
    // class instead of round again. The inner throwable is then released by the ClearPending
    // below, and the outer one keeps the original message.
    if (!throwing_) {
        throwing_ = true;
        klass = FindClass(className);
        throwing_ = false;
    }
    if (klass == nullptr)
        klass = fallbackThrowable_;
    auto throwable = std::make_unique<VmThrowable>();
    throwable->klass = klass;
    throwable->message = message;
    ClearPending();
    pending_[GetCurrentThreadId()] = Track(std::move(throwable));
}

VmObject* Machine::Pending() const {
    Guard guard(lock_);
    auto found = pending_.find(GetCurrentThreadId());
    // No reference is added: the throwable stays valid only until it is cleared or replaced,
    // unless the caller adds one.
    return found == pending_.end() ? nullptr : found->second;
}

void Machine::ClearPending() {
    Guard guard(lock_);
    auto found = pending_.find(GetCurrentThreadId());
    if (found == pending_.end())
        return;
    VmObject* pending = found->second;
    pending_.erase(found);
    Release(pending);
}

} // namespace javavm
