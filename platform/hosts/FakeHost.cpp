// The fake hosts' model, their table and its checks.
#include "FakeHost.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace zvhost {
namespace {

// Handles live above 4 GiB, each kind in a range of its own, so a handle cut to 32 bits or handed
// back as the wrong kind is never mistaken for a valid one.
constexpr std::size_t kObjectBase = 0x5A10000000000000ull;
constexpr std::size_t kClassBase = 0x5A20000000000000ull;
constexpr std::size_t kFieldBase = 0x5A30000000000000ull;
constexpr std::size_t kMethodBase = 0x5A40000000000000ull;
constexpr std::size_t kGlobalBase = 0x5A50000000000000ull;
// The bases lie 2^52 apart and a range spans 2^48, so the ranges of two kinds cannot overlap.
constexpr std::size_t kRangeSize = 1ull << 48;
// A member id packs the class index above these bits and the member's position below them, which
// leaves room for 1,048,576 fields or methods in a class before positions would run into the class
// index.
constexpr std::size_t kMemberBits = 20;

// The index behind a handle of the given kind, or -1 for anything that is not one.
long long IndexOf(const void* handle, std::size_t base, std::size_t count) {
    auto value = reinterpret_cast<std::size_t>(handle);
    // Handle gives index 0 the value base + 16 and steps by 16, so null, the bare base and a value
    // with any of its low four bits set are refused.
    if (value < base + 16 || value >= base + kRangeSize || (value & 15) != 0)
        return -1;
    // Undoes Handle: base + 0x30 gives 3 - 1 = 2.
    std::size_t index = ((value - base) >> 4) - 1;
    return index < count ? static_cast<long long>(index) : -1;
}

// Type letters in the order of the table's typed slot families.
constexpr char kLetters[] = "LZBCSIJFDV";

// The table macro expands to one name per slot in table order, reserved slots included, so a slot
// number is directly an index here. The assertion below catches a list whose length differs from
// the table's.
const char* const kSlotNames[] = {
#define ZV_HOST_RESERVED_NAME(n) "reserved",
#define ZV_HOST_SLOT_NAME(n, result, name, params) #name,
    ZV_JNI_FUNCTION_TABLE(ZV_HOST_RESERVED_NAME, ZV_HOST_SLOT_NAME)
#undef ZV_HOST_RESERVED_NAME
#undef ZV_HOST_SLOT_NAME
};
static_assert(sizeof kSlotNames / sizeof kSlotNames[0] == ZV_JNI_SLOT_COUNT);

// An array descriptor starts with '[' and is held in a pointer like any object.
bool IsReference(char letter) {
    return letter == 'L' || letter == '[';
}

char ReturnLetter(const std::string& methodSignature) {
    // "(I)D" gives 'D', and an array result gives '['. A descriptor without ')' or with nothing
    // after it gives 0, which matches no type letter.
    auto close = methodSignature.find(')');
    return close == std::string::npos || close + 1 >= methodSignature.size() ? 0 : methodSignature[close + 1];
}

// The parameter letters of a method descriptor, one per parameter ("(I[ILjava/lang/String;)V" -> "I[L").
std::string ParameterLetters(const std::string& signature) {
    // Starts at 1 to pass the opening parenthesis and stops at the closing one or at the end of
    // the text.
    std::string letters;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        letters += signature[i];
        // Skips all dimensions, so "[[I" counts as the single letter '['; the element type after
        // them is passed over and not added.
        while (signature[i] == '[')
            ++i;
        // Jumps to the ';' that ends a class name, so the letters inside the name are not taken
        // for parameters.
        if (signature[i] == 'L')
            i = signature.find(';', i);
        // A class name without its ';' leaves i at npos, and the loop's increment would wrap that
        // to 0 and start over.
        if (i == std::string::npos)
            break;
    }
    return letters;
}

std::string Hex(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::size_t>(handle)));
    return text;
}

// Moves a value between members: the Eiffel side reads and writes its small types through the int
// slots; references never pass through a member narrower than a pointer.
jvalue Convert(jvalue value, char from, char to) {
    // Equal types need no change, and 'L' and '[' both use the pointer member.
    if (from == to || (IsReference(from) && IsReference(to)))
        return value;
    // The long slots carry an Eiffel reference whole.
    if ((IsReference(from) && to == 'J') || (from == 'J' && IsReference(to)))
        return value;
    // Integer types meet in this 64-bit value: byte, short and int arrive sign-extended, while
    // boolean and char are unsigned and arrive zero-extended.
    jlong wide = 0;
    switch (from) {
    case 'Z':
        wide = value.z;
        break;
    case 'B':
        wide = value.b;
        break;
    case 'C':
        wide = value.c;
        break;
    case 'S':
        wide = value.s;
        break;
    case 'I':
        wide = value.i;
        break;
    case 'J':
        wide = value.j;
        break;
    case 'F':
        // The floating types convert to each other only; asked for an integer or a reference, they
        // give a zero cell.
        return to == 'D' ? MakeDouble(value.f) : ZeroCell();
    case 'D':
        return to == 'F' ? MakeFloat(static_cast<jfloat>(value.d)) : ZeroCell();
    default:
        // Reached by a reference headed for a narrower type, which gives zero and not half a
        // pointer.
        return ZeroCell();
    }
    switch (to) {
    case 'Z':
        // Tests against zero instead of casting, since a cast to the 8-bit jboolean would turn 256
        // into false.
        return MakeBoolean(wide != 0);
    case 'B':
        // The narrowing casts keep the low bits: 300 becomes the byte 44.
        return MakeByte(static_cast<jbyte>(wide));
    case 'C':
        return MakeChar(static_cast<jchar>(wide));
    case 'S':
        return MakeShort(static_cast<jshort>(wide));
    case 'I':
        return MakeInt(static_cast<jint>(wide));
    case 'J':
        return MakeLong(wide);
    default:
        return ZeroCell();
    }
}

// Ties the number of a slot family to its C type and its jvalue member. The numbers follow
// kLetters, so 0 is 'L', 5 is 'I' and 9 is 'V', and the templates in Slots use the same number for
// the slot arithmetic.
template <int K> struct Member;
// Cell starts from a zero cell, so the bytes beyond a narrow member are zero and two cells of
// equal value also have equal bits.
#define ZV_HOST_KIND(k, type, member)                                                                        \
    template <> struct Member<k> {                                                                           \
        using T = type;                                                                                      \
        static T Of(const jvalue& v) { return v.member; }                                                    \
        static jvalue Cell(T value) {                                                                        \
            jvalue v = ZeroCell();                                                                           \
            v.member = value;                                                                                \
            return v;                                                                                        \
        }                                                                                                    \
    };
ZV_HOST_KIND(0, jobject, l)
ZV_HOST_KIND(1, jboolean, z)
ZV_HOST_KIND(2, jbyte, b)
ZV_HOST_KIND(3, jchar, c)
ZV_HOST_KIND(4, jshort, s)
ZV_HOST_KIND(5, jint, i)
ZV_HOST_KIND(6, jlong, j)
ZV_HOST_KIND(7, jfloat, f)
ZV_HOST_KIND(8, jdouble, d)
#undef ZV_HOST_KIND
template <> struct Member<9> {
    using T = void;
    // Discards the value, so the call templates can return Of(...) for void methods as they do for
    // the others. There is no Cell, because void has no field slots to write.
    static void Of(const jvalue&) {}
};

} // namespace

jvalue ZeroCell() {
    jvalue v;
    // The 64-bit member covers the whole union, so no byte is left unset.
    v.j = 0;
    return v;
}
jvalue MakeBoolean(bool value) {
    return Member<1>::Cell(value ? JNI_TRUE : JNI_FALSE);
}
jvalue MakeByte(jbyte value) {
    return Member<2>::Cell(value);
}
jvalue MakeChar(jchar value) {
    return Member<3>::Cell(value);
}
jvalue MakeShort(jshort value) {
    return Member<4>::Cell(value);
}
jvalue MakeInt(jint value) {
    return Member<5>::Cell(value);
}
jvalue MakeLong(jlong value) {
    return Member<6>::Cell(value);
}
jvalue MakeFloat(jfloat value) {
    return Member<7>::Cell(value);
}
jvalue MakeDouble(jdouble value) {
    return Member<8>::Cell(value);
}
jvalue MakeRef(jobject value) {
    return Member<0>::Cell(value);
}

unsigned long long CellBits(const jvalue& value) {
    unsigned long long bits;
    // Copies the raw bytes, whichever member was set. The upper bytes of a narrow value are zero,
    // not its sign: on a little-endian machine MakeInt(-1) gives 0xFFFFFFFF and MakeLong(-1) gives
    // all 64 bits set.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

const char* SlotName(int slot) {
    // A number outside the table gets a text, so fault messages can name whatever slot they are
    // handed.
    return slot >= 0 && slot < ZV_JNI_SLOT_COUNT ? kSlotNames[slot] : "no slot";
}

// Member ids hold the position in this list, so members may be appended after ids were handed out,
// but reordering would make old ids name other members. Returning the class lets declarations be
// chained.
FakeClass& FakeClass::AddField(const std::string& name, const std::string& signature) {
    fields_.push_back({name, signature, false, ZeroCell()});
    return *this;
}

FakeClass& FakeClass::AddStaticField(const std::string& name, const std::string& signature, jvalue value) {
    // A static value lives in the field's own record, while instance values live in each Instance
    // under the field's position.
    fields_.push_back({name, signature, true, value});
    return *this;
}

FakeClass& FakeClass::AddMethod(const std::string& name, const std::string& signature, MethodBody body) {
    methods_.push_back({name, signature, false, std::move(body)});
    return *this;
}

FakeClass& FakeClass::AddStaticMethod(const std::string& name, const std::string& signature,
                                      MethodBody body) {
    methods_.push_back({name, signature, true, std::move(body)});
    return *this;
}

// The trailing true marks the member as agreed: LookupMember then also accepts its exact declared
// signature, which an Eiffel host would otherwise refuse for types outside its fixed forms, such
// as a "J" field.
FakeClass& FakeClass::AddAgreedField(const std::string& name, const std::string& signature) {
    fields_.push_back({name, signature, false, ZeroCell(), true});
    return *this;
}

FakeClass& FakeClass::AddAgreedMethod(const std::string& name, const std::string& signature,
                                      MethodBody body) {
    methods_.push_back({name, signature, false, std::move(body), true});
    return *this;
}

// The table's functions: each logs its call, checks what it is given against the model and answers
// as the host kind does.
struct FakeHost::Slots {
    // Writes its log entry directly instead of going through Begin, so a failure queued for the
    // slot is not used up and a pending exception adds no second fault.
    static void UnusedSlot(JNIEnv* env, int slot) {
        FakeHost& host = From(env);
        host.log_.push_back({slot, {}, {}, ZeroCell()});
        host.Fault(std::string("unused slot ") + std::to_string(slot) + " " + SlotName(slot) + " called");
    }

    // Takes the result and parameter types from the type of the table entry, so each trap fits its
    // slot exactly. R() then answers with zero, null or nothing.
    template <int Slot, class F> struct Trap;
    template <int Slot, class R, class... A> struct Trap<Slot, R (*)(JNIEnv*, A...)> {
        static R JNICALL Call(JNIEnv* env, A...) {
            UnusedSlot(env, Slot);
            return R();
        }
    };
    // Slots that take a C variable argument list need a match of their own, since the ellipsis is
    // part of the function type.
    template <int Slot, class R, class... A> struct Trap<Slot, R (*)(JNIEnv*, A..., ...)> {
        static R Call(JNIEnv* env, A..., ...) {
            UnusedSlot(env, Slot);
            return R();
        }
    };

    // Shows the pattern of the handlers below: Begin logs the call under its slot number and
    // returns false when a failure was queued for it. The handler then gives an empty answer
    // without touching the model; otherwise it logs its result through SetResult.
    static jint JNICALL GetVersion(JNIEnv* env) {
        FakeHost& host = From(env);
        if (!host.Begin(4))
            return 0;
        host.SetResult(MakeInt(host.version_));
        return host.version_;
    }

    static jclass JNICALL FindClass(JNIEnv* env, const char* name) {
        FakeHost& host = From(env);
        // A null name is logged as empty text, since a std::string cannot be built from a null
        // pointer, and is reported after the call is in the log.
        if (!host.Begin(6, name ? name : ""))
            return nullptr;
        if (!name) {
            host.Fault("FindClass given no name");
            return nullptr;
        }
        FakeClass* cls = host.ClassNamed(name);
        if (!cls) {
            // A Java host leaves an exception pending for a missing class; an Eiffel host answers
            // null and nothing more.
            if (host.kind_ == HostKind::Java)
                host.Raise("java/lang/NoClassDefFoundError");
            return nullptr;
        }
        auto handle = static_cast<jclass>(host.Handle(kClassBase, cls->index_));
        host.SetResult(MakeRef(handle));
        return handle;
    }

    static jthrowable JNICALL ExceptionOccurred(JNIEnv* env) {
        FakeHost& host = From(env);
        if (!host.Begin(15))
            return nullptr;
        // The exception stays pending after this query; ExceptionClear is the slot that drops it.
        host.SetResult(MakeRef(host.pending_));
        return static_cast<jthrowable>(host.pending_);
    }

    static void JNICALL ExceptionClear(JNIEnv* env) {
        FakeHost& host = From(env);
        if (host.Begin(17))
            host.pending_ = nullptr;
    }

    static jboolean JNICALL IsSameObject(JNIEnv* env, jobject a, jobject b) {
        FakeHost& host = From(env);
        if (!host.Begin(24))
            return JNI_FALSE;
        // Null is a valid operand, and so is an object or a class handle. InstanceOf fails
        // silently, so a bad handle is reported once, by ClassAt.
        if ((a && !host.InstanceOf(a) && !host.ClassAt(a, "IsSameObject")) ||
            (b && !host.InstanceOf(b) && !host.ClassAt(b, "IsSameObject")))
            return JNI_FALSE;
        // Live global references are reduced to their objects first, so a global and a local
        // reference to one object compare equal. Two nulls are also equal.
        bool same = host.LocalOf(a) == host.LocalOf(b);
        host.SetResult(MakeBoolean(same));
        return same ? JNI_TRUE : JNI_FALSE;
    }

    // Only a Java machine has global references: each is a handle of its own for an object,
    // valid until it is deleted.
    static jobject JNICALL NewGlobalRef(JNIEnv* env, jobject object) {
        FakeHost& host = From(env);
        if (!host.Begin(21))
            return nullptr;
        if (host.kind_ != HostKind::Java) {
            host.Fault("NewGlobalRef asked of an Eiffel program");
            return nullptr;
        }
        // Null in gives null out without a fault.
        if (!object)
            return nullptr;
        if (!host.FindInstance(object, "NewGlobalRef"))
            return nullptr;
        // Stores the object's own handle even when given another global reference, so references
        // do not chain and deleting one leaves the other usable.
        host.globals_.push_back(host.LocalOf(object));
        jobject global = host.Handle(kGlobalBase, host.globals_.size() - 1);
        host.SetResult(MakeRef(global));
        return global;
    }

    static void JNICALL DeleteGlobalRef(JNIEnv* env, jobject global) {
        FakeHost& host = From(env);
        if (!host.Begin(22))
            return;
        long long index = IndexOf(global, kGlobalBase, host.globals_.size());
        // An entry already emptied is caught here, so deleting a reference twice is a fault.
        if (index < 0 || !host.globals_[index]) {
            host.Fault("DeleteGlobalRef given " +
                       (global ? "a bad global reference " + Hex(global) : "nothing"));
            return;
        }
        // The entry is emptied and not erased: erasing would shift the indexes behind the other
        // references, and a reused one would let a stale handle pass as valid.
        host.globals_[index] = nullptr;
    }

    static jclass JNICALL GetObjectClass(JNIEnv* env, jobject object) {
        FakeHost& host = From(env);
        if (!host.Begin(31))
            return nullptr;
        Instance* instance = host.FindInstance(object, "GetObjectClass");
        if (!instance)
            return nullptr;
        auto handle = static_cast<jclass>(host.Handle(kClassBase, instance->cls->index_));
        host.SetResult(MakeRef(handle));
        return handle;
    }

    // The four id lookups differ in slot number, static flag, member list, handle range and the
    // Java exception for a miss; LookupMember does the work.
    static jmethodID JNICALL GetMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
        return static_cast<jmethodID>(From(env).LookupMember(33, cls, name, signature, false,
                                                             &FakeClass::methods_, kMethodBase,
                                                             "java/lang/NoSuchMethodError"));
    }

    static jmethodID JNICALL GetStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                               const char* signature) {
        return static_cast<jmethodID>(From(env).LookupMember(113, cls, name, signature, true,
                                                             &FakeClass::methods_, kMethodBase,
                                                             "java/lang/NoSuchMethodError"));
    }

    static jfieldID JNICALL GetFieldID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
        return static_cast<jfieldID>(From(env).LookupMember(
            94, cls, name, signature, false, &FakeClass::fields_, kFieldBase, "java/lang/NoSuchFieldError"));
    }

    static jfieldID JNICALL GetStaticFieldID(JNIEnv* env, jclass cls, const char* name,
                                             const char* signature) {
        return static_cast<jfieldID>(From(env).LookupMember(
            144, cls, name, signature, true, &FakeClass::fields_, kFieldBase, "java/lang/NoSuchFieldError"));
    }

    // The typed slots of a family are adjacent and in the order of kLetters, so K gives the slot
    // number: the int getter, K = 5, is slot 95 + 5 = 100.
    template <int K> static typename Member<K>::T JNICALL GetField(JNIEnv* env, jobject object, jfieldID id) {
        return Member<K>::Of(From(env).ReadField(95 + K, kLetters[K], object, id, false));
    }

    template <int K>
    static void JNICALL SetField(JNIEnv* env, jobject object, jfieldID id, typename Member<K>::T value) {
        From(env).WriteField(104 + K, kLetters[K], object, id, Member<K>::Cell(value), false);
    }

    template <int K>
    static typename Member<K>::T JNICALL GetStaticField(JNIEnv* env, jclass cls, jfieldID id) {
        return Member<K>::Of(From(env).ReadField(145 + K, kLetters[K], cls, id, true));
    }

    template <int K>
    static void JNICALL SetStaticField(JNIEnv* env, jclass cls, jfieldID id, typename Member<K>::T value) {
        From(env).WriteField(154 + K, kLetters[K], cls, id, Member<K>::Cell(value), true);
    }

    // A call family has three slots per type, for the ellipsis, va_list and array forms, hence the
    // step of 3: the int call with an array is slot 36 + 3 * 5 = 51.
    template <int K>
    static typename Member<K>::T JNICALL CallMethodA(JNIEnv* env, jobject object, jmethodID id,
                                                     const jvalue* args) {
        return Member<K>::Of(From(env).Invoke(36 + 3 * K, kLetters[K], object, id, args, false));
    }

    template <int K>
    static typename Member<K>::T JNICALL CallStaticMethodA(JNIEnv* env, jclass cls, jmethodID id,
                                                           const jvalue* args) {
        return Member<K>::Of(From(env).Invoke(116 + 3 * K, kLetters[K], cls, id, args, true));
    }

    // The va_list form sits one slot before the array form, so the int call is 35 + 15 = 50.
    // InvokeVarArgs turns the list into an array and then follows the same path.
    template <int K>
    static typename Member<K>::T JNICALL CallMethodV(JNIEnv* env, jobject object, jmethodID id,
                                                     va_list args) {
        return Member<K>::Of(From(env).InvokeVarArgs(35 + 3 * K, kLetters[K], object, id, args));
    }

    static jstring JNICALL NewStringUTF(JNIEnv* env, const char* text) {
        FakeHost& host = From(env);
        if (!host.Begin(167, text ? text : ""))
            return nullptr;
        if (!text) {
            host.Fault("NewStringUTF given no text");
            return nullptr;
        }
        jstring string = host.StringOfBytes(text, Utf8Form::Machine,
                                            "NewStringUTF given bytes that are no modified UTF-8");
        host.SetResult(MakeRef(string));
        return string;
    }

    static Instance* StringOf(FakeHost& host, jstring string, const char* slot) {
        Instance* instance = host.FindInstance(string, slot);
        // Comparing pointers is enough because DefineClass keeps a single object per class name.
        if (instance && instance->cls != &host.SystemClass("java/lang/String", "STRING")) {
            host.Fault(std::string(slot) + " given an object that is no string");
            return nullptr;
        }
        return instance;
    }

    static jsize JNICALL GetStringUTFLength(JNIEnv* env, jstring string) {
        FakeHost& host = From(env);
        if (!host.Begin(168))
            return 0;
        Instance* instance = StringOf(host, string, "GetStringUTFLength");
        if (!instance)
            return 0;
        // The text goes into the log entry and its size is the answer, so the length counts
        // encoded bytes, without a terminator, and not characters.
        host.log_.back().name = host.BytesOf(*instance, Utf8Form::Machine);
        auto length = static_cast<jsize>(host.log_.back().name.size());
        host.SetResult(MakeInt(length));
        return length;
    }

    static const char* JNICALL GetStringUTFChars(JNIEnv* env, jstring string, jboolean* isCopy) {
        FakeHost& host = From(env);
        if (!host.Begin(169))
            return nullptr;
        Instance* instance = StringOf(host, string, "GetStringUTFChars");
        if (!instance)
            return nullptr;
        // The reference points into the log entry just written; it stays valid because nothing is
        // added to the log before the copy is done.
        const std::string& text = host.log_.back().name = host.BytesOf(*instance, Utf8Form::Machine);
        char* chars = new char[text.size() + 1];
        std::memcpy(chars, text.c_str(), text.size() + 1);
        // Remembers which handle the copy was made for, so the release can check the pair and
        // Faults can count the copies still out.
        host.stringTexts_[chars] = string;
        if (isCopy)
            *isCopy = JNI_TRUE;
        return chars;
    }

    static void JNICALL ReleaseStringUTFChars(JNIEnv* env, jstring string, const char* chars) {
        FakeHost& host = From(env);
        // Begin's answer is not used: a release goes on even when a failure was queued, and it is
        // permitted while an exception is pending. The text is logged before it is freed.
        host.Begin(170, chars ? chars : "");
        auto found = host.stringTexts_.find(chars);
        // The handle must be the very one the text was requested with; handles are compared as
        // given, without resolving global references.
        if (found == host.stringTexts_.end() || found->second != string) {
            host.Fault("ReleaseStringUTFChars given a text the string did not hand out");
            return;
        }
        host.stringTexts_.erase(found);
        delete[] chars;
    }

    // elementSignature selects what is accepted: null takes an array of references, an empty text
    // takes any array, and a text such as "I" takes exactly that element type. A mismatch is a
    // fault and gives null.
    static Instance* ArrayOf(FakeHost& host, jobject array, const char* slot, const char* elementSignature) {
        Instance* instance = host.FindInstance(array, slot);
        if (!instance)
            return nullptr;
        bool fits =
            instance->cls->name_[0] == '[' &&
            (!elementSignature ? IsReference(instance->elementSignature[0])
                               : instance->elementSignature == elementSignature || !*elementSignature);
        if (!fits) {
            host.Fault(std::string(slot) + " given " + instance->cls->name_ + ", not an array of its kind");
            return nullptr;
        }
        return instance;
    }

    static bool InBounds(FakeHost& host, const Instance& array, jsize start, jsize count) {
        // The signs are tested first, and the sum is then formed in std::size_t, where it cannot
        // overflow as two jsize values could. With 4 elements, start 3 and count 1 passes as 4 <=
        // 4, and so does start 4 with count 0.
        if (start >= 0 && count >= 0 && static_cast<std::size_t>(start) + count <= array.elements.size())
            return true;
        // Raised as an exception and not recorded as a fault, so the caller sees it as pending.
        host.Raise("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }

    static jsize JNICALL GetArrayLength(JNIEnv* env, jarray array) {
        FakeHost& host = From(env);
        if (!host.Begin(171))
            return 0;
        Instance* instance = ArrayOf(host, array, "GetArrayLength", "");
        if (!instance)
            return 0;
        auto length = static_cast<jsize>(instance->elements.size());
        host.SetResult(MakeInt(length));
        return length;
    }

    static jobject JNICALL GetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
        FakeHost& host = From(env);
        if (!host.Begin(173))
            return nullptr;
        Instance* instance = ArrayOf(host, array, "GetObjectArrayElement", nullptr);
        if (!instance || !InBounds(host, *instance, index, 1))
            return nullptr;
        // The whole cell is logged, while the caller gets its reference member.
        host.SetResult(instance->elements[index]);
        return instance->elements[index].l;
    }

    static jint* JNICALL GetIntArrayElements(JNIEnv* env, jintArray array, jboolean* isCopy) {
        FakeHost& host = From(env);
        if (!host.Begin(187))
            return nullptr;
        Instance* instance = ArrayOf(host, array, "GetIntArrayElements", "I");
        if (!instance)
            return nullptr;
        // The caller works on a copy; its changes reach the array only through
        // ReleaseIntArrayElements.
        jint* elements = new jint[instance->elements.size() + 1];
        for (std::size_t i = 0; i < instance->elements.size(); ++i)
            elements[i] = instance->elements[i].i;
        host.intElements_[elements] = array;
        if (isCopy)
            *isCopy = JNI_TRUE;
        return elements;
    }

    static void JNICALL ReleaseIntArrayElements(JNIEnv* env, jintArray array, jint* elements, jint mode) {
        FakeHost& host = From(env);
        host.Begin(195);
        // The release has no result of its own, so its mode is logged in that place.
        host.SetResult(MakeInt(mode));
        auto found = host.intElements_.find(elements);
        // As with string texts, the pointer and the array handle must match those of the request.
        if (found == host.intElements_.end() || found->second != array) {
            host.Fault("ReleaseIntArrayElements given elements the array did not hand out");
            return;
        }
        Instance* instance = host.FindInstance(array, "ReleaseIntArrayElements");
        // JNI_ABORT drops the caller's changes; mode 0 and JNI_COMMIT copy them back.
        if (instance && mode != JNI_ABORT)
            for (std::size_t i = 0; i < instance->elements.size(); ++i)
                instance->elements[i] = MakeInt(elements[i]);
        // After JNI_COMMIT the buffer stays with the caller, so it remains registered and still
        // needs a later release.
        if (mode != JNI_COMMIT) {
            host.intElements_.erase(found);
            delete[] elements;
        }
    }

    static void JNICALL GetIntArrayRegion(JNIEnv* env, jintArray array, jsize start, jsize count,
                                          jint* buffer) {
        FakeHost& host = From(env);
        if (!host.Begin(203))
            return;
        Instance* instance = ArrayOf(host, array, "GetIntArrayRegion", "I");
        // The whole range is checked before the first element is copied, so a refused call leaves
        // the buffer untouched.
        if (!instance || !InBounds(host, *instance, start, count))
            return;
        for (jsize i = 0; i < count; ++i)
            buffer[i] = instance->elements[start + i].i;
        // A single-element read is logged with its value, which one cell can hold; longer reads
        // keep the zero cell from Begin.
        if (count == 1)
            host.SetResult(MakeInt(buffer[0]));
    }

    static jintArray JNICALL NewIntArray(JNIEnv* env, jsize length) {
        FakeHost& host = From(env);
        if (!host.Begin(179))
            return nullptr;
        // A negative length is recorded as a fault, with no exception raised, and must be stopped
        // before the cast below makes it a huge size.
        if (length < 0) {
            host.Fault("NewIntArray given a negative length");
            return nullptr;
        }
        jobject array = host.NewArray("I", std::vector<jvalue>(static_cast<std::size_t>(length), MakeInt(0)));
        host.SetResult(MakeRef(array));
        return static_cast<jintArray>(array);
    }

    static void JNICALL SetIntArrayRegion(JNIEnv* env, jintArray array, jsize start, jsize count,
                                          const jint* buffer) {
        FakeHost& host = From(env);
        if (!host.Begin(211))
            return;
        Instance* instance = ArrayOf(host, array, "SetIntArrayRegion", "I");
        // Checked as a whole first, so a refused write changes no element.
        if (!instance || !InBounds(host, *instance, start, count))
            return;
        for (jsize i = 0; i < count; ++i)
            instance->elements[start + i] = MakeInt(buffer[i]);
    }
};

// The block starts with the pointer to the table, as a JNIEnv does, and carries the host behind
// it, which From relies on. Both pointers lead into this object, so the host has to stay at the
// address where it was built.
FakeHost::FakeHost(HostKind kind)
    : kind_(kind), version_(kind == HostKind::Eiffel ? ZV_EIFFEL_HOST_VERSION : JNI_VERSION_1_2),
      table_(), block_{&table_, this} {
    FillTable();
}

FakeHost::~FakeHost() {
    // Frees the copies that were handed out and not given back; entries released earlier are no
    // longer in these maps.
    for (auto& text : stringTexts_)
        delete[] text.first;
    for (auto& elements : intElements_)
        delete[] elements.first;
}

FakeHost& FakeHost::From(JNIEnv* env) {
    // Valid only for an env that is the block of a FakeHost, since the host pointer is read from
    // behind the table pointer.
    return *reinterpret_cast<EnvBlock*>(env)->host;
}

// Fills the table in two passes: reserved entries become null and every named slot a trap, then
// the implemented slots are overwritten. The order matters, as traps set afterwards would hide the
// real functions.
void FakeHost::FillTable() {
// The compiler's va_list carries an attribute that a template argument drops; harmless here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#define ZV_HOST_RESERVED(n) table_.reserved##n = nullptr;
// The entry's own type is handed to Trap, so traps need no signatures written out here.
#define ZV_HOST_TRAP(n, result, name, params) table_.name = &Slots::Trap<n, decltype(table_.name)>::Call;
    ZV_JNI_FUNCTION_TABLE(ZV_HOST_RESERVED, ZV_HOST_TRAP)
#undef ZV_HOST_RESERVED
#undef ZV_HOST_TRAP
#pragma GCC diagnostic pop
    // The slots the run time calls; everything else stays a trap.
    table_.GetVersion = &Slots::GetVersion;
    table_.FindClass = &Slots::FindClass;
    table_.ExceptionOccurred = &Slots::ExceptionOccurred;
    table_.ExceptionClear = &Slots::ExceptionClear;
    table_.IsSameObject = &Slots::IsSameObject;
    table_.NewGlobalRef = &Slots::NewGlobalRef;
    table_.DeleteGlobalRef = &Slots::DeleteGlobalRef;
    table_.GetObjectClass = &Slots::GetObjectClass;
    table_.GetMethodID = &Slots::GetMethodID;
    table_.GetStaticMethodID = &Slots::GetStaticMethodID;
    table_.GetFieldID = &Slots::GetFieldID;
    table_.GetStaticFieldID = &Slots::GetStaticFieldID;
    // The va_list form is served for object and int results; the typed block below installs the
    // array forms.
    table_.CallObjectMethodV = &Slots::CallMethodV<0>;
    table_.CallIntMethodV = &Slots::CallMethodV<5>;
// k and Name must belong together: k picks the C type, the type letter and the slot number under
// which the call is logged.
#define ZV_HOST_TYPED(k, Name)                                                                               \
    table_.Get##Name##Field = &Slots::GetField<k>;                                                           \
    table_.Set##Name##Field = &Slots::SetField<k>;                                                           \
    table_.GetStatic##Name##Field = &Slots::GetStaticField<k>;                                               \
    table_.SetStatic##Name##Field = &Slots::SetStaticField<k>;                                               \
    table_.Call##Name##MethodA = &Slots::CallMethodA<k>;                                                     \
    table_.CallStatic##Name##MethodA = &Slots::CallStaticMethodA<k>;
    ZV_HOST_TYPED(0, Object)
    ZV_HOST_TYPED(1, Boolean)
    ZV_HOST_TYPED(2, Byte)
    ZV_HOST_TYPED(3, Char)
    ZV_HOST_TYPED(4, Short)
    ZV_HOST_TYPED(5, Int)
    ZV_HOST_TYPED(6, Long)
    ZV_HOST_TYPED(7, Float)
    ZV_HOST_TYPED(8, Double)
#undef ZV_HOST_TYPED
    table_.CallVoidMethodA = &Slots::CallMethodA<9>;
    // Void has calls but no fields, so its two call slots are set outside the macro.
    table_.CallStaticVoidMethodA = &Slots::CallStaticMethodA<9>;
    table_.NewStringUTF = &Slots::NewStringUTF;
    table_.GetStringUTFLength = &Slots::GetStringUTFLength;
    table_.GetStringUTFChars = &Slots::GetStringUTFChars;
    table_.ReleaseStringUTFChars = &Slots::ReleaseStringUTFChars;
    table_.GetArrayLength = &Slots::GetArrayLength;
    table_.GetObjectArrayElement = &Slots::GetObjectArrayElement;
    table_.GetIntArrayElements = &Slots::GetIntArrayElements;
    table_.ReleaseIntArrayElements = &Slots::ReleaseIntArrayElements;
    table_.GetIntArrayRegion = &Slots::GetIntArrayRegion;
    table_.NewIntArray = &Slots::NewIntArray;
    table_.SetIntArrayRegion = &Slots::SetIntArrayRegion;
}

bool FakeHost::Begin(int slot, const std::string& name, const std::string& signature) {
    // Logged before any check, so refused and failed calls appear in the log as well.
    log_.push_back({slot, name, signature, ZeroCell()});
    // Only asking for, clearing and releasing are allowed while the program has an exception pending.
    bool allowed = slot == 15 || slot == 17 || slot == 170 || slot == 195;
    // The fault is recorded and the call still goes on, so a test sees the answer along with the
    // complaint.
    if (pending_ && !allowed)
        Fault(std::string(SlotName(slot)) + " called with an exception pending");
    // Takes the oldest entry queued for this slot, so two FailNext calls for one slot fail the
    // next two calls of it, whatever other slots are called in between.
    for (auto it = injections_.begin(); it != injections_.end(); ++it) {
        if (it->slot != slot)
            continue;
        // Moved out and erased before it runs, because the action gets the host and may queue
        // another failure, which could invalidate the iterator.
        auto action = std::move(it->action);
        injections_.erase(it);
        // An empty action is a plain failure; another may, for example, raise an exception before
        // the slot gives its empty answer.
        if (action)
            action(*this);
        return false;
    }
    return true;
}

void FakeHost::Fault(const std::string& text) {
    std::fprintf(stderr, "fake host fault: %s\n", text.c_str());
    // Flushed at once, so the text is not lost if the process dies right after the faulty call.
    std::fflush(stderr);
    faults_.push_back(text);
}

void FakeHost::FailNext(int slot, std::function<void(FakeHost&)> action) {
    injections_.push_back({slot, std::move(action)});
}

std::vector<int> FakeHost::Slots() const {
    std::vector<int> slots;
    for (const HostCall& call : log_)
        slots.push_back(call.slot);
    return slots;
}

std::vector<std::string> FakeHost::Faults() const {
    std::vector<std::string> faults = faults_;
    // Unreleased texts and elements are counted at the moment of asking and are not stored, so a
    // later query, made after the releases, no longer lists them.
    if (!stringTexts_.empty())
        faults.push_back(std::to_string(stringTexts_.size()) + " string texts never released");
    if (!intElements_.empty())
        faults.push_back(std::to_string(intElements_.size()) + " int array elements never released");
    return faults;
}

jobject FakeHost::Handle(std::size_t base, std::size_t index) const {
    // The index is raised by one so that the bare base is not a handle, and shifted so that the
    // low four bits are zero. Class index 2 becomes 0x5A20000000000030.
    return reinterpret_cast<jobject>(base + ((index + 1) << 4));
}

// Replaces a live global reference by the handle of its object and returns other handles
// unchanged, null and class handles included.
jobject FakeHost::LocalOf(jobject handle) const {
    // A deleted reference stays a handle of no object.
    long long global = IndexOf(handle, kGlobalBase, globals_.size());
    return global < 0 || !globals_[global] ? handle : globals_[global];
}

int FakeHost::LiveGlobalRefs() const {
    int live = 0;
    for (jobject object : globals_)
        live += object != nullptr;
    return live;
}

// The silent lookup, for queries that may be given null or a foreign handle; FindInstance does the
// same but records a fault in the slot's name.
const FakeHost::Instance* FakeHost::InstanceOf(jobject handle) const {
    handle = LocalOf(handle);
    long long index = IndexOf(handle, kObjectBase, instances_.size());
    return index < 0 ? nullptr : instances_[index].get();
}

FakeHost::Instance* FakeHost::FindInstance(jobject handle, const char* slot) {
    // Resolved first, so slots accept a global reference wherever they accept the object itself.
    handle = LocalOf(handle);
    long long index = IndexOf(handle, kObjectBase, instances_.size());
    if (index >= 0)
        return instances_[index].get();
    Fault(std::string(slot) + " given " + (handle ? "a bad object handle " + Hex(handle) : "no object"));
    return nullptr;
}

FakeClass* FakeHost::ClassAt(jobject handle, const char* slot) {
    long long index = IndexOf(handle, kClassBase, classes_.size());
    if (index >= 0)
        return classes_[index].get();
    Fault(std::string(slot) + " given " + (handle ? "a bad class handle " + Hex(handle) : "no class"));
    return nullptr;
}

FakeClass* FakeHost::ClassNamed(const std::string& name) const {
    for (auto& cls : classes_)
        if (cls->name_ == name)
            return cls.get();
    return nullptr;
}

// Calling this again for a known name returns the same class with its members, so declarations can
// be spread over several calls.
FakeClass& FakeHost::DefineClass(const std::string& name) {
    if (FakeClass* existing = ClassNamed(name))
        return *existing;
    // The class is given its position as its index, which its handle and its member ids are built
    // from. Classes are held by pointer, so references returned earlier stay valid when the list
    // grows.
    classes_.push_back(std::make_unique<FakeClass>(name, classes_.size()));
    return *classes_.back();
}

FakeClass& FakeHost::SystemClass(const std::string& javaName, const std::string& eiffelName) {
    // Picks the name the host kind uses, so a string is a java/lang/String or a STRING; the class
    // is defined on first use.
    return DefineClass(kind_ == HostKind::Java ? javaName : eiffelName);
}

jclass FakeHost::ClassHandle(const std::string& name) {
    // Defines the class when it is missing, unlike the FindClass slot, which reports a miss.
    return static_cast<jclass>(Handle(kClassBase, DefineClass(name).index_));
}

jobject FakeHost::NewInstance(FakeClass* cls) {
    // Objects are held by pointer and not removed, so an Instance pointer stays valid while
    // further objects are made. Callers rely on the new object being the last in the list.
    instances_.push_back(std::make_unique<Instance>());
    instances_.back()->cls = cls;
    return Handle(kObjectBase, instances_.size() - 1);
}

jobject FakeHost::NewObject(const std::string& className) {
    return NewInstance(&DefineClass(className));
}

jstring FakeHost::NewString(const std::string& text) {
    // Takes standard UTF-8, whereas the NewStringUTF slot takes the machine's form.
    return StringOfBytes(text, Utf8Form::Standard, "NewString given bytes that are no UTF-8");
}

jstring FakeHost::StringOfBytes(const std::string& bytes, Utf8Form form, const char* fault) {
    jobject string = NewInstance(&SystemClass("java/lang/String", "STRING"));
    Instance& instance = *instances_.back();
    // An Eiffel string keeps its bytes unchecked; a Java string is decoded to characters, and
    // bytes that do not decode are a fault, though the string object is still returned.
    if (kind_ == HostKind::Eiffel)
        instance.text = bytes;
    else if (!DecodeUtf8(bytes, form, instance.characters))
        Fault(fault);
    return static_cast<jstring>(string);
}

std::string FakeHost::BytesOf(const Instance& string, Utf8Form form) const {
    // Mirrors StringOfBytes: Eiffel bytes come back as stored, whatever form is asked for, and
    // Java characters are encoded in that form.
    return kind_ == HostKind::Eiffel ? string.text : EncodeUtf8(string.characters, form);
}

jobject FakeHost::NewArray(const std::string& elementSignature, const std::vector<jvalue>& elements) {
    // The class name is the element descriptor with '[' before it, so "I" gives "[I"; ArrayOf
    // recognises arrays by that first letter.
    jobject array = NewInstance(&DefineClass("[" + elementSignature));
    instances_.back()->elementSignature = elementSignature;
    instances_.back()->elements = elements;
    return array;
}

jvalue FakeHost::FieldValue(jobject object, const std::string& name) const {
    const Instance* instance = InstanceOf(object);
    if (!instance)
        return ZeroCell();
    for (std::size_t i = 0; i < instance->cls->fields_.size(); ++i) {
        if (instance->cls->fields_[i].name != name)
            continue;
        auto value = instance->fields.find(i);
        // A field that was not yet written has no entry and reads as zero, without one being
        // created.
        return value == instance->fields.end() ? ZeroCell() : value->second;
    }
    return ZeroCell();
}

void FakeHost::SetFieldValue(jobject object, const std::string& name, jvalue value) {
    // Reuses the silent const lookup; the cast is sound because the objects were created non-const
    // and this method is not const.
    auto* instance = const_cast<Instance*>(InstanceOf(object));
    if (!instance)
        return;
    for (std::size_t i = 0; i < instance->cls->fields_.size(); ++i)
        if (instance->cls->fields_[i].name == name)
            instance->fields[i] = value;
}

jvalue FakeHost::StaticValue(const std::string& className, const std::string& name) const {
    if (FakeClass* cls = ClassNamed(className))
        for (const FakeField& field : cls->fields_)
            if (field.isStatic && field.name == name)
                return field.staticValue;
    // A missing class or field gives the same zero cell as a stored zero.
    return ZeroCell();
}

std::string FakeHost::Text(jobject string) const {
    const Instance* instance = InstanceOf(string);
    return instance ? BytesOf(*instance, Utf8Form::Standard) : std::string();
}

std::vector<jvalue> FakeHost::Elements(jobject array) const {
    const Instance* instance = InstanceOf(array);
    return instance ? instance->elements : std::vector<jvalue>();
}

void FakeHost::Raise(const std::string& className) {
    // Makes a new object of the class, defining the class if needed, and replaces an exception
    // that was already pending.
    pending_ = NewObject(className);
}

std::string FakeHost::PendingExceptionClass() const {
    // Without a pending exception the lookup finds nothing and the name is empty.
    const Instance* instance = InstanceOf(pending_);
    return instance ? instance->cls->name_ : std::string();
}

// A Java machine matches descriptors exactly; an Eiffel program matches names and knows only the
// fixed signatures: "D" for a double field and "I" for any other, "()D", "()V" or "()I" for a
// routine by its result, whatever its arguments.
bool FakeHost::SignatureFits(const std::string& declared, const std::string& asked, bool isMethod) const {
    if (kind_ == HostKind::Java)
        return declared == asked;
    // The accepted flag of a form's object is the one field the run time asks for as a BOOLEAN.
    if (!isMethod && declared == "Z" && asked == "Z")
        return true;
    // Reduces the declared type to the fixed form: a method declared "(ILjava/lang/String;)Z" has
    // result 'Z', so it answers to "()I". A 'J' or 'F' type has no fixed form and is found only
    // when declared as agreed.
    char type = isMethod ? ReturnLetter(declared) : declared[0];
    std::string fixed = type == 'D'                                              ? "D"
                        : type == 'V'                                            ? "V"
                        : std::string("ZBCSIL[").find(type) != std::string::npos ? "I"
                                                                                 : "";
    return !fixed.empty() && asked == (isMethod ? "()" + fixed : fixed);
}

// Serves the four id slots. After logging the request it searches the given class alone for a
// member with the same name, static flag and a fitting signature; the first match in declaration
// order wins.
template <class Member>
void* FakeHost::LookupMember(int slot, jclass cls, const char* name, const char* signature, bool isStatic,
                             std::vector<Member> FakeClass::*members, std::size_t base, const char* missing) {
    if (!Begin(slot, name ? name : "", signature ? signature : ""))
        return nullptr;
    FakeClass* owner = ClassAt(cls, SlotName(slot));
    if (!owner || !name || !signature) {
        // A bad class handle was already reported by ClassAt, so only a missing name or signature
        // is reported here.
        if (owner)
            Fault(std::string(SlotName(slot)) + " given no name or signature");
        return nullptr;
    }
    const bool isMethod = base == kMethodBase;
    const std::vector<Member>& list = owner->*members;
    for (std::size_t i = 0; i < list.size(); ++i) {
        bool fits = SignatureFits(list[i].signature, signature, isMethod) ||
                    (list[i].agreed && list[i].signature == signature);
        if (list[i].name == name && list[i].isStatic == isStatic && fits) {
            // Member 3 of class 2 has index 0x200003, which Handle turns into base + 0x2000040.
            jobject id = Handle(base, (owner->index_ << kMemberBits) | i);
            SetResult(MakeRef(id));
            return id;
        }
    }
    // Java leaves the given exception pending for an unknown member; an Eiffel host just answers
    // null.
    if (kind_ == HostKind::Java)
        Raise(missing);
    return nullptr;
}

// The silent inverse of LookupMember's packing, which gives null for an id that names nothing. The
// result points into the class's member list, so adding members to that class can make it invalid.
template <class Member>
Member* FakeHost::MemberAt(const void* id, std::size_t base, std::vector<Member> FakeClass::*members,
                           FakeClass** owner) const {
    // The limit of 2^40 leaves 20 bits for the class index above the 20 bits of the position.
    long long index = IndexOf(id, base, std::size_t(1) << 40);
    std::size_t classIndex = static_cast<std::size_t>(index) >> kMemberBits;
    std::size_t member = static_cast<std::size_t>(index) & ((std::size_t(1) << kMemberBits) - 1);
    // The sign is tested first: a refused handle gives -1, whose parts computed above have no
    // meaning.
    if (index < 0 || classIndex >= classes_.size() || member >= (classes_[classIndex].get()->*members).size())
        return nullptr;
    *owner = classes_[classIndex].get();
    return &((*owner)->*members)[member];
}

// Adds the checks a slot needs to MemberAt: a bad id, or a static id used for an instance access
// or the reverse, is a fault. Must run after Begin, since it writes the member's name into the
// latest log entry.
template <class Member>
Member* FakeHost::MemberOf(const void* id, std::size_t base, std::vector<Member> FakeClass::*members,
                           bool isStatic, const char* slot, FakeClass** owner) {
    const char* kind = base == kMethodBase ? "method" : "field";
    Member* member = MemberAt(id, base, members, owner);
    if (!member) {
        Fault(std::string(slot) + " given a bad " + kind + " id " + Hex(id));
        return nullptr;
    }
    if (member->isStatic != isStatic) {
        Fault(std::string(slot) + " given the id of " + (member->isStatic ? "static " : "instance ") + kind +
              " " + member->name);
        return nullptr;
    }
    log_.back().name = member->name;
    return member;
}

// Java: the slot's type is the field's type. Eiffel: the int slots also serve booleans, characters
// and the other small types; a reference never goes through them, since it would lose its upper half.
// The long slots serve all of these and references too (integers sign-extended).
bool FakeHost::SlotFitsType(char slotLetter, char typeLetter, const std::string& what) {
    // 'L' and '[' count as one type, so an array field is read through the object slots.
    bool fits = slotLetter == typeLetter || (IsReference(slotLetter) && IsReference(typeLetter));
    if (kind_ == HostKind::Eiffel && slotLetter == 'I')
        fits = fits || std::string("ZBCS").find(typeLetter) != std::string::npos;
    if (kind_ == HostKind::Eiffel && slotLetter == 'J')
        fits = fits || std::string("ZBCSIL[").find(typeLetter) != std::string::npos;
    if (!fits)
        Fault(std::string("slot of type ") + slotLetter + " used for " + what + " of type " + typeLetter);
    return fits;
}

// The storage of the field an access names, after checking the target, the id and the slot's type;
// null after a fault.
jvalue* FakeHost::AccessedField(int slot, char letter, jobject target, jfieldID id, bool isStatic,
                                FakeField** field) {
    // For a static access the target is a class handle, and instance stays null; otherwise the
    // class is taken from the object.
    Instance* instance = isStatic ? nullptr : FindInstance(target, SlotName(slot));
    FakeClass* cls = isStatic ? ClassAt(target, SlotName(slot)) : instance ? instance->cls : nullptr;
    FakeClass* owner = nullptr;
    *field = cls ? MemberOf(id, kFieldBase, &FakeClass::fields_, isStatic, SlotName(slot), &owner) : nullptr;
    if (!*field || !SlotFitsType(letter, (*field)->signature[0], "field " + (*field)->name))
        return nullptr;
    // The id must come from exactly this class: an id looked up in another class is refused even
    // if both declare a field of that name.
    if (owner != cls) {
        Fault(std::string(SlotName(slot)) + " given a field of another class");
        return nullptr;
    }
    // The field's position in its class is the key in the object. A first access creates the
    // entry, which starts as zero.
    return isStatic ? &(*field)->staticValue
                    : &instance->fields[static_cast<std::size_t>(*field - owner->fields_.data())];
}

jvalue FakeHost::ReadField(int slot, char letter, jobject target, jfieldID id, bool isStatic) {
    FakeField* field = nullptr;
    // Begin runs first, so a queued failure ends the read before the target or the id is examined.
    jvalue* stored = Begin(slot) ? AccessedField(slot, letter, target, id, isStatic, &field) : nullptr;
    if (!stored)
        return ZeroCell();
    // Goes from the field's type to the slot's: a true BOOLEAN read through an Eiffel int slot
    // gives 1. The log keeps the converted value.
    jvalue value = Convert(*stored, field->signature[0], letter);
    SetResult(value);
    return value;
}

void FakeHost::WriteField(int slot, char letter, jobject target, jfieldID id, jvalue value, bool isStatic) {
    if (!Begin(slot))
        return;
    // Logged before the checks, so a refused write still shows what was to be stored.
    SetResult(value);
    FakeField* field = nullptr;
    jvalue* stored = AccessedField(slot, letter, target, id, isStatic, &field);
    if (!stored)
        return;
    // Null may be stored. Another reference must stand for a live object, so a deleted global
    // reference or a class handle is a fault.
    if (IsReference(letter) && value.l && !InstanceOf(value.l)) {
        Fault(std::string(SlotName(slot)) + " given a bad object handle " + Hex(value.l) + " to store");
        return;
    }
    // A machine stores the object a reference stands for, so the field outlives the reference.
    if (IsReference(letter))
        value.l = LocalOf(value.l);
    *stored = Convert(value, letter, field->signature[0]);
}

jvalue FakeHost::Invoke(int slot, char letter, jobject target, jmethodID id, const jvalue* args,
                        bool isStatic) {
    if (!Begin(slot))
        return ZeroCell();
    // The target is checked before the id, so a bad object or class is reported alone.
    bool targetFound = isStatic ? ClassAt(target, SlotName(slot)) != nullptr
                                : FindInstance(target, SlotName(slot)) != nullptr;
    FakeClass* owner = nullptr;
    FakeMethod* method =
        targetFound ? MemberOf(id, kMethodBase, &FakeClass::methods_, isStatic, SlotName(slot), &owner)
                    : nullptr;
    if (!method)
        return ZeroCell();
    // Taken from the declaration, so the log shows the method's real signature even where an
    // Eiffel caller asked for a fixed form.
    log_.back().signature = method->signature;
    char type = ReturnLetter(method->signature);
    if (!SlotFitsType(letter, type, "method " + method->name))
        return ZeroCell();
    // The body may call back into the host and lengthen the log, so this call's entry is
    // remembered by index: by then the last entry could belong to another call, and a reference
    // could dangle.
    std::size_t entry = log_.size() - 1;
    // The method sees its object, whichever reference it was called through.
    jobject self = isStatic ? target : LocalOf(target);
    // The body answers in the method's declared type, which is then converted to the slot's, so a
    // BOOLEAN result leaves an Eiffel int slot as 0 or 1.
    jvalue result = Convert(method->body(*this, self, args), type, letter);
    log_[entry].value = result;
    return result;
}

jvalue FakeHost::InvokeVarArgs(int slot, char letter, jobject target, jmethodID id, va_list list) {
    FakeClass* owner = nullptr;
    std::vector<jvalue> args;
    // A va_list carries no types, so the method's descriptor must be found before an argument can
    // be read. A bad id reads nothing here and is reported by Invoke, which also writes the log
    // entry.
    if (const FakeMethod* method = MemberAt(id, kMethodBase, &FakeClass::methods_, &owner)) {
        // Arguments of a variable list arrive promoted: small types as int, float as double.
        for (char type : ParameterLetters(method->signature)) {
            if (IsReference(type))
                args.push_back(MakeRef(va_arg(list, jobject)));
            else if (type == 'J')
                args.push_back(MakeLong(va_arg(list, jlong)));
            else if (type == 'F' || type == 'D')
                args.push_back(Convert(MakeDouble(va_arg(list, double)), 'D', type));
            else
                args.push_back(Convert(MakeInt(va_arg(list, int)), 'I', type));
        }
    }
    // The extra cell gives a method without parameters a valid argument pointer as well.
    args.push_back(ZeroCell());
    return Invoke(slot, letter, target, id, args.data(), false);
}

} // namespace zvhost
