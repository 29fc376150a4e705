// The Java compiler inside the builder's Java machine: an object of the product's class
// bk/zvlocal/CmpInputStream compiles one source file and hands back its output line by line. One
// compile at a time: the start on the user-interface thread, everything else on the compile
// dialog's worker thread while it is attached to the machine.
#pragma once

// sourceFileName is the class's full name with ".java"; a null working directory means ".". A
// Java machine library that cannot be loaded or a compiler class that is not found is reported
// by a box, and the start fails; so does a machine that cannot be created, without a box.
bool StartJavaCompiler(const char* sourceFileName, const char* workingDirectory);
// 0 on success, 1 on failure.
int AttachCompilerThread();
bool CompilingStart();
// The next line of output, valid until the next call; null at the end.
const char* ReadCompilerLine();
bool CompilingStatus();
// 0 on success, 1 on failure.
int DetachCompilerThread();
