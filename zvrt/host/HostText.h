// Text between the run time and the program. The forms' windows hold their text in the system's
// code page; a Java machine keeps its strings as UTF-8 in the form of its native interface, while
// an Eiffel program's strings are bytes as they are. Every text that the run time hands to the
// program as a string, and every string of the program that it reads, passes here.
#pragma once

#include "zvjni.h"

#include <string>

// A new string of the program with the text. When the program cannot make it, the failure text
// is raised with the text as its feature name (the program raised) or appended (it answered Void).
jstring zvrt_new_host_string(const char* text, const char* failure);

// The characters of a string of the program in the code page, as the forms show them; they are
// released at once. False when there is no table or no string, or the program raised or gave none.
bool zvrt_host_string_text(jstring string, std::string& text);
// The characters as the program gives them: the names of its classes, which the resources and the
// program's own lookups spell alike.
bool zvrt_host_string_name(jstring string, std::string& name);
