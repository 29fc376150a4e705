// The slots of each type letter, and the lookups and checks around them.
#include "HostAccess.h"

#include "CZVException.h"
#include "NativeInterface.h"

namespace {

// Moves a slot's result into its member of a zeroed cell, and a cell's member into a slot's
// argument, for each type letter. References use the whole pointer-sized member.
template <auto Slot, auto Member> jvalue GetVia(JNIEnv* env, jobject object, jfieldID id) {
    // The cell starts all zero because the slot fills only its own member: an int result of -1
    // leaves cell.j as 0x00000000FFFFFFFF, so a reader of a wider member meets zeros, not a sign
    // extension.
    jvalue cell = zvrt_zero_cell();
    cell.*Member = ((*env)->*Slot)(env, object, id);
    return cell;
}
template <auto Slot, auto Member> jvalue GetStaticVia(JNIEnv* env, jclass cls, jfieldID id) {
    jvalue cell = zvrt_zero_cell();
    cell.*Member = ((*env)->*Slot)(env, cls, id);
    return cell;
}
template <auto Slot, auto Member> void SetVia(JNIEnv* env, jobject object, jfieldID id, jvalue value) {
    ((*env)->*Slot)(env, object, id, value.*Member);
}
template <auto Slot, auto Member> void SetStaticVia(JNIEnv* env, jclass cls, jfieldID id, jvalue value) {
    ((*env)->*Slot)(env, cls, id, value.*Member);
}
template <auto Slot, auto Member>
jvalue CallVia(JNIEnv* env, jobject object, jmethodID id, const jvalue* args) {
    jvalue cell = zvrt_zero_cell();
    // The A form of the call takes the arguments as an array of cells, so one signature serves
    // every argument list. An exception raised by the method is not asked for here and stays
    // pending for the caller.
    cell.*Member = ((*env)->*Slot)(env, object, id, args);
    return cell;
}
template <auto Slot, auto Member>
jvalue CallStaticVia(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    jvalue cell = zvrt_zero_cell();
    cell.*Member = ((*env)->*Slot)(env, cls, id, args);
    return cell;
}
// Gives procedures the shape of the functions, so that the table can hold both; the zero cell
// stands for the missing result.
jvalue CallVoid(JNIEnv* env, jobject object, jmethodID id, const jvalue* args) {
    (*env)->CallVoidMethodA(env, object, id, args);
    return zvrt_zero_cell();
}
jvalue CallStaticVoid(JNIEnv* env, jclass cls, jmethodID id, const jvalue* args) {
    (*env)->CallStaticVoidMethodA(env, cls, id, args);
    return zvrt_zero_cell();
}

// One row of the dispatch table: the six operations for one type letter. The static ones take the
// class where the others take the object.
struct LetterSlots {
    char letter;
    jvalue (*get)(JNIEnv*, jobject, jfieldID);
    jvalue (*getStatic)(JNIEnv*, jclass, jfieldID);
    void (*set)(JNIEnv*, jobject, jfieldID, jvalue);
    void (*setStatic)(JNIEnv*, jclass, jfieldID, jvalue);
    jvalue (*call)(JNIEnv*, jobject, jmethodID, const jvalue*);
    jvalue (*callStatic)(JNIEnv*, jclass, jmethodID, const jvalue*);
};

// Builds a row by pasting Name into the slot names: ('I', Int, i) yields GetIntField,
// GetStaticIntField, SetIntField, SetStaticIntField, CallIntMethodA and CallStaticIntMethodA, each
// moving its value through jvalue::i.
#define ZVRT_LETTER(letter, Name, member)                                                                    \
    {                                                                                                        \
        letter, GetVia<&JniFunctionTable::Get##Name##Field, &jvalue::member>,                                \
            GetStaticVia<&JniFunctionTable::GetStatic##Name##Field, &jvalue::member>,                        \
            SetVia<&JniFunctionTable::Set##Name##Field, &jvalue::member>,                                    \
            SetStaticVia<&JniFunctionTable::SetStatic##Name##Field, &jvalue::member>,                        \
            CallVia<&JniFunctionTable::Call##Name##MethodA, &jvalue::member>,                                \
            CallStaticVia<&JniFunctionTable::CallStatic##Name##MethodA, &jvalue::member>                     \
    }
// Arrays share the object slots, since both are references. 'V' has calls only; its null field
// entries are what FieldSlots tests before it hands out a row.
const LetterSlots kLetterSlots[] = {
    ZVRT_LETTER('Z', Boolean, z),
    ZVRT_LETTER('B', Byte, b),
    ZVRT_LETTER('C', Char, c),
    ZVRT_LETTER('S', Short, s),
    ZVRT_LETTER('I', Int, i),
    ZVRT_LETTER('J', Long, j),
    ZVRT_LETTER('F', Float, f),
    ZVRT_LETTER('D', Double, d),
    ZVRT_LETTER('L', Object, l),
    ZVRT_LETTER('[', Object, l),
    {'V', nullptr, nullptr, nullptr, nullptr, CallVoid, CallStaticVoid},
};
#undef ZVRT_LETTER

// Answers null for an unknown letter and for NUL, which is what an empty signature or one that
// ends at ')' supplies.
const LetterSlots* SlotsOf(char letter) {
    for (const LetterSlots& slots : kLetterSlots)
        if (slots.letter == letter && letter)
            return &slots;
    return nullptr;
}

// The slots of a field's type (its first letter, or the slot letter given); "invalid tag" for any
// other letter.
const LetterSlots& FieldSlots(const char* signature, char slot) {
    // Only the first letter counts: "[I" goes by '[' and "Ljava/lang/String;" by 'L'.
    const LetterSlots* slots = SlotsOf(signature[0]);
    // "V" does have a row, so testing the row alone would let a void field through to a null
    // function pointer.
    if (!slots || !slots->get)
        throw new CDescriptionException("invalid tag");
    // The signature's own letter is checked even when a slot is given. The slot itself must be a
    // letter of the table, because its row is used without a test.
    return slot ? *SlotsOf(slot) : *slots;
}

// The slots of a method's result (the letter after ')', or the slot letter given).
const LetterSlots& ResultSlots(const char* signature, char slot) {
    // For "(I[J)Z" the scan stops at ')' and the next letter, 'Z', picks the boolean row. Without
    // a ')' it stops at the terminating NUL and no row is found.
    const char* close = signature;
    while (*close && *close != ')')
        ++close;
    const LetterSlots* slots = *close ? SlotsOf(close[1]) : nullptr;
    if (!slots)
        throw new CDescriptionException("invalid feature signature");
    return slot ? *SlotsOf(slot) : *slots;
}

// A name and signature the program can be asked about; neither is ever handed over null.
void RequireNames(const char* name, const char* signature, const char* notFound, const char* badSignature) {
    // The name is tested first, so when both are null the caller sees the not-found failure, with
    // an empty feature name.
    if (!name)
        throw new CFeatureException(notFound, "");
    if (!signature)
        throw new CDescriptionException(badSignature);
}

jfieldID FieldId(JNIEnv* env, jclass cls, const char* name, const char* signature, bool isStatic,
                 const char* notFound) {
    RequireNames(name, signature, notFound, "invalid tag");
    jfieldID id = isStatic ? (*env)->GetStaticFieldID(env, cls, name, signature)
                           : (*env)->GetFieldID(env, cls, name, signature);
    // zvrt_host_raised must stand first: a failed lookup usually gives a null id and a pending
    // exception together, and testing the id first would skip the clearing.
    if (zvrt_host_raised(env) || !id)
        throw new CFeatureException(notFound, name);
    return id;
}

// The program is never handed a void object; the caller adds the class name.
void RequireObject(jobject object, const char* name) {
    if (!object)
        throw new CFeatureException("field access on void target ", name ? name : "");
}

} // namespace

jvalue zvrt_internal_get_field(jclass cls, jobject object, const char* name, const char* signature,
                               char slot) {
    JNIEnv* env = zvrt_host();
    // Tested before the lookup, so a void target is reported as such even when the name is null or
    // unknown.
    RequireObject(object, name);
    jfieldID id = FieldId(env, cls, name, signature, false, "field not found ");
    // The type letter is judged only after the lookup, so a signature that matches no field fails
    // as "field not found", not as "invalid tag". The read value lies in the member of the slot
    // that was used.
    return FieldSlots(signature, slot).get(env, object, id);
}

jvalue zvrt_internal_get_static_field(jclass cls, const char* name, const char* signature, char slot) {
    JNIEnv* env = zvrt_host();
    jfieldID id = FieldId(env, cls, name, signature, true, "static field not found ");
    return FieldSlots(signature, slot).getStatic(env, cls, id);
}

void zvrt_internal_set_field(jclass cls, jobject object, const char* name, const char* signature,
                             jvalue value, char slot) {
    JNIEnv* env = zvrt_host();
    RequireObject(object, name);
    jfieldID id = FieldId(env, cls, name, signature, false, "field not found");
    // The value must already lie in the member of the slot used: with slot 'J' the write takes
    // value.j, even under the signature "I".
    FieldSlots(signature, slot).set(env, object, id, value);
}

void zvrt_internal_set_static_field(jclass cls, const char* name, const char* signature, jvalue value,
                                    char slot) {
    JNIEnv* env = zvrt_host();
    jfieldID id = FieldId(env, cls, name, signature, true, "static field not found");
    FieldSlots(signature, slot).setStatic(env, cls, id, value);
}

// Needs no class from the caller: the method is looked up in the object's own class, which also
// finds inherited ones.
jvalue zvrt_internal_call_method(jobject object, const char* name, const char* signature, const jvalue* args,
                                 char slot) {
    JNIEnv* env = zvrt_host();
    if (!object)
        throw new CFeatureException("feature call on void target ", name ? name : "");
    RequireNames(name, signature, "Unknown procedure ", "invalid feature signature");
    jclass cls = (*env)->GetObjectClass(env, object);
    // Without a class there is nothing to ask; the null id then ends in the same "Unknown
    // procedure" failure as a missing method.
    jmethodID id = cls ? (*env)->GetMethodID(env, cls, name, signature) : nullptr;
    if (zvrt_host_raised(env) || !id)
        throw new CFeatureException("Unknown procedure ", name);
    // ResultSlots runs before the call, so a signature it refuses throws before the program's
    // method has had any effect.
    return ResultSlots(signature, slot).call(env, object, id, args);
}

jvalue zvrt_internal_call_static_method(jclass cls, const char* name, const char* signature,
                                        const jvalue* args, char slot) {
    JNIEnv* env = zvrt_host();
    RequireNames(name, signature, "Unknown static procedure ", "invalid feature signature");
    jmethodID id = (*env)->GetStaticMethodID(env, cls, name, signature);
    if (zvrt_host_raised(env) || !id)
        throw new CFeatureException("Unknown static procedure ", name);
    return ResultSlots(signature, slot).callStatic(env, cls, id, args);
}
