// A small Eiffel-like program of one's own over the installed set: it hands the run time a
// native-interface table of its own over one object of the class OWN, shows form 1 of OWN from
// the resource file it is given, ticks the form's check box, accepts the form and reads the
// object's field back. It also looks the form up through the store and asks the debugger engine
// whether the program carries line information, so that it links all three libraries, and catches
// the store's failures by their installed types.
//   own_program FILE        prints "accepted: 1", "subscribed: true", "caught: mexception 8" and
//                           "caught: system error N", and exits 0 when all went so
#include "shown_form.h"

#include <stepwick/stepwick.h>
#include <zvfileio/exceptions/file_exception.h>
#include <zvfileio/exceptions/mexception.h>
#include <zvfileio/zvfileio.h>
#include <zvrt/zvrt30.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct OwnClass : ZvJniClass {};
// An Eiffel program's BOOLEAN attribute: the run time asks for it as an integer ("I") and, as with
// every value of an Eiffel program but a double, reads and writes it through the long slots.
struct OwnObject : ZvJniObject {
    jlong subscribed = 0;
};

OwnClass ownClass;
OwnObject own;
char subscribedField; // its address is the field's id

jfieldID SubscribedId() {
    return reinterpret_cast<jfieldID>(&subscribedField);
}

// Any slot this program does not answer ends it, naming the slot, so that nothing is answered
// by chance.
void Unanswered(int slot) {
    std::fprintf(stderr, "the run time called slot %d, which this program does not answer\n", slot);
    std::fflush(stderr);
    ExitProcess(3);
}

template <int Slot, class F> struct Trap;
template <int Slot, class R, class... A> struct Trap<Slot, R (*)(JNIEnv*, A...)> {
    static R JNICALL Call(JNIEnv*, A...) {
        Unanswered(Slot);
        return R();
    }
};
template <int Slot, class R, class... A> struct Trap<Slot, R (*)(JNIEnv*, A..., ...)> {
    static R Call(JNIEnv*, A..., ...) {
        Unanswered(Slot);
        return R();
    }
};

jint JNICALL GetVersion(JNIEnv*) {
    return ZV_EIFFEL_HOST_VERSION;
}
// The program's one class; the run time also asks for a Java program's classes, which it has not.
jclass JNICALL FindClass(JNIEnv*, const char* name) {
    return std::strcmp(name, "OWN") == 0 ? &ownClass : nullptr;
}
jthrowable JNICALL ExceptionOccurred(JNIEnv*) {
    return nullptr;
}
void JNICALL ExceptionClear(JNIEnv*) {}
jboolean JNICALL IsSameObject(JNIEnv*, jobject a, jobject b) {
    return a == b;
}
jobject JNICALL NewGlobalRef(JNIEnv*, jobject object) {
    return object;
}
void JNICALL DeleteGlobalRef(JNIEnv*, jobject) {}
jclass JNICALL GetObjectClass(JNIEnv*, jobject) {
    return &ownClass;
}
jfieldID JNICALL GetFieldID(JNIEnv*, jclass, const char* name, const char* signature) {
    bool known = std::strcmp(name, "subscribed") == 0 && std::strcmp(signature, "I") == 0;
    return known ? SubscribedId() : nullptr;
}
jmethodID JNICALL GetMethodID(JNIEnv*, jclass, const char*, const char*) {
    return nullptr;
}
jlong JNICALL GetLongField(JNIEnv*, jobject object, jfieldID id) {
    return id == SubscribedId() ? static_cast<OwnObject*>(object)->subscribed : 0;
}
void JNICALL SetLongField(JNIEnv*, jobject object, jfieldID id, jlong value) {
    if (id == SubscribedId())
        static_cast<OwnObject*>(object)->subscribed = value;
}

JniFunctionTable table;
JNIEnv env = &table;

void FillTable() {
// The compiler's va_list carries an attribute that a template argument drops; harmless here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"
#define OWN_RESERVED(n) table.reserved##n = nullptr;
#define OWN_TRAP(n, result, name, params) table.name = &Trap<n, decltype(table.name)>::Call;
    ZV_JNI_FUNCTION_TABLE(OWN_RESERVED, OWN_TRAP)
#undef OWN_RESERVED
#undef OWN_TRAP
#pragma GCC diagnostic pop
    table.GetVersion = GetVersion;
    table.FindClass = FindClass;
    table.ExceptionOccurred = ExceptionOccurred;
    table.ExceptionClear = ExceptionClear;
    table.IsSameObject = IsSameObject;
    table.NewGlobalRef = NewGlobalRef;
    table.DeleteGlobalRef = DeleteGlobalRef;
    table.GetObjectClass = GetObjectClass;
    table.GetFieldID = GetFieldID;
    table.GetMethodID = GetMethodID;
    table.GetLongField = GetLongField;
    table.SetLongField = SetLongField;
}

// The user's part, once the form is shown: its check box is ticked and the form accepted as the
// program's own code would.
void CALLBACK Fill(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!TickShownCheckBox())
        return;
    KillTimer(nullptr, timer);
    zvrt_close_form(&own, 1);
}

bool HasForm(const char* path) {
    zvbase* file = zvf_open_base(path);
    if (!file)
        return false;
    bool found = zvf_get_form(file, "OWN", 1) != nullptr;
    zvf_close_base(file);
    return found;
}

// A tag of no item kind, and a save into a folder that does not exist: each failure is caught by
// its own type, and the exception objects are the catcher's to delete.
void CatchStoreFailures(const char* path) {
    try {
        zvf_create_property(3, 1, nullptr);
    } catch (mexception* e) {
        std::printf("caught: mexception %d\n", e->code);
        delete e;
    }
    zvbase* file = zvf_new_base("own", ZV_EIFFEL_HOST_VERSION);
    std::string missing = std::string(path) + ".missing\\own.zvf";
    try {
        zvf_saveas_base(file, missing.c_str());
    } catch (unsigned error) {
        std::printf("caught: system error %u\n", error);
    } catch (file_exception* e) {
        std::printf("caught: file_exception %d\n", e->code);
        delete e;
    }
    zvf_close_base(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: own_program FILE\n", stderr);
        return 2;
    }
    if (!HasForm(argv[1])) {
        std::fprintf(stderr, "%s holds no form 1 of OWN\n", argv[1]);
        return 1;
    }
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::printf("line information: %d\n", dbg_has_debug_info(self));
    CatchStoreFailures(argv[1]);

    FillTable();
    set_ni_table(&env);
    zvrt_add_res_file(argv[1]);
    SetTimer(nullptr, 0, 100, Fill);
    char className[] = "OWN";
    unsigned char accepted = zvrt_display_form(&own, className, 1);
    std::printf("accepted: %d\nsubscribed: %s\n", accepted, own.subscribed ? "true" : "false");
    std::fflush(stdout);
    return accepted == 1 && own.subscribed ? 0 : 1;
}
