// The calling program's side of the native-interface table, for the run time's tests and the sample:
// a small object model (classes with fields, statics and methods written as lambdas, objects,
// strings, arrays) behind a table that answers like an Eiffel program's (GetVersion 0xEFFE, lookups
// by name under the fixed signatures) or like a Java virtual machine's (exact signatures, a failed
// lookup leaves a throwable pending). Every call is logged; every slot the run time has no business
// calling, every bad handle and every call made with an exception pending is recorded as a fault.
#pragma once

#include "MachineText.h"
#include "zvjni.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zvhost {

enum class HostKind { Eiffel, Java };

class FakeHost;

// A method of the model: the object (or, for a static method, the class) and one argument cell per
// parameter of its declared signature.
using MethodBody = std::function<jvalue(FakeHost& host, jobject self, const jvalue* args)>;

// One call through the table: the slot, the name or text it was given (a class, field or method
// name, a string's text), the signature it was given, and the value read, written or returned.
struct HostCall {
    int slot;
    std::string name;
    std::string signature;
    jvalue value;
};

// Cells with one member set and every other byte zero.
jvalue MakeBoolean(bool value);
jvalue MakeByte(jbyte value);
jvalue MakeChar(jchar value);
jvalue MakeShort(jshort value);
jvalue MakeInt(jint value);
jvalue MakeLong(jlong value);
jvalue MakeFloat(jfloat value);
jvalue MakeDouble(jdouble value);
jvalue MakeRef(jobject value);
jvalue ZeroCell();
// The raw 8 bytes of a cell, for comparisons that must see every byte.
unsigned long long CellBits(const jvalue& value);

// The documented name of a slot of the table ("GetIntField"), or "reserved".
const char* SlotName(int slot);

struct FakeField {
    std::string name;
    std::string signature; // the field's type descriptor ("I", "Ljava/lang/String;", "[I")
    bool isStatic;
    jvalue staticValue;
    bool agreed = false; // found under its own signature by either kind of host
};

struct FakeMethod {
    std::string name;
    std::string signature; // the method's descriptor ("(II)I")
    bool isStatic;
    MethodBody body;
    bool agreed = false; // found under its own signature by either kind of host
};

class FakeClass {
public:
    FakeClass(std::string name, std::size_t index) : name_(std::move(name)), index_(index) {}
    FakeClass& AddField(const std::string& name, const std::string& signature);
    FakeClass& AddStaticField(const std::string& name, const std::string& signature,
                              jvalue value = ZeroCell());
    FakeClass& AddMethod(const std::string& name, const std::string& signature, MethodBody body);
    FakeClass& AddStaticMethod(const std::string& name, const std::string& signature, MethodBody body);
    // Features that the run time asks for under fixed names and signatures of their own (the nodes
    // of tree views, the objects of displayable-object widgets): an Eiffel program offers them
    // under that exact signature too, besides its usual ones.
    FakeClass& AddAgreedField(const std::string& name, const std::string& signature);
    FakeClass& AddAgreedMethod(const std::string& name, const std::string& signature, MethodBody body);
    const std::string& Name() const { return name_; }

private:
    friend class FakeHost;
    std::string name_;
    std::size_t index_;
    std::vector<FakeField> fields_;
    std::vector<FakeMethod> methods_;
};

class FakeHost {
public:
    explicit FakeHost(HostKind kind);
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    JNIEnv* Env() { return &block_.table; }
    static FakeHost& From(JNIEnv* env);
    HostKind Kind() const { return kind_; }
    // What GetVersion answers (0xEFFE for an Eiffel host, 0x00010002 for a Java host at first).
    void SetVersion(jint version) { version_ = version; }

    // The model. Names are as the run time asks for them ("ACCOUNT", "bk/zvlocal/DisplayManager").
    FakeClass& DefineClass(const std::string& name);
    jobject NewObject(const std::string& className);
    // A Java machine's string is made from UTF-8, an Eiffel program's of the bytes as they are.
    jstring NewString(const std::string& text);
    jobject NewArray(const std::string& elementSignature, const std::vector<jvalue>& elements);
    jclass ClassHandle(const std::string& name);

    // Test-side access to the model: not logged, no faults.
    jvalue FieldValue(jobject object, const std::string& name) const;
    void SetFieldValue(jobject object, const std::string& name, jvalue value);
    jvalue StaticValue(const std::string& className, const std::string& name) const;
    // A Java machine's string as UTF-8, an Eiffel program's bytes as they are.
    std::string Text(jobject string) const;
    std::vector<jvalue> Elements(jobject array) const;

    // Leaves an exception of that class pending in the host, as a method of the program would.
    void Raise(const std::string& className);
    bool ExceptionPending() const { return pending_ != nullptr; }
    std::string PendingExceptionClass() const;

    // The next call of the slot runs the action (which may raise or throw) and then fails: it does
    // nothing and answers zero.
    void FailNext(int slot, std::function<void(FakeHost&)> action = nullptr);

    // Global references a Java machine gave out and that were not deleted yet.
    int LiveGlobalRefs() const;
    // The object a global reference stands for; any other handle is itself.
    jobject LocalOf(jobject handle) const;

    const std::vector<HostCall>& Log() const { return log_; }
    std::vector<int> Slots() const;
    void ClearLog() { log_.clear(); }
    // Unused slots hit, bad handles, wrong slots for a field's type, calls with an exception pending,
    // string texts and array elements never released.
    std::vector<std::string> Faults() const;

    struct Slots; // the table's functions

private:
    struct EnvBlock {
        JNIEnv table;
        FakeHost* host;
    };
    struct Instance {
        FakeClass* cls;
        std::map<std::size_t, jvalue> fields;
        std::string text;          // an Eiffel string's bytes
        std::u16string characters; // a Java string's characters
        std::string elementSignature;
        std::vector<jvalue> elements;
    };
    struct Injection {
        int slot;
        std::function<void(FakeHost&)> action;
    };

    void FillTable();
    // Logs the call and checks the pending-exception rule; false when an injected failure is due.
    bool Begin(int slot, const std::string& name = {}, const std::string& signature = {});
    void SetResult(jvalue value) { log_.back().value = value; }
    void Fault(const std::string& text);
    bool SignatureFits(const std::string& declared, const std::string& asked, bool isMethod) const;

    jobject Handle(std::size_t base, std::size_t index) const;
    Instance* FindInstance(jobject handle, const char* slot);
    FakeClass* ClassAt(jobject handle, const char* slot);
    const Instance* InstanceOf(jobject handle) const;
    FakeClass* ClassNamed(const std::string& name) const;
    jobject NewInstance(FakeClass* cls);
    // A string of the bytes; a Java machine reads them as UTF-8 of the form and records a fault
    // for bytes that are none.
    jstring StringOfBytes(const std::string& bytes, Utf8Form form, const char* fault);
    std::string BytesOf(const Instance& string, Utf8Form form) const;
    FakeClass& SystemClass(const std::string& javaName, const std::string& eiffelName);

    // Fields and methods alike: the id of a member found by name and signature (else the missing
    // member's throwable is raised by a Java machine), and the member behind an id.
    template <class Member>
    void* LookupMember(int slot, jclass cls, const char* name, const char* signature, bool isStatic,
                       std::vector<Member> FakeClass::*members, std::size_t base, const char* missing);
    template <class Member>
    Member* MemberAt(const void* id, std::size_t base, std::vector<Member> FakeClass::*members,
                     FakeClass** owner) const;
    template <class Member>
    Member* MemberOf(const void* id, std::size_t base, std::vector<Member> FakeClass::*members, bool isStatic,
                     const char* slot, FakeClass** owner);
    jvalue* AccessedField(int slot, char letter, jobject target, jfieldID id, bool isStatic,
                          FakeField** field);
    jvalue ReadField(int slot, char letter, jobject target, jfieldID id, bool isStatic);
    void WriteField(int slot, char letter, jobject target, jfieldID id, jvalue value, bool isStatic);
    jvalue Invoke(int slot, char letter, jobject target, jmethodID id, const jvalue* args, bool isStatic);
    jvalue InvokeVarArgs(int slot, char letter, jobject target, jmethodID id, va_list args);
    bool SlotFitsType(char slotLetter, char typeLetter, const std::string& what);

    HostKind kind_;
    jint version_;
    JniFunctionTable table_;
    EnvBlock block_;
    std::vector<std::unique_ptr<FakeClass>> classes_;
    std::vector<std::unique_ptr<Instance>> instances_;
    jobject pending_ = nullptr;
    std::deque<Injection> injections_;
    std::vector<HostCall> log_;
    std::vector<std::string> faults_;
    std::map<const char*, jobject> stringTexts_;
    std::map<const jint*, jobject> intElements_;
    std::vector<jobject> globals_; // the object of each global reference, null once deleted
};

} // namespace zvhost
