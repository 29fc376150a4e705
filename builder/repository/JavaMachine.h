// The builder's one Java virtual machine: the development kit's javai.dll loaded and the machine
// created once per process, on the user-interface thread, with the builder's installation folder,
// the current (the project's) directory, the "CLASSPATH" variable and the kit's default class path
// on its class path. Reflection of the
// Java repository and the Java compiler driver both start it through EnsureRunning, so classes can
// be reflected before the first compile and the compiler finds its own class.
#pragma once

#include "zvjni.h"

#include <string>

class JavaMachine {
public:
    enum Status { Running, LibraryMissing, NotCreated };

    // The builder's installation folder, set at start-up from its installation settings.
    static void SetInstallFolder(const char* folder);
    // Loads "<kit>\bin\javai.dll" when not loaded yet and creates the machine when it does not
    // run yet; a machine that could not be created is tried again on the next call. A null kit
    // folder means the one given before.
    static Status EnsureRunning(const char* kitFolder);
    // The native interface of the creating thread and the machine; null while none runs.
    static JNIEnv* Env();
    static JavaVM* Machine();
    // The class path the machine was (or would be) created with: without the library, the
    // installation folder, "." and "CLASSPATH" only; empty before the first EnsureRunning.
    static const std::string& ClassPath();
};
