// The builder's Java machine on the host: none runs, so the class-path scan lists what it finds
// and reflection gives nothing; the targets hand their class paths to the scan themselves.
#include "JavaMachine.h"

void JavaMachine::SetInstallFolder(const char*) {}

JavaMachine::Status JavaMachine::EnsureRunning(const char*) {
    return LibraryMissing;
}

JNIEnv* JavaMachine::Env() {
    return nullptr;
}

JavaVM* JavaMachine::Machine() {
    return nullptr;
}

const std::string& JavaMachine::ClassPath() {
    static const std::string none;
    return none;
}
