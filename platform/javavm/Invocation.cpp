// javai.dll's entry points and invocation table: one machine per process, created on the calling
// thread with the record's class path; further threads attach and detach. The default class path
// is that of a development kit laid out around the library: "<kit>\classes;<kit>\lib\classes.zip"
// for the library in "<kit>\bin".
#include "Machine.h"
#include "NativeInterface.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace javavm {
namespace {

// Set only once a new machine reports Ready(), so a failed creation leaves it null and
// JNI_CreateJavaVM can be tried again.
std::unique_ptr<Machine> g_machine;
std::mutex g_threadsLock;
// Each environment sits in its own heap cell, so the JNIEnv* handed to a thread stays valid while
// other threads' entries come and go. The key is the thread id.
std::map<DWORD, std::unique_ptr<const JniFunctionTable*>> g_threads; // each attached thread's environment
std::string g_defaultClassPath;

bool VersionKnown(jint version) {
    return version == JNI_VERSION_1_1 || version == JNI_VERSION_1_2;
}

// Asks which module holds this very function, which gives the library's path and not the
// program's, then strips two parts: "C:\kit\bin\javai.dll" becomes "C:\kit\bin", then "C:\kit". A
// failed lookup gives ".".
std::string KitFolder() {
    HMODULE self = nullptr;
    char path[MAX_PATH];
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&KitFolder), &self))
        return ".";
    DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
    // A path that does not fit comes back cut, with the length equal to the buffer's size, so that
    // length counts as failure.
    if (length == 0 || length >= MAX_PATH)
        return ".";
    std::string folder(path, length);
    for (int up = 0; up < 2; ++up) {
        size_t slash = folder.find_last_of("\\/");
        folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    }
    return folder;
}

JNIEnv* AttachThisThread() {
    std::lock_guard<std::mutex> guard(g_threadsLock);
    // operator[] adds an empty entry for a new thread; a thread that attaches again finds its cell
    // filled and gets the same environment.
    auto& env = g_threads[GetCurrentThreadId()];
    if (env == nullptr)
        env = std::make_unique<const JniFunctionTable*>(NativeInterfaceTable());
    return env.get();
}

jint JNICALL AttachCurrentThread(JavaVM*, void** env, void*) {
    if (env == nullptr || g_machine == nullptr)
        return JNI_ERR;
    *env = AttachThisThread();
    return JNI_OK;
}

jint JNICALL DetachCurrentThread(JavaVM*) {
    std::lock_guard<std::mutex> guard(g_threadsLock);
    auto found = g_threads.find(GetCurrentThreadId());
    if (found == g_threads.end())
        return JNI_EDETACHED;
    // Runs on the detaching thread, because pending throwables are kept by current thread id; one
    // left behind could surface in a later thread that is given the same id. An entry in g_threads
    // implies that g_machine is set.
    g_machine->ClearPending();
    g_threads.erase(found);
    return JNI_OK;
}

jint ReportUnlistedInvoke(const char* name) {
    std::fprintf(stderr, "javai: invocation slot %s is not provided\n", name);
    std::fflush(stderr);
    return JNI_ERR;
}

jint JNICALL DestroyJavaVM(JavaVM*) {
    return ReportUnlistedInvoke("DestroyJavaVM");
}
jint JNICALL GetEnv(JavaVM*, void**, jint) {
    return ReportUnlistedInvoke("GetEnv");
}
jint JNICALL AttachCurrentThreadAsDaemon(JavaVM*, void**, void*) {
    return ReportUnlistedInvoke("AttachCurrentThreadAsDaemon");
}

const JniInvokeTable kInvokeTable = {nullptr,
                                     nullptr,
                                     nullptr,
                                     DestroyJavaVM,
                                     AttachCurrentThread,
                                     DetachCurrentThread,
                                     GetEnv,
                                     AttachCurrentThreadAsDaemon};
// A JavaVM is itself a pointer to the table, so callers receive the address of this pointer, not
// the table's.
const JniInvokeTable* const kMachineHandle = &kInvokeTable;

} // namespace
} // namespace javavm

using namespace javavm;

extern "C" JNIEXPORT jint JNICALL JNI_GetDefaultJavaVMInitArgs(void* args) {
    auto record = static_cast<JavaVMClassPathArgs*>(args);
    if (record == nullptr || !VersionKnown(record->version))
        return JNI_EVERSION;
    // Built once and then left alone, since records are given a raw pointer into this string.
    if (g_defaultClassPath.empty()) {
        std::string kit = KitFolder();
        g_defaultClassPath = kit + "\\classes;" + kit + "\\lib\\classes.zip";
    }
    record->classpath = const_cast<char*>(g_defaultClassPath.c_str());
    return JNI_OK;
}

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM** vm, void** env, void* args) {
    auto record = static_cast<JavaVMClassPathArgs*>(args);
    if (vm == nullptr || env == nullptr || record == nullptr || !VersionKnown(record->version))
        return JNI_EVERSION;
    if (g_machine != nullptr)
        return JNI_ERR; // one machine per process
    auto machine = std::make_unique<Machine>(record->classpath == nullptr ? "" : record->classpath);
    if (!machine->Ready())
        return JNI_ERR;
    // The global takes ownership before the function table gets the raw pointer and before this
    // thread is attached.
    g_machine = std::move(machine);
    SetTableMachine(g_machine.get());
    *vm = const_cast<JavaVM*>(&kMachineHandle);
    *env = AttachThisThread();
    return JNI_OK;
}
