/*
 * Supplies the native methods behind Java reflection on classes, fields, methods and arrays, and
 * joins them with the compiler's natives in one list. Each row pairs a class, name and descriptor
 * with a body that receives the machine, the object and the arguments. Bodies check the object's
 * kind, then read it directly or work out types and text from its descriptor. A failure leaves an
 * exception pending, and the value returned with it means nothing. The list is built once and must
 * stay unchanged, because the addresses of its rows serve as method identifiers.
 */
#include "ReflectionNatives.h"

#include "CompilerNatives.h"
#include "Descriptor.h"
#include "Machine.h"

namespace javavm {
namespace {

VmValue Int(int32_t i) {
    VmValue v;
    // The members share storage, so clearing the widest first leaves no stray bytes beside the
    // narrower one.
    v.j = 0;
    v.i = i;
    return v;
}

VmValue Bool(bool z) {
    VmValue v;
    v.j = 0;
    v.z = z ? 1 : 0;
    return v;
}

VmValue Ref(VmObject* l) {
    VmValue v;
    v.l = l;
    return v;
}

VmValue Text(Machine& vm, const std::string& utf) {
    return Ref(vm.NewString(utf));
}

// Works on its own copy, so the caller's internal name keeps its slashes.
std::string Dotted(std::string name) {
    for (char& c : name)
        if (c == '/')
            c = '.';
    return name;
}

// The spelling of a field descriptor's type in declarations ("int[]", "java.util.Date"), made from
// the descriptor alone: a member's text never waits on its types loading.
std::string TypeName(const std::string& descriptor) {
    // Peels one dimension per call: "[[I" becomes "[I", then "I", which gives "int", and each
    // return adds a pair, ending in "int[][]".
    if (!descriptor.empty() && descriptor[0] == '[')
        return TypeName(descriptor.substr(1)) + "[]";
    // The length test makes sure a name stands between 'L' and ';', so "L;" is not taken for a
    // class.
    if (descriptor.size() > 2 && descriptor.front() == 'L' && descriptor.back() == ';')
        return Dotted(descriptor.substr(1, descriptor.size() - 2));
    const char* keyword = descriptor.size() == 1 ? PrimitiveKeyword(descriptor[0]) : nullptr;
    // A descriptor that fits no form is returned as it stands, so building text never fails here.
    return keyword != nullptr ? keyword : descriptor;
}

struct ModifierWord {
    uint16_t bit;
    const char* word;
};

// The order of the rows is the order of the words in the text, not that of the bits: flags 0x0019
// give "public static final ".
const ModifierWord kModifierWords[] = {
    {0x0001, "public"},       {0x0004, "protected"}, {0x0002, "private"},   {0x0400, "abstract"},
    {0x0008, "static"},       {0x0010, "final"},     {0x0080, "transient"}, {0x0040, "volatile"},
    {0x0020, "synchronized"}, {0x0100, "native"},    {0x0800, "strictfp"},  {0x0200, "interface"},
};

// Leaves out 0x0020, which is no field modifier, as well as the bits above 0x0080.
constexpr uint16_t kFieldModifiers = 0x00DF;
// Leaves out 0x0040 and 0x0080, which mark bridge and variable-argument methods in a class file
// but share their values with volatile and transient. Flags 0x0081 thus give "public " and not
// "public transient ".
constexpr uint16_t kMethodModifiers = 0x0D3F;

// The modifier words followed by a blank, or nothing.
std::string ModifierText(uint16_t modifiers) {
    std::string text;
    for (const ModifierWord& m : kModifierWords)
        if (modifiers & m.bit)
            text += std::string(m.word) + " ";
    return text;
}

// A null object fails the cast as well, so null from here always means that
// IllegalArgumentException was raised.
template <typename T> T* As(Machine& vm, VmObject* object) {
    T* typed = dynamic_cast<T*>(object);
    if (typed == nullptr)
        vm.Throw("java/lang/IllegalArgumentException", "object of another kind");
    return typed;
}

// Constructors and static initialisers sit in the same member list in a class file, but reflection
// does not count them as methods.
bool IsReflectedMethod(const VmMember* m) {
    return m->name != "<init>" && m->name != "<clinit>";
}

// Gives the member objects themselves, not copies, so asking twice yields the same ones in a new
// array. The methods flag drops constructors and initialisers; fields all pass.
VmValue Members(Machine& vm, const std::vector<VmMember*>& members, const char* memberClass, bool methods) {
    VmClass* reflected = vm.FindClass(memberClass);
    if (reflected == nullptr)
        return Ref(nullptr);
    std::vector<VmObject*> items;
    for (VmMember* m : members) {
        if (methods && !IsReflectedMethod(m))
            continue;
        // Set before the member is handed out, so that asking for its class finds the reflection
        // class, Field or Method.
        m->klass = reflected;
        items.push_back(m);
    }
    return Ref(vm.NewArray(memberClass, items));
}

// The parameter and result classes of a method; false with an exception pending.
bool MethodTypes(Machine& vm, const VmMember* m, std::vector<VmObject*>* params, VmClass** result) {
    std::vector<std::string> descriptors;
    std::string resultDescriptor;
    if (!SplitMethodDescriptor(m->descriptor, &descriptors, &resultDescriptor)) {
        vm.Throw("java/lang/ClassFormatError", "bad method descriptor " + m->descriptor);
        return false;
    }
    for (const std::string& d : descriptors) {
        VmClass* klass = vm.ClassOfDescriptor(d);
        if (klass == nullptr)
            return false;
        params->push_back(klass);
    }
    *result = vm.ClassOfDescriptor(resultDescriptor);
    return *result != nullptr;
}

// Empty, with an exception pending, for a malformed descriptor.
std::string MethodText(Machine& vm, const VmMember* m) {
    std::vector<std::string> params;
    std::string result;
    if (!SplitMethodDescriptor(m->descriptor, &params, &result)) {
        vm.Throw("java/lang/ClassFormatError", "bad method descriptor " + m->descriptor);
        return std::string();
    }
    // Takes the types from the descriptor without loading them. For flags 0x0009, class "a/B",
    // name "sum" and descriptor "([II)I", the text is "public static int a.B.sum(int[],int)".
    std::string text = ModifierText(m->flags & kMethodModifiers) + TypeName(result) + " " +
                       ReflectedName(m->declaring) + "." + m->name + "(";
    for (size_t i = 0; i < params.size(); ++i)
        text += (i > 0 ? "," : "") + TypeName(params[i]);
    return text + ")";
}

VmValue GetSuperclass(Machine& vm, VmObject* self, const VmValue*) {
    VmClass* klass = As<VmClass>(vm, self);
    // Java reports no superclass for an interface, although its class file names java.lang.Object,
    // so the stored one is held back. The null test has to stay first.
    bool none = klass == nullptr || (klass->modifiers & 0x0200) || klass->primitive;
    return Ref(none ? nullptr : klass->super);
}

VmValue FieldType(Machine& vm, VmObject* self, const VmValue*) {
    VmMember* m = As<VmMember>(vm, self);
    // The type is looked up only when asked for, so a field whose type is missing can still be
    // listed and printed.
    return Ref(m == nullptr ? nullptr : vm.ClassOfDescriptor(m->descriptor));
}

VmValue FieldText(Machine& vm, VmObject* self, const VmValue*) {
    VmMember* m = As<VmMember>(vm, self);
    if (m == nullptr)
        return Ref(nullptr);
    return Text(vm, ModifierText(m->flags & kFieldModifiers) + TypeName(m->descriptor) + " " +
                        ReflectedName(m->declaring) + "." + m->name);
}

VmValue ReturnType(Machine& vm, VmObject* self, const VmValue*) {
    VmMember* m = As<VmMember>(vm, self);
    std::vector<VmObject*> params;
    VmClass* result = nullptr;
    // MethodTypes loads the parameter types too, so one that is missing makes this fail even if
    // the result type is present.
    return Ref(m != nullptr && MethodTypes(vm, m, &params, &result) ? result : nullptr);
}

VmValue ParameterTypes(Machine& vm, VmObject* self, const VmValue*) {
    VmMember* m = As<VmMember>(vm, self);
    std::vector<VmObject*> params;
    VmClass* result = nullptr;
    if (m == nullptr || !MethodTypes(vm, m, &params, &result))
        return Ref(nullptr);
    // A method without parameters gives an empty array; null is kept for failure.
    return Ref(vm.NewArray("java/lang/Class", params));
}

VmValue MethodToString(Machine& vm, VmObject* self, const VmValue*) {
    VmMember* m = As<VmMember>(vm, self);
    std::string text = m == nullptr ? std::string() : MethodText(vm, m);
    // Tests the pending exception and not the text, since a wrong object and a malformed
    // descriptor both leave the text empty and raise one.
    return Ref(vm.Pending() != nullptr ? nullptr : vm.NewString(text));
}

VmValue ArrayLength(Machine& vm, VmObject*, const VmValue* args) {
    VmArray* array = As<VmArray>(vm, args[0].l);
    // The 0 for a wrong object comes with an exception pending, which tells it from the length of
    // an empty array.
    return Int(array == nullptr ? 0 : static_cast<int32_t>(array->items.size()));
}

VmValue ArrayGet(Machine& vm, VmObject*, const VmValue* args) {
    VmArray* array = As<VmArray>(vm, args[0].l);
    if (array == nullptr)
        return Ref(nullptr);
    // With three items, indexes 0 to 2 pass, while 3 and -1 throw with the index as the message.
    // Negative values are caught before the conversion to an unsigned size.
    if (args[1].i < 0 || static_cast<size_t>(args[1].i) >= array->items.size()) {
        vm.Throw("java/lang/ArrayIndexOutOfBoundsException", std::to_string(args[1].i));
        return Ref(nullptr);
    }
    return Ref(array->items[static_cast<size_t>(args[1].i)]);
}

// A native that reads one thing of an object of kind T.
template <typename T, typename F> NativeBody Reader(F read) {
    // The reader is captured by value because the body outlives the call that made it. An object
    // of the wrong kind gives a null value whatever the row's result type, with the exception from
    // As pending.
    return [read](Machine& vm, VmObject* self, const VmValue*) {
        T* typed = As<T>(vm, self);
        return typed == nullptr ? Ref(nullptr) : read(vm, typed);
    };
}

// A row's descriptor decides how call arguments are read and which call slots accept the result,
// so it must agree with the body: "(Ljava/lang/Object;I)" puts the array in args[0].l and the
// index in args[1].i.
std::vector<VmNative> MakeNatives() {
    const char* kClass = "java/lang/Class";
    const char* kField = "java/lang/reflect/Field";
    const char* kMethod = "java/lang/reflect/Method";
    // Fields and methods are the same member type, so their rows share this reader and the next.
    auto name = [](Machine& vm, VmMember* m) { return Text(vm, m->name); };
    auto modifiers = [](Machine&, VmMember* m) { return Int(m->flags); };
    return {
        {kClass, "getName", "()Ljava/lang/String;", false,
         Reader<VmClass>([](Machine& vm, VmClass* c) { return Text(vm, ReflectedName(c)); })},
        {kClass, "getModifiers", "()I", false,
         Reader<VmClass>([](Machine&, VmClass* c) { return Int(c->modifiers); })},
        {kClass, "isPrimitive", "()Z", false,
         Reader<VmClass>([](Machine&, VmClass* c) { return Bool(c->primitive); })},
        {kClass, "getSuperclass", "()Ljava/lang/Class;", false, GetSuperclass},
        {"java/lang/reflect/Array", "getLength", "(Ljava/lang/Object;)I", true, ArrayLength},
        {"java/lang/reflect/Array", "get", "(Ljava/lang/Object;I)Ljava/lang/Object;", true, ArrayGet},
        {kClass, "getInterfaces", "()[Ljava/lang/Class;", false,
         Reader<VmClass>([kClass](Machine& vm, VmClass* c) {
             // The interface list is copied through its iterators because NewArray takes a vector
             // of plain object pointers.
             return Ref(
                 vm.NewArray(kClass, std::vector<VmObject*>(c->interfaces.begin(), c->interfaces.end())));
         })},
        {kClass, "getDeclaredFields", "()[Ljava/lang/reflect/Field;", false,
         Reader<VmClass>(
             [kField](Machine& vm, VmClass* c) { return Members(vm, c->fields, kField, false); })},
        {kField, "getName", "()Ljava/lang/String;", false, Reader<VmMember>(name)},
        {kField, "getType", "()Ljava/lang/Class;", false, FieldType},
        {kField, "getModifiers", "()I", false, Reader<VmMember>(modifiers)},
        {kField, "toString", "()Ljava/lang/String;", false, FieldText},
        {kClass, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;", false,
         Reader<VmClass>(
             [kMethod](Machine& vm, VmClass* c) { return Members(vm, c->methods, kMethod, true); })},
        {kMethod, "getName", "()Ljava/lang/String;", false, Reader<VmMember>(name)},
        {kMethod, "getReturnType", "()Ljava/lang/Class;", false, ReturnType},
        {kMethod, "getModifiers", "()I", false, Reader<VmMember>(modifiers)},
        {kMethod, "getParameterTypes", "()[Ljava/lang/Class;", false, ParameterTypes},
        {kMethod, "toString", "()Ljava/lang/String;", false, MethodToString},
        {"java/lang/reflect/Modifier", "isPublic", "(I)Z", true,
         [](Machine&, VmObject*, const VmValue* args) { return Bool(args[0].i & 0x0001); }},
        {"java/lang/Throwable", "getMessage", "()Ljava/lang/String;", false,
         Reader<VmThrowable>([](Machine& vm, VmThrowable* t) { return Text(vm, t->message); })},
    };
}

} // namespace

// Only slashes change, so an array keeps its internal form: "[Ljava/lang/String;" becomes
// "[Ljava.lang.String;", unlike the "java.lang.String[]" that TypeName gives.
std::string ReflectedName(const VmClass* klass) {
    return Dotted(klass->name);
}

const std::vector<VmNative>& MachineNatives() {
    // The list is complete before the static is set, and const from then on. Adding rows later
    // could move the elements and turn identifiers already handed out into dangling addresses.
    static const std::vector<VmNative> natives = [] {
        std::vector<VmNative> all = MakeNatives();
        for (VmNative& native : CompilerNatives())
            all.push_back(std::move(native));
        return all;
    }();
    return natives;
}

} // namespace javavm
