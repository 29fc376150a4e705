// The in-process Java compiler driver over the builder's Java machine.
#include "JavaCompilerDriver.h"

#include "JavaMachine.h"
#include "ResourceProjectManager.h"
#include "zvjni.h"

#include <windows.h>

#include <string>

namespace {

const char kCompilerClass[] = "bk/zvlocal/CmpInputStream";

struct CompilerDriver {
    jobject compiler = nullptr; // a global reference, valid on both threads
    // Method ids are not tied to a thread, so those fetched at the start serve the worker too; the
    // global reference above keeps their class loaded.
    jmethodID readString = nullptr;
    jmethodID compilingStart = nullptr;
    jmethodID compilingStatus = nullptr;
    // Set by a successful start and cleared when compilingStart throws. The end of the output
    // leaves it alone, so CompilingStatus can still ask.
    bool running = false;
    // An interface pointer belongs to one thread. This one is set by AttachCompilerThread and
    // nulled by DetachCompilerThread; the calls meant to run between them fail on null.
    JNIEnv* workerEnv = nullptr;
    std::string line;
};

// Both threads share this one object without a lock, so StartJavaCompiler must have returned
// before the worker attaches, and must not run again until the worker has detached.
CompilerDriver& Driver() {
    static CompilerDriver driver;
    return driver;
}

void ShowStartError(const char* text) {
    ::MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONERROR);
}

// Clears a pending exception, so the thread's interface can be used again; true when one was.
bool TakePendingException(JNIEnv* env) {
    // While an exception is pending JNI allows only a few calls, among them the ones made here.
    jthrowable pending = (*env)->ExceptionOccurred(env);
    if (!pending)
        return false;
    (*env)->ExceptionClear(env);
    (*env)->DeleteLocalRef(env, pending);
    return true;
}

bool EnsureMachine() {
    switch (JavaMachine::EnsureRunning(g_szJavaHome)) {
    case JavaMachine::Running:
        return true;
    case JavaMachine::LibraryMissing:
        ShowStartError("Can't load \"javai.dll\". Check PATH vapiable.");
        return false;
    case JavaMachine::NotCreated:
        break;
    }
    return false;
}

// Returns a local reference, or null with the Java exception still pending when the constructor
// throws; StartJavaCompiler clears it.
jobject NewCompiler(JNIEnv* env, jclass klass, const char* sourceFileName, const char* workingDirectory) {
    jmethodID constructor =
        (*env)->GetMethodID(env, klass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V");
    jvalue args[2];
    args[0].l = (*env)->NewStringUTF(env, sourceFileName ? sourceFileName : "");
    args[1].l = (*env)->NewStringUTF(env, workingDirectory ? workingDirectory : ".");
    jobject object = constructor ? (*env)->NewObjectA(env, klass, constructor, args) : nullptr;
    (*env)->DeleteLocalRef(env, args[0].l);
    (*env)->DeleteLocalRef(env, args[1].l);
    return object;
}

// The previous compiler object is not used again.
void KeepCompiler(JNIEnv* env, jobject object) {
    CompilerDriver& driver = Driver();
    if (driver.compiler)
        (*env)->DeleteGlobalRef(env, driver.compiler);
    // A local reference is valid on this thread only, while the worker needs the object later, so
    // a global one is taken before the local is dropped.
    driver.compiler = (*env)->NewGlobalRef(env, object);
    (*env)->DeleteLocalRef(env, object);
}

bool FetchMethods(JNIEnv* env, jclass klass) {
    CompilerDriver& driver = Driver();
    driver.readString = (*env)->GetMethodID(env, klass, "readString", "()Ljava/lang/String;");
    driver.compilingStart = (*env)->GetMethodID(env, klass, "compilingStart", "()V");
    driver.compilingStatus = (*env)->GetMethodID(env, klass, "compilingStatus", "()Z");
    return driver.readString && driver.compilingStart && driver.compilingStatus;
}

bool MakeCompiler(JNIEnv* env, jclass klass, const char* sourceFileName, const char* workingDirectory) {
    jobject object = NewCompiler(env, klass, sourceFileName, workingDirectory);
    if (!object)
        return false;
    KeepCompiler(env, object);
    return Driver().compiler && FetchMethods(env, klass);
}

} // namespace

// Only builds the compiler object and fetches its methods; the compilation itself begins when the
// worker calls CompilingStart.
bool StartJavaCompiler(const char* sourceFileName, const char* workingDirectory) {
    if (!EnsureMachine())
        return false;
    JNIEnv* env = JavaMachine::Env();
    jclass klass = (*env)->FindClass(env, kCompilerClass);
    if (!klass) {
        TakePendingException(env);
        ShowStartError("Class bk.zvlocal.CmpInputStream not found. Check environment.");
        return false;
    }
    const bool made = MakeCompiler(env, klass, sourceFileName, workingDirectory);
    (*env)->DeleteLocalRef(env, klass);
    if (!made) {
        TakePendingException(env);
        return false;
    }
    Driver().running = true;
    return true;
}

// Must be called on the thread that will read the output, since the interface obtained is valid on
// that thread alone.
int AttachCompilerThread() {
    JavaVM* machine = JavaMachine::Machine();
    if (!machine)
        return 1;
    JavaVMAttachArgs args{JNI_VERSION_1_2, nullptr, nullptr};
    void* env = nullptr;
    if ((*machine)->AttachCurrentThread(machine, &env, &args) != JNI_OK)
        return 1;
    Driver().workerEnv = static_cast<JNIEnv*>(env);
    return 0;
}

// A compilation that cannot start has nothing to read and does not succeed.
bool CompilingStart() {
    CompilerDriver& driver = Driver();
    JNIEnv* env = driver.workerEnv;
    if (!env || !driver.compiler)
        return false;
    (*env)->CallVoidMethod(env, driver.compiler, driver.compilingStart);
    if (!TakePendingException(env))
        return true;
    // With the flag down CompilingStatus answers false without asking the Java object.
    driver.running = false;
    return false;
}

// The exception that ends the output is cleared, so the status can still be asked.
const char* ReadCompilerLine() {
    CompilerDriver& driver = Driver();
    JNIEnv* env = driver.workerEnv;
    if (!env || !driver.compiler)
        return nullptr;
    auto text = static_cast<jstring>((*env)->CallObjectMethod(env, driver.compiler, driver.readString));
    if (TakePendingException(env) || !text)
        return nullptr;
    const char* chars = (*env)->GetStringUTFChars(env, text, nullptr);
    // The Java machine's characters must be released, so the line is copied and the returned
    // pointer refers to the copy. An empty line gives "" and not null, so it does not end the
    // reading.
    driver.line = chars ? chars : "";
    if (chars)
        (*env)->ReleaseStringUTFChars(env, text, chars);
    (*env)->DeleteLocalRef(env, text);
    return driver.line.c_str();
}

bool CompilingStatus() {
    CompilerDriver& driver = Driver();
    JNIEnv* env = driver.workerEnv;
    if (!driver.running || !env || !driver.compiler)
        return false;
    const jboolean compiled = (*env)->CallBooleanMethod(env, driver.compiler, driver.compilingStatus);
    // The exception check stands first so that it runs whatever the status was; a status call that
    // throws counts as not compiled.
    return !TakePendingException(env) && compiled != JNI_FALSE;
}

int DetachCompilerThread() {
    JavaVM* machine = JavaMachine::Machine();
    CompilerDriver& driver = Driver();
    // Cleared before detaching, which ends the interface's life. The compiler object stays until
    // the next start replaces it.
    driver.workerEnv = nullptr;
    if (!machine)
        return 1;
    return (*machine)->DetachCurrentThread(machine) == JNI_OK ? 0 : 1;
}
