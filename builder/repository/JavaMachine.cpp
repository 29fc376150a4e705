/*
 * Starts the process's Java machine and keeps its state in one static record. EnsureRunning loads
 * the kit's library, composes the class path and creates the machine; each finished step is
 * remembered, so a later call resumes at the one that failed. SetInstallFolder has to come first,
 * because the folder goes into the class path when the library loads.
 */
#include "JavaMachine.h"

#include <windows.h>

namespace {

struct MachineState {
    std::string installFolder;
    std::string kitFolder;
    HMODULE library = nullptr;
    JNI_CreateJavaVM_t create = nullptr;
    JavaVMClassPathArgs args{};
    std::string classPath;
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
};

MachineState& State() {
    static MachineState state;
    return state;
}

std::string Variable(const char* name) {
    // The first call counts the terminating null and the second does not: for "abc" size is 4 and
    // length 3. If the value grew in between, length is not below size and the result is empty.
    DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0)
        return std::string();
    std::string value(size, '\0');
    DWORD length = GetEnvironmentVariableA(name, &value[0], size);
    value.resize(length < size ? length : 0);
    return value;
}

template <typename F> F Entry(HMODULE library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// "install;.;CLASSPATH;defaults", or "install;.;defaults" without the variable. The "." is the
// project's directory: opening a Java resource file makes it the current one, so the project's own
// classes are found and reflected without the user naming the directory anywhere.
std::string ComposeClassPath(const std::string& installFolder, const char* defaults) {
    std::string variable = Variable("CLASSPATH");
    return installFolder + ";.;" + (variable.empty() ? "" : variable + ";") + (defaults ? defaults : "");
}

bool LoadLibraryOfKit(MachineState& s) {
    std::string path = s.kitFolder + "\\bin\\javai.dll";
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr)
        return false;
    auto defaults = Entry<JNI_GetDefaultJavaVMInitArgs_t>(library, "JNI_GetDefaultJavaVMInitArgs");
    s.create = Entry<JNI_CreateJavaVM_t>(library, "JNI_CreateJavaVM");
    // The library is recorded only once both functions are found; otherwise it is freed and the
    // next call tries again.
    if (defaults == nullptr || s.create == nullptr) {
        FreeLibrary(library);
        return false;
    }
    s.library = library;
    // The version must be set before the call, as JNI reads it to know which argument layout to
    // fill.
    s.args.version = JNI_VERSION_1_2;
    defaults(&s.args);
    s.classPath = ComposeClassPath(s.installFolder, s.args.classpath);
    return true;
}

} // namespace

void JavaMachine::SetInstallFolder(const char* folder) {
    State().installFolder = folder ? folder : "";
}

JavaMachine::Status JavaMachine::EnsureRunning(const char* kitFolder) {
    MachineState& s = State();
    if (s.machine != nullptr)
        return Running;
    // A new folder matters only until the library is loaded, since it is not loaded twice.
    if (kitFolder != nullptr)
        s.kitFolder = kitFolder;
    if (s.library == nullptr && !LoadLibraryOfKit(s)) {
        s.classPath = ComposeClassPath(s.installFolder, nullptr);
        return LibraryMissing;
    }
    // The arguments point into the static string, so the text must stay unchanged while the
    // machine is created.
    s.args.classpath = &s.classPath[0];
    if (s.create(&s.machine, reinterpret_cast<void**>(&s.env), &s.args) != JNI_OK) {
        // Clearing both pointers keeps Env and Machine null and lets the next call try again.
        s.machine = nullptr;
        s.env = nullptr;
        return NotCreated;
    }
    return Running;
}

JNIEnv* JavaMachine::Env() {
    return State().env;
}

JavaVM* JavaMachine::Machine() {
    return State().machine;
}

const std::string& JavaMachine::ClassPath() {
    return State().classPath;
}
