/*
 * Implements the native methods of a Java class that compiles one source file and gives its output
 * back as lines. The constructor attaches a CompilerState to the Java object, and the other
 * methods find it there again. Start does the whole compilation before it returns and stores the
 * result; ReadString then hands out the stored lines one by one, and Status tells whether it
 * compiled. Calls out of order raise a Java exception, except that Status answers false before the
 * start.
 */
#include "CompilerNatives.h"

#include "FileBytes.h"

#include "JavaCompilerProcess.h"
#include "JavaSourceCheck.h"
#include "Machine.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace javavm {
namespace {

const char kCompilerClass[] = "bk/zvlocal/CmpInputStream";
const char kJavaExtension[] = ".java";

// Hangs on the Java object's instance and is owned by it. The check is meaningful only once
// started is true, and next is the index of the line ReadString returns next.
struct CompilerState : VmInstanceState {
    std::string sourceName;
    std::string folder;
    bool started = false;
    SourceCheck check;
    size_t next = 0;
};

VmValue Nothing() {
    VmValue v;
    v.j = 0;
    return v;
}

VmValue Truth(bool z) {
    VmValue v = Nothing();
    v.z = z ? 1 : 0;
    return v;
}

VmValue Reference(VmObject* l) {
    VmValue v;
    v.l = l;
    return v;
}

// A null or an object that is not a string gives empty text, since the cast then yields null.
std::string TextOf(const VmObject* object) {
    auto string = dynamic_cast<const VmString*>(object);
    return string == nullptr ? std::string() : string->utf;
}

// On null the Java exception has already been raised, so callers just return a neutral value.
CompilerState* StateOf(Machine& vm, VmObject* self) {
    auto instance = dynamic_cast<VmInstance*>(self);
    auto state = instance == nullptr ? nullptr : dynamic_cast<CompilerState*>(instance->state.get());
    if (state == nullptr)
        vm.Throw("java/lang/IllegalStateException", "the compiler object was not constructed");
    return state;
}

// The source of a class's full name: "pkg/Shape.java" (or "pkg.Shape.java") is
// "pkg\Shape.java", declaring Shape.
std::string SourcePath(const std::string& sourceName, std::string* className) {
    // For "pkg/Shape.java" the extension starts at 14 - 5 = 9, which leaves "pkg/Shape", the class
    // name Shape and the path "pkg\Shape.java". A name without the extension gets it added at the
    // end.
    std::string stem = sourceName;
    const size_t extension = stem.size() - (sizeof kJavaExtension - 1);
    // The length test comes first, because for a shorter name the subtraction above has wrapped
    // round and compare would throw.
    if (stem.size() > sizeof kJavaExtension - 1 &&
        stem.compare(extension, std::string::npos, kJavaExtension) == 0)
        stem.erase(extension);
    // The extension has to be gone by now, or its dot would be found as the last separator and the
    // class would be called "java".
    const size_t separator = stem.find_last_of("./");
    *className = separator == std::string::npos ? stem : stem.substr(separator + 1);
    for (char& c : stem)
        c = c == '.' || c == '/' ? '\\' : c;
    return stem + kJavaExtension;
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

SourceCheck Compile(const CompilerState& state, const std::string& classPath) {
    std::string className;
    const std::wstring path = JoinedFileName(state.folder, SourcePath(state.sourceName, &className));
    std::vector<uint8_t> text;
    // Reading comes before the choice of compiler, so a missing source is reported the same way
    // with or without one. The text itself is used only by the built-in check.
    if (!ReadFileBytes(path, &text))
        return UnreadableSource(state.sourceName, Utf8Of(path));
    // The machine's own compiler, where it has one, says what it thinks of the source.
    const std::string compiler = FindJavaCompiler();
    if (!compiler.empty())
        return RunJavaCompiler(compiler, state.folder, classPath, state.sourceName, path);
    return CheckJavaSource(state.sourceName, className, std::string(text.begin(), text.end()));
}

// args holds the two constructor arguments without the object itself. Only the source name is
// required; a null folder means the current one.
VmValue Construct(Machine& vm, VmObject* self, const VmValue* args) {
    auto instance = dynamic_cast<VmInstance*>(self);
    if (instance == nullptr || args[0].l == nullptr) {
        vm.Throw("java/lang/NullPointerException", "no source file to compile");
        return Nothing();
    }
    auto state = std::make_unique<CompilerState>();
    state->sourceName = TextOf(args[0].l);
    state->folder = args[1].l == nullptr ? "." : TextOf(args[1].l);
    instance->state = std::move(state);
    return Nothing();
}

// A working folder that is not there keeps the compilation from starting.
VmValue Start(Machine& vm, VmObject* self, const VmValue*) {
    CompilerState* state = StateOf(vm, self);
    if (state == nullptr)
        return Nothing();
    if (state->started) {
        vm.Throw("java/lang/IllegalStateException", "the compilation was started before");
        return Nothing();
    }
    // Failing here leaves started false, so the same object can be started again once the folder
    // exists.
    if (!IsFolder(state->folder)) {
        vm.Throw("java/io/FileNotFoundException", state->folder);
        return Nothing();
    }
    state->check = Compile(*state, vm.ClassPathText());
    state->started = true;
    return Nothing();
}

VmValue ReadString(Machine& vm, VmObject* self, const VmValue*) {
    CompilerState* state = StateOf(vm, self);
    if (state == nullptr)
        return Reference(nullptr);
    if (!state->started) {
        vm.Throw("java/lang/IllegalStateException", "the compilation was not started");
        return Reference(nullptr);
    }
    // Null marks the end of the output, and further calls keep returning it because next no longer
    // moves.
    if (state->next >= state->check.lines.size())
        return Reference(nullptr);
    return Reference(vm.NewString(state->check.lines[state->next++]));
}

VmValue Status(Machine& vm, VmObject* self, const VmValue*) {
    CompilerState* state = StateOf(vm, self);
    return Truth(state != nullptr && state->started && state->check.compiled);
}

} // namespace

std::vector<VmNative> CompilerNatives() {
    return {
        {kCompilerClass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V", false, Construct},
        {kCompilerClass, "compilingStart", "()V", false, Start},
        {kCompilerClass, "readString", "()Ljava/lang/String;", false, ReadString},
        {kCompilerClass, "compilingStatus", "()Z", false, Status},
    };
}

} // namespace javavm
