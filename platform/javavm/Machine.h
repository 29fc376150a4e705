// The stand-in Java machine: classes loaded from the class path (or made by the machine for the
// classes it needs itself), the native methods it runs, the references it hands out and the
// exception pending on each thread. One lock guards it, so attached threads may call it at once.
#pragma once

#include "VmClassPath.h"
#include "VmObjects.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace javavm {

class Machine {
public:
    explicit Machine(const std::string& classPath);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // False when the class path spoils a class the machine cannot run without.
    bool Ready() const { return classClass_ != nullptr; }
    // The ';'-separated class path the machine was made with, as given.
    const std::string& ClassPathText() const { return classPathText_; }

    // Internal names ("java/lang/String", "[I"); null with an exception pending when missing.
    VmClass* FindClass(const std::string& name);
    // The class of these bytes, as a loader of its own would define it: it takes the name's place,
    // so a class compiled again is seen as it now is; null with an exception pending.
    VmClass* DefineClass(const std::string& name, const uint8_t* bytes, size_t size);
    // The class of a field descriptor, primitive types included; null with an exception pending.
    VmClass* ClassOfDescriptor(const std::string& descriptor);
    bool IsInstance(const VmObject* object, const std::string& className) const;

    // The native of the class (or, for an instance method, of a superclass); null with
    // NoSuchMethodError pending.
    const VmNative* FindMethod(VmClass* klass, const std::string& name, const std::string& signature,
                               bool isStatic);
    // Runs a native for self (ignored for a static one); false with an exception pending.
    bool Call(const VmNative* method, VmObject* self, const VmValue* args, VmValue* result);
    // The kinds of a native's parameters and result: the first letters of their descriptors.
    static std::string ParameterKinds(const VmNative* method);
    static char ResultKind(const VmNative* method);

    // New objects carry one reference, which the caller hands on or releases.
    VmString* NewString(const std::string& utf);
    VmArray* NewArray(const std::string& elementClass, const std::vector<VmObject*>& items);
    // An object of the class before its constructor ran.
    VmInstance* NewInstance(VmClass* klass);
    // The object a handle stands for, or null when it names no live object.
    VmObject* Resolve(const void* handle) const;
    void AddReference(VmObject* object);
    void Release(VmObject* object);

    // The exception pending on the calling thread.
    void Throw(const std::string& className, const std::string& message);
    VmObject* Pending() const;
    void ClearPending();

private:
    VmClass* Define(const std::string& name);
    VmClass* DefineArray(const std::string& name);
    VmClass* DefineFromFile(const std::string& name, const std::vector<uint8_t>& bytes);
    VmClass* DefineOwn(const std::string& name);
    VmClass* Primitive(char code);
    VmClass* Keep(std::unique_ptr<VmClass> klass);
    VmObject* Track(std::unique_ptr<VmObject> object);

    using Guard = std::lock_guard<std::recursive_mutex>;
    mutable std::recursive_mutex lock_;
    std::string classPathText_;
    VmClassPath classPath_;
    std::map<std::string, VmClass*> classes_;
    std::map<char, VmClass*> primitives_; // not found by name, only through descriptors
    std::set<std::string> loading_;
    std::vector<std::unique_ptr<VmObject>> permanent_;
    std::set<const VmObject*> permanentSet_;
    std::unordered_map<VmObject*, std::pair<std::unique_ptr<VmObject>, int>> transient_;
    std::map<unsigned long, VmObject*> pending_; // by thread id
    VmClass* classClass_ = nullptr;
    VmClass* fallbackThrowable_ = nullptr; // for a failure while an exception is being made
    bool throwing_ = false;
};

} // namespace javavm
