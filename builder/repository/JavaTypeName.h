// Java type names as reflection reports them ("int", "java.lang.String", "[I",
// "[Ljava.lang.String;"), turned into repository classes and into their source spelling.
#pragma once

#include "MyString.h"

class ClassEntry;

// The repository class of a type; null for "void" (and for no name). With the primitive flag the
// keywords become their type codes ("int" gives the class "I").
ClassEntry* JavaTypeClass(const char* type, bool primitive);

// "int[]", "String[][]", "pkg.Name": classes of java.lang by their simple names.
MyString JavaTypeName(const char* name);

// The type as the program's machine is asked for it ("I", "Ljava/lang/String;", "[I", "V" for
// "void"); empty for no name.
MyString JavaDescriptor(const char* type, bool primitive);
