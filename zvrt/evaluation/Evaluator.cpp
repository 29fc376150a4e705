// The three walks along a feature chain and the routine call they share.
#include "Evaluator.h"

#include "CTracer.h"
#include "CZVException.h"
#include "HostAccess.h"
#include "LiteralValues.h"
#include "NativeInterface.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <string>
#include <vector>

namespace {

// The argument block: the last cell always stays zero.
constexpr int kArgumentCells = 32;

// Reads the letter that decides how a link is treated. A null item fails just like an item without
// the kind child, so the walks can pass a null head here and get "Tag missed" instead of a crash.
char KindOf(stobject* item) {
    stobject* kind = item ? zvf_get_prop(item, zvid::FeatureKind) : nullptr;
    if (!kind)
        throw new CDescriptionException("Tag missed");
    char letter = zvf_get_prop_char(kind);
    // Some chains carry a procedure's letter in lower case.
    return letter == 'p' ? 'P' : letter;
}

// The child that holds the next link; null marks the end of the chain. FillArguments uses the same
// child sign to find the head of an argument's own chain.
stobject* NextLink(stobject* item) {
    return zvf_get_prop(item, zvid::Callback);
}

// Anchors and references stand for nothing to assign or call.
bool IsAnchorOrReference(stobject* item) {
    int sign = zvf_get_item_sign(item);
    // A range test: it holds only while the signs of anchors and references are numbered without a
    // foreign sign between the two bounds.
    return sign >= zvid::Anchor && sign <= zvid::ExpandedReference;
}

// The link a type qualifier qualifies; a qualifier cannot end a chain.
stobject* Qualified(stobject* next) {
    if (!next)
        throw new CDescriptionException("TYPE tag cannot be used as terminal");
    return next;
}

// Starts from a zero cell, so that bytes the reference does not cover are zero when the cell is
// read through a wider member.
jvalue Reference(jobject object) {
    jvalue cell = zvrt_zero_cell();
    cell.l = object;
    return cell;
}

// Keeps two faults apart: the child is absent (missing), or it is there but holds no text
// (isVoid). A caller therefore never gets null.
const char* TextOf(stobject* item, int sign, const char* missing, const char* isVoid) {
    stobject* child = zvf_get_prop(item, sign);
    if (!child)
        throw new CDescriptionException(missing);
    const char* text = zvf_get_prop_str(child);
    if (!text)
        throw new CDescriptionException(isVoid);
    return text;
}

// What the program is asked with, and the slot the value travels through (0: the signature's own).
struct HostSignature {
    std::string text;
    char slot;
};

// The lower-case letters mark doubles: constant, function and attribute. KindOf has already turned
// 'p' into 'P', so a procedure does not land here.
bool IsDoubleKind(char kind) {
    return kind == 'c' || kind == 'f' || kind == 'v';
}

// An Eiffel program knows only the fixed signatures. Its references are asked for under "I", so
// every value that is not a double goes through the long slots, where a reference stays whole.
HostSignature EiffelSignature(char kind, bool routine) {
    // The procedure comes first because it has no result to choose a slot for. For the rest, 'v'
    // as an attribute gives "D" with slot 0, while 'F' as a routine gives "()I" with slot 'J'.
    if (routine && kind == 'P')
        return {"()V", 0};
    if (IsDoubleKind(kind))
        return {routine ? "()D" : "D", 0};
    return {routine ? "()I" : "I", 'J'};
}

// Only a program that is not Eiffel needs the signature child; for an Eiffel one it is not even
// read, so its absence is no fault there. The void message is the caller's, since the walks word
// it differently.
HostSignature SignatureOf(stobject* item, char kind, bool routine, const char* isVoid) {
    if (zvrt_is_eiffel_host())
        return EiffelSignature(kind, routine);
    return {TextOf(item, zvid::Signature, "Missed feature signature", isVoid), 0};
}

void Trace(const char* label, const char* className, const char* name) {
    if (CTracer* tracer = zvrt_tracer())
        tracer->Trace3(label, className, name);
}

// A raised exception and a null class both count as not found. The exception carries the name that
// was looked up, so the user sees which class was meant.
jclass FindHostClass(const char* name, const char* notFound) {
    JNIEnv* env = zvrt_host();
    jclass cls = (*env)->FindClass(env, name);
    if (zvrt_host_raised(env) || !cls)
        throw new CClassException(notFound, name);
    return cls;
}

// An attribute, constant or routine of a class of the program, as a link names it.
struct Feature {
    // The two names are borrowed pointers, while the signature owns its text. A pointer taken from
    // the signature is good only as long as this Feature lives.
    const char* className;
    const char* name;
    HostSignature signature;
    bool isStatic;
    jclass cls;
};

// Checks the name, the signature and the class name in that order, so the first gap decides the
// message. The trace is written before the class is looked up, so an access shows there even when
// its class cannot be found.
Feature AttributePrelude(stobject* item, char kind, const char* label, const char* voidSignature) {
    const char* name = TextOf(item, zvid::FeatureName, "Missed feature name", "Feature name is Void");
    HostSignature signature = SignatureOf(item, kind, false, voidSignature);
    const char* className = TextOf(item, zvid::ClassName, "Missed class name", "Class name is Void");
    Trace(label, className, name);
    // The mere presence of the child makes the feature static; its value is not looked at.
    bool isStatic = zvf_get_prop(item, zvid::IsStatic) != nullptr;
    return {className, name, signature, isStatic, FindHostClass(className, "class not found ")};
}

// The object that a middle attribute link holds.
jobject LinkObject(const Feature& feature, jobject current, const char* staticNotFound,
                   const char* notFound) {
    JNIEnv* env = zvrt_host();
    const char* signature = feature.signature.text.c_str();
    if (feature.isStatic) {
        jfieldID id = (*env)->GetStaticFieldID(env, feature.cls, feature.name, signature);
        if (zvrt_host_raised(env) || !id)
            throw new CFeatureException(staticNotFound, feature.className, feature.name);
        return (*env)->GetStaticObjectField(env, feature.cls, id);
    }
    // Tested only after the static branch, because a static field needs no object and may be read
    // with a void current.
    if (!current)
        throw new CFeatureException("field access on void target ", feature.className, feature.name);
    jfieldID id = (*env)->GetFieldID(env, feature.cls, feature.name, signature);
    if (zvrt_host_raised(env) || !id)
        throw new CFeatureException(notFound, feature.className, feature.name);
    return (*env)->GetObjectField(env, current, id);
}

// A field or method operation names the feature; the class is the link's to add.
template <class Body> auto WithClassName(const char* className, Body&& body) {
    // Exceptions travel by pointer, so the bare throw passes on the same object with the class
    // name added, and nothing is deleted here. A class name that is already set is kept.
    // Exceptions of other types go through untouched, and a body without a result works as well.
    try {
        return body();
    } catch (CFeatureException* exception) {
        if (!exception->HasClassName())
            exception->SetClassName(className);
        throw;
    }
}

// The tag of the value child decides the form: a string constant is asked for as a string of the
// program, any other constant as it stands. The literal case of zvrt_evaluate always asks for the
// plain form.
jvalue ConstantValue(stobject* item) {
    stobject* value = zvf_get_prop(item, zvid::Value);
    if (!value)
        throw new CDescriptionException("InternalError (cecil_get_eif_field_value).\nLiteral handle is Void");
    return zvrt_internal_get_literal_value(item, 0, zvf_get_item_tag(value) == zvid::StringTag);
}

jvalue EvaluateAttribute(jobject current, jobject root, stobject* item, char kind, stobject* next) {
    Feature f = AttributePrelude(item, kind, "get_field", "Feature signature is Void");
    if (next) {
        jobject object = LinkObject(f, current, "static field not found ", "field not found");
        // A void object in the middle of a chain is no fault when reading: the walk ends with a
        // zero cell. With attributes a and b, reading a.b while a is void gives 0, false or null.
        return object ? zvrt_evaluate(object, root, next) : zvrt_zero_cell();
    }
    const char* signature = f.signature.text.c_str();
    return WithClassName(f.className, [&] {
        return f.isStatic ? zvrt_internal_get_static_field(f.cls, f.name, signature, f.signature.slot)
                          : zvrt_internal_get_field(f.cls, current, f.name, signature, f.signature.slot);
    });
}

// Writes only at the last link; the links before it are read to find the object. A void object on
// the way drops the value silently, whereas CallThroughAttribute throws in the same situation.
void AssignAttribute(jobject current, jobject root, stobject* item, char kind, stobject* next, jvalue value) {
    Feature f = AttributePrelude(item, kind, "get_field", "Feature signature is Void");
    if (next) {
        if (jobject object = LinkObject(f, current, "static field not found", "field not found"))
            zvrt_assign(object, root, next, value);
        return;
    }
    const char* signature = f.signature.text.c_str();
    WithClassName(f.className, [&] {
        if (f.isStatic)
            zvrt_internal_set_static_field(f.cls, f.name, signature, value, f.signature.slot);
        else
            zvrt_internal_set_field(f.cls, current, f.name, signature, value, f.signature.slot);
    });
}

// An attribute can only lead to the target of a call, so it needs a following link. A void target
// is an error here and is reported under the class and name of the attribute that held it.
jvalue CallThroughAttribute(jobject current, jobject root, stobject* item, char kind, stobject* next) {
    if (!next)
        throw new CDescriptionException("Incorrect use of attribute instead of procedure call");
    Feature f = AttributePrelude(item, kind, "eif_field", "Signature name is Void");
    jobject object = LinkObject(f, current, "static field not found ", "field not found ");
    if (!object)
        throw new CRoutineCallException(f.className, f.name);
    return zvrt_call(object, root, next);
}

// The function runs first and its result becomes the current object for the rest of the chain.
// Unlike in zvrt_evaluate, a void result throws, because the call that follows would have no
// target.
jvalue CallThroughFunction(jobject current, jobject root, stobject* item, stobject* next) {
    if (!next)
        throw new CDescriptionException("Incorrect use of function instead of procedure call");
    jvalue result = zvrt_internal_call_routine(current, root, item);
    if (!result.l)
        throw new CRoutineCallException("Void function result used in feature call", "");
    return zvrt_call(result.l, root, next);
}

// Gathers all that is needed to call a routine. The children are checked before their texts and
// the class is looked up last, so a badly formed link is reported without asking the program for
// anything.
Feature RoutineOf(stobject* item) {
    if (!item)
        throw new CDescriptionException("Missed feature container");
    stobject* className = zvf_get_prop(item, zvid::ClassName);
    if (!className)
        throw new CDescriptionException("Missed class");
    stobject* name = zvf_get_prop(item, zvid::FeatureName);
    if (!name)
        throw new CDescriptionException("Missed feature");
    char kind = KindOf(item);
    Feature f{zvf_get_prop_str(className), zvf_get_prop_str(name), {}, false, nullptr};
    if (!f.className)
        throw new CDescriptionException("Class name is Void");
    if (!f.name)
        throw new CDescriptionException("Feature name is Void");
    f.signature = SignatureOf(item, kind, true, "Feature signature is Void");
    f.isStatic = zvf_get_prop(item, zvid::IsStatic) != nullptr;
    Trace("eif_routine", f.className, f.name);
    f.cls = FindHostClass(f.className, "Unknown class ");
    return f;
}

// One cell per argument child, in position order; the block's last cell stays zero.
void FillArguments(jobject root, stobject* item, const Feature& f, std::vector<jvalue>& block) {
    // Counts the arguments only, not the children, since the name, class and signature of the
    // routine are children of the same item.
    int count = 0;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos)) {
        stobject* child = zvf_item_by_position(item, pos);
        if (zvf_get_item_sign(child) != zvid::Argument)
            continue;
        stobject* head = zvf_get_prop(child, zvid::Callback);
        if (!head)
            throw new CFeatureException("Parameter missed", f.name);
        // Leaves the last of the 32 cells unused: 31 arguments fill cells 0 to 30, and the 32nd
        // finds count at 31 and throws before it is evaluated. The arguments before it have been
        // evaluated by then.
        if (count == kArgumentCells - 1)
            throw new CDescriptionException("Too many parameters in feature call");
        block[count++] = zvrt_internal_get_argument(root, head);
    }
}

} // namespace

// Handles one link and recurses for the rest, with the object just found as the new current. The
// root is passed on unchanged, because arguments deeper in the chain still start from it.
jvalue zvrt_evaluate(jobject current, jobject root, stobject* item) {
    char kind = KindOf(item);
    stobject* next = NextLink(item);
    switch (kind) {
    case '*':
        // Current followed by a feature reads that feature of the current object.
        return next ? zvrt_evaluate(current, root, next) : Reference(current);
    case 'T':
        return zvrt_evaluate(current, root, Qualified(next));
    case 'C':
    case 'c':
        return ConstantValue(item);
    case 'L':
        return zvrt_internal_get_literal_value(item, 0, false);
    case 'P':
        throw new CDescriptionException("Incorrect usage of procedure call");
    case 'F':
    case 'f': {
        // With a further link, the result becomes the current object. If it is void, the walk
        // stops and that null cell is the answer; at the end of the chain the whole cell is
        // returned, whatever its type.
        jvalue result = zvrt_internal_call_routine(current, root, item);
        return next && result.l ? zvrt_evaluate(result.l, root, next) : result;
    }
    case 'V':
    case 'v':
        return EvaluateAttribute(current, root, item, kind, next);
    default:
        throw new CDescriptionException("Unknown tag value");
    }
}

void zvrt_assign(jobject current, jobject root, stobject* item, jvalue value) {
    // A null item skips this test and falls through to KindOf, which throws. An anchor or
    // reference returns before its kind is read, so it needs no kind child.
    if (item && IsAnchorOrReference(item))
        return;
    char kind = KindOf(item);
    stobject* next = NextLink(item);
    switch (kind) {
    case 'C':
        throw new CDescriptionException("Obsolete usage of constant");
    case 'P':
    case 'L':
        throw new CDescriptionException("Incorrect usage of procedure call");
    case 'T':
        zvrt_assign(current, root, Qualified(next), value);
        return;
    case 'F':
    case 'f': {
        // The function runs in either case; the value is passed on only when a link follows and
        // the result is not void.
        jvalue result = zvrt_internal_call_routine(current, root, item);
        if (next && result.l)
            zvrt_assign(result.l, root, next, value);
        return;
    }
    case 'V':
    case 'v':
        AssignAttribute(current, root, item, kind, next, value);
        return;
    default:
        throw new CDescriptionException("Unknown tag value");
    }
}

// Attributes, functions and qualifiers only lead to the target; the walk has to end in a
// procedure, whose cell is returned.
jvalue zvrt_call(jobject current, jobject root, stobject* item) {
    if (item && IsAnchorOrReference(item))
        return zvrt_zero_cell();
    char kind = KindOf(item);
    stobject* next = NextLink(item);
    switch (kind) {
    case '*':
        if (!next)
            throw new CDescriptionException("Current cannot be used as terminal in a procedure call");
        return zvrt_call(current, root, next);
    case 'T':
        return zvrt_call(current, root, Qualified(next));
    case 'C':
    case 'c':
    case 'V':
    case 'v':
        return CallThroughAttribute(current, root, item, kind, next);
    case 'F':
    case 'f':
        return CallThroughFunction(current, root, item, next);
    case 'P':
        // A procedure yields no object to go on from, so it must be the last link.
        if (next)
            throw new CDescriptionException("Incorrect procedure call");
        return zvrt_internal_call_routine(current, root, item);
    case 'L':
        throw new CDescriptionException("Incorrect usage of Literal constant");
    default:
        throw new CDescriptionException("Unknown tag value");
    }
}

// The class is resolved before the arguments are evaluated, so an unknown class fails before
// functions inside the arguments can run. Each call has its own block, which keeps nested calls in
// arguments from overwriting one another.
jvalue zvrt_internal_call_routine(jobject target, jobject root, stobject* item) {
    Feature f = RoutineOf(item);
    std::vector<jvalue> block(kArgumentCells, zvrt_zero_cell());
    FillArguments(root, item, f, block);
    const char* signature = f.signature.text.c_str();
    jvalue result = WithClassName(f.className, [&] {
        // A static routine is called on the class that was looked up; any other is found by name
        // and signature on the target itself.
        return f.isStatic
                   ? zvrt_internal_call_static_method(f.cls, f.name, signature, block.data(),
                                                      f.signature.slot)
                   : zvrt_internal_call_method(target, f.name, signature, block.data(), f.signature.slot);
    });
    // Checked after the call helper has returned normally: this is the program's own routine
    // raising an exception, reported as Class.feature.
    if (zvrt_host_raised(zvrt_host()))
        throw new CRoutineCallException(f.className, f.name);
    return result;
}

// The root serves as both current and root. In a.b.f(x), x is therefore looked up on the program's
// object and not on b.
jvalue zvrt_internal_get_argument(jobject root, stobject* head) {
    if (zvrt_internal_is_literal(head))
        return zvrt_internal_get_literal_value(head, 0, true);
    return zvrt_evaluate(root, root, head);
}

// Follows the links without evaluating them, so it needs no object and runs nothing of the
// program.
stobject* zvrt_chain_last_prop(stobject* head, int sign) {
    if (!head)
        return nullptr;
    while (stobject* next = NextLink(head))
        head = next;
    return zvf_get_prop(head, sign);
}
