/*
 * Answers calls made through a table of native-interface functions by handing the work to one
 * shared Machine. A handle is the address of a machine object and a method identifier is the
 * address of a native; both are looked up before use, so a stale one yields null instead of being
 * followed. Method calls run from the variadic form through the va_list form to the array form,
 * and from there into Invoke, which checks the identifier, resolves the arguments and calls the
 * machine. Faults are left as the exception pending on the machine. SetTableMachine has to come
 * before any function that reaches the machine.
 */
#include "NativeInterface.h"

#include "Machine.h"
#include "ReflectionNatives.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace javavm {
namespace {

// Not owned here. The functions below use it without a null test, so it must be set before they
// run and stay valid as long as they may be called.
Machine* g_machine = nullptr;

// Null is answered without asking the machine, so a null handle and one that names no live object
// look the same to the callers.
VmObject* Object(const void* handle) {
    return handle == nullptr ? nullptr : g_machine->Resolve(handle);
}

// A derived object is converted to VmObject* on the way in, so the handle holds the address
// Resolve is later asked about. The reference count is left alone; a caller that hands out a new
// reference adds it itself.
template <typename Handle> Handle Out(VmObject* object) {
    return reinterpret_cast<Handle>(object);
}

// A method identifier is the address of one of the machine's natives.
const VmNative* Native(jmethodID id) {
    // The identifier is only compared, never dereferenced, so a wrong one ends as null. This
    // relies on the list keeping its elements at fixed addresses.
    const std::vector<VmNative>& natives = MachineNatives();
    for (const VmNative& native : natives)
        if (reinterpret_cast<const void*>(&native) == reinterpret_cast<const void*>(id))
            return &native;
    return nullptr;
}

// T() is valid for void as well, which lets one macro body return from slots with and without a
// result.
template <typename T> T Zero() {
    return T();
}

void ReportUnlisted(int slot, const char* name) {
    std::string text =
        "javai: native-interface slot " + std::to_string(slot) + " (" + name + ") is not provided";
    // The line is written and flushed before the exception is raised, so it is out even if the
    // caller stops at the failure.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    g_machine->Throw("java/lang/InternalError", text);
}

// Makes one function per table entry, with the slot's own parameter list, so that it can be stored
// in the table without a cast.
#define ZV_UNLISTED(n, result, name, params)                                                                 \
    result JNICALL Unlisted_##name params {                                                                  \
        ReportUnlisted(n, #name);                                                                            \
        return Zero<result>();                                                                               \
    }
// Reserved entries expand to nothing, both here and in MakeTable, and so get neither a function
// nor an assignment.
#define ZV_NO_RESERVED(n)
ZV_JNI_FUNCTION_TABLE(ZV_NO_RESERVED, ZV_UNLISTED)
#undef ZV_UNLISTED

jint JNICALL GetVersion(JNIEnv*) {
    return JNI_VERSION_1_2;
}

jclass JNICALL FindClass(JNIEnv*, const char* name) {
    if (name == nullptr) {
        g_machine->Throw("java/lang/NullPointerException", "FindClass");
        return nullptr;
    }
    return Out<jclass>(g_machine->FindClass(name));
}

// The loader is not looked at: every class defined this way stands on its own.
jclass JNICALL DefineClass(JNIEnv*, const char* name, jobject, const jbyte* bytes, jsize size) {
    if (name == nullptr || bytes == nullptr || size < 0) {
        g_machine->Throw("java/lang/NullPointerException", "DefineClass");
        return nullptr;
    }
    return Out<jclass>(
        g_machine->DefineClass(name, reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(size)));
}

jclass JNICALL GetObjectClass(JNIEnv*, jobject object) {
    VmObject* resolved = Object(object);
    return Out<jclass>(resolved == nullptr ? nullptr : resolved->klass);
}

// The caller gets a reference of its own, so the throwable outlives a following ExceptionClear
// until DeleteLocalRef gives it up. The exception stays pending.
jthrowable JNICALL ExceptionOccurred(JNIEnv*) {
    VmObject* pending = g_machine->Pending();
    if (pending != nullptr)
        g_machine->AddReference(pending);
    return Out<jthrowable>(pending);
}

void JNICALL ExceptionClear(JNIEnv*) {
    g_machine->ClearPending();
}

jboolean JNICALL ExceptionCheck(JNIEnv*) {
    return g_machine->Pending() != nullptr ? JNI_TRUE : JNI_FALSE;
}

// The same address comes back with its count raised by one: local and global references to an
// object are equal handles, and each has to be deleted once.
jobject JNICALL NewGlobalRef(JNIEnv*, jobject object) {
    VmObject* resolved = Object(object);
    if (resolved != nullptr)
        g_machine->AddReference(resolved);
    return Out<jobject>(resolved);
}

void JNICALL DeleteReference(JNIEnv*, jobject object) {
    VmObject* resolved = Object(object);
    if (resolved != nullptr)
        g_machine->Release(resolved);
}

// Shared by the instance and static lookups. The cast turns a live object that is not a class into
// null, so it is refused along with null arguments. When FindMethod finds nothing, its null passes
// through as a null identifier with the error already pending.
jmethodID MethodId(jclass klass, const char* name, const char* signature, bool isStatic) {
    auto resolved = dynamic_cast<VmClass*>(Object(klass));
    if (resolved == nullptr || name == nullptr || signature == nullptr) {
        g_machine->Throw("java/lang/NullPointerException", "method lookup");
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(
        const_cast<VmNative*>(g_machine->FindMethod(resolved, name, signature, isStatic)));
}

jmethodID JNICALL GetMethodID(JNIEnv*, jclass klass, const char* name, const char* signature) {
    return MethodId(klass, name, signature, false);
}

jmethodID JNICALL GetStaticMethodID(JNIEnv*, jclass klass, const char* name, const char* signature) {
    return MethodId(klass, name, signature, true);
}

// The result categories of the Call slots: the letters a native's result may have for each.
bool ResultFits(char kind, char category) {
    // Arrays come back through the object slots, so a native ending in "[Ljava/lang/Class;" fits
    // 'L'. Other kinds must match exactly: one returning 'I' is refused by the boolean slot.
    return category == 'L' ? kind == 'L' || kind == '[' : kind == category;
}

// Runs a native through the A form of a slot; zero with an exception pending on any fault.
VmValue Invoke(jobject self, jmethodID id, const jvalue* args, bool isStatic, char category) {
    VmValue result;
    // Clears the whole value, so an early return reads as zero, false or null whichever member the
    // caller takes.
    result.j = 0;
    const VmNative* method = Native(id);
    // The null test comes first because the later ones read the native. A static native called
    // through an instance slot, or the reverse, is refused before any argument is touched.
    if (method == nullptr || method->isStatic != isStatic ||
        !ResultFits(Machine::ResultKind(method), category)) {
        g_machine->Throw("java/lang/InternalError", "method identifier not valid for this call");
        return result;
    }
    std::string kinds = Machine::ParameterKinds(method);
    // The extra element keeps data() pointing at real storage for a native without parameters. In
    // that case args is not read either, so it may be null.
    std::vector<VmValue> values(kinds.size() + 1);
    for (size_t i = 0; i < kinds.size(); ++i) {
        bool reference = kinds[i] == 'L' || kinds[i] == '[';
        // Copies the full width whatever the kind; a reference is then replaced by the object it
        // resolves to.
        values[i].j = args[i].j;
        // A null reference is a valid argument and passes as null. Only a handle that is not null
        // yet resolves to nothing raises the exception.
        if (reference && (values[i].l = Object(args[i].l)) == nullptr && args[i].l != nullptr) {
            g_machine->Throw("java/lang/IllegalArgumentException", "argument is no live object");
            return result;
        }
    }
    VmObject* target = isStatic ? nullptr : Object(self);
    // The returned flag is not needed, since a failure shows as the pending exception, which
    // callers must test before trusting a zero.
    g_machine->Call(method, target, values.data(), &result);
    return result;
}

// The arguments of a V form as values, read by the signature's parameter kinds.
std::vector<jvalue> Arguments(jmethodID id, va_list list) {
    // An unknown identifier gives no kinds, so nothing is read from the list, whose layout is then
    // unknown. Invoke looks the identifier up again and reports it.
    const VmNative* method = Native(id);
    std::string kinds = method == nullptr ? std::string() : Machine::ParameterKinds(method);
    std::vector<jvalue> args(kinds.size() + 1);
    for (size_t i = 0; i < kinds.size(); ++i) {
        switch (kinds[i]) {
        case 'J':
            args[i].j = va_arg(list, jlong);
            break;
        // C++ widens a float to double in a variadic call, so it has to be read as double and
        // narrowed; reading a float here would be undefined.
        case 'F':
            args[i].f = static_cast<jfloat>(va_arg(list, double));
            break;
        case 'D':
            args[i].d = va_arg(list, double);
            break;
        case 'L':
        case '[':
            args[i].l = va_arg(list, jobject);
            break;
        // Boolean, byte, char, short and int all arrive as int after promotion. The value is
        // cleared first because i covers only part of it, and Invoke copies all of j.
        default:
            args[i].j = 0;
            args[i].i = va_arg(list, jint);
            break;
        }
    }
    return args;
}

// For void no branch survives, which leaves an empty body. A family with a new result type needs a
// branch of its own here.
template <typename T> T From(const VmValue& v) {
    if constexpr (std::is_same_v<T, jobject>)
        return Out<jobject>(v.l);
    else if constexpr (std::is_same_v<T, jboolean>)
        return v.z;
    else if constexpr (std::is_same_v<T, jint>)
        return v.i;
}

// The three forms of one Call slot family, for instance (Target = jobject) or static (jclass)
// methods, with the result type T (void for none) and its category letter.
template <typename T, char Category, typename Target, bool IsStatic> struct CallFamily {
    static T JNICALL A(JNIEnv*, Target self, jmethodID id, const jvalue* args) {
        return From<T>(Invoke(self, id, args, IsStatic, Category));
    }
    // The vector lives until A returns, so the array stays valid throughout the call.
    static T JNICALL V(JNIEnv* env, Target self, jmethodID id, va_list list) {
        std::vector<jvalue> args = Arguments(id, list);
        return A(env, self, id, args.data());
    }
    static T JNICALL Dots(JNIEnv* env, Target self, jmethodID id, ...) {
        va_list list;
        va_start(list, id);
        // A void result cannot be held in a variable, hence the two branches; both run va_end
        // after the call and before returning.
        if constexpr (std::is_void_v<T>) {
            V(env, self, id, list);
            va_end(list);
        } else {
            T result = V(env, self, id, list);
            va_end(list);
            return result;
        }
    }
};

constexpr uint16_t kNotInstantiable = 0x0600; // interface, abstract

// The constructor runs on an object made for the class; a constructor that throws leaves none.
jobject JNICALL NewObjectA(JNIEnv*, jclass klass, jmethodID id, const jvalue* args) {
    auto resolved = dynamic_cast<VmClass*>(Object(klass));
    const VmNative* constructor = Native(id);
    // Primitive types, arrays, interfaces and abstract classes are turned away before an object is
    // made.
    if (resolved == nullptr || resolved->primitive || resolved->component != nullptr ||
        (resolved->modifiers & kNotInstantiable) != 0 || constructor == nullptr ||
        std::strcmp(constructor->name, "<init>") != 0) {
        g_machine->Throw("java/lang/InternalError", "no constructor of an instantiable class");
        return nullptr;
    }
    VmInstance* instance = g_machine->NewInstance(resolved);
    Invoke(Out<jobject>(instance), id, args, false, 'V');
    // A constructor has no result to judge by, so the pending exception decides. One that was
    // pending before the call counts as a failure too. Failing drops the reference NewInstance
    // gave; otherwise it passes to the caller.
    if (g_machine->Pending() != nullptr) {
        g_machine->Release(instance);
        return nullptr;
    }
    return Out<jobject>(instance);
}

// Null, a dead handle and an object of another kind all end in the same exception, so callers need
// only test for null.
VmString* StringOf(jstring string) {
    VmString* resolved = dynamic_cast<VmString*>(Object(string));
    if (resolved == nullptr)
        g_machine->Throw("java/lang/NullPointerException", "not a string");
    return resolved;
}

jstring JNICALL NewStringUTF(JNIEnv*, const char* text) {
    // Null text gives a null string and raises nothing, unlike the null name in FindClass.
    if (text == nullptr)
        return nullptr;
    return Out<jstring>(g_machine->NewString(text));
}

jsize JNICALL GetStringUTFLength(JNIEnv*, jstring string) {
    VmString* resolved = StringOf(string);
    // Counts bytes without the terminator, so a character that takes several bytes counts several
    // times.
    return resolved == nullptr ? 0 : static_cast<jsize>(resolved->utf.size());
}

// The bytes stay valid until released: the string is kept alive that long.
const char* JNICALL GetStringUTFChars(JNIEnv*, jstring string, jboolean* isCopy) {
    VmString* resolved = StringOf(string);
    if (resolved == nullptr)
        return nullptr;
    // The pointer leads into the string object itself, so callers must neither write through it
    // nor free it.
    if (isCopy != nullptr)
        *isCopy = JNI_FALSE;
    g_machine->AddReference(resolved);
    return resolved->utf.c_str();
}

void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring string, const char* chars) {
    VmString* resolved = StringOf(string);
    // Compares addresses, not text: only the pointer GetStringUTFChars gave for this string drops
    // the reference taken there. Each get needs one release.
    if (resolved != nullptr && chars == resolved->utf.c_str())
        g_machine->Release(resolved);
}

JniFunctionTable MakeTable() {
    // Every named slot first gets its reporting function, and the assignments below then replace
    // those the machine supports. The other order would overwrite the working ones.
    JniFunctionTable table{};
#define ZV_SET_UNLISTED(n, result, name, params) table.name = Unlisted_##name;
    ZV_JNI_FUNCTION_TABLE(ZV_NO_RESERVED, ZV_SET_UNLISTED)
#undef ZV_SET_UNLISTED
    table.GetVersion = GetVersion;
    table.FindClass = FindClass;
    table.DefineClass = DefineClass;
    table.GetObjectClass = GetObjectClass;
    table.ExceptionOccurred = ExceptionOccurred;
    table.ExceptionClear = ExceptionClear;
    table.ExceptionCheck = ExceptionCheck;
    table.NewGlobalRef = NewGlobalRef;
    // One function serves both kinds of reference, because the machine keeps a single count per
    // object.
    table.DeleteGlobalRef = DeleteReference;
    table.DeleteLocalRef = DeleteReference;
    table.GetMethodID = GetMethodID;
    table.GetStaticMethodID = GetStaticMethodID;
    table.NewObjectA = NewObjectA;
    using ObjectCalls = CallFamily<jobject, 'L', jobject, false>;
    using BooleanCalls = CallFamily<jboolean, 'Z', jobject, false>;
    using IntCalls = CallFamily<jint, 'I', jobject, false>;
    using VoidCalls = CallFamily<void, 'V', jobject, false>;
    using StaticObjectCalls = CallFamily<jobject, 'L', jclass, true>;
    using StaticBooleanCalls = CallFamily<jboolean, 'Z', jclass, true>;
    using StaticIntCalls = CallFamily<jint, 'I', jclass, true>;
// Fills the three forms of a family: CallIntMethod takes the variadic one, CallIntMethodV the
// va_list one and CallIntMethodA the array one.
#define ZV_SET_CALLS(prefix, family)                                                                         \
    table.prefix = family::Dots;                                                                             \
    table.prefix##V = family::V;                                                                             \
    table.prefix##A = family::A;
    ZV_SET_CALLS(CallObjectMethod, ObjectCalls)
    ZV_SET_CALLS(CallBooleanMethod, BooleanCalls)
    ZV_SET_CALLS(CallIntMethod, IntCalls)
    ZV_SET_CALLS(CallVoidMethod, VoidCalls)
    ZV_SET_CALLS(CallStaticObjectMethod, StaticObjectCalls)
    ZV_SET_CALLS(CallStaticBooleanMethod, StaticBooleanCalls)
    ZV_SET_CALLS(CallStaticIntMethod, StaticIntCalls)
#undef ZV_SET_CALLS
    table.NewStringUTF = NewStringUTF;
    table.GetStringUTFLength = GetStringUTFLength;
    table.GetStringUTFChars = GetStringUTFChars;
    table.ReleaseStringUTFChars = ReleaseStringUTFChars;
    return table;
}
#undef ZV_NO_RESERVED

} // namespace

void SetTableMachine(Machine* machine) {
    g_machine = machine;
}

const JniFunctionTable* NativeInterfaceTable() {
    // Built on the first call, which C++ makes safe among threads, and never changed afterwards,
    // so environments may keep the address.
    static const JniFunctionTable table = MakeTable();
    return &table;
}

} // namespace javavm
