// Text between the run time and the program. A Java machine keeps its strings as modified UTF-8 in
// the form of its native interface, and the run time keeps them so: its windows hold them as UTF-16,
// so no character is lost on the way. An Eiffel program's strings are bytes of the code page, as
// the windows hold them. Every text that the run time hands to the program as a string, every
// string of the program that it reads, and every text that crosses into or out of a window passes
// here.
#pragma once

#include "zvjni.h"

#include <string>

// A new string of the program with the text (the program's own form). When the program cannot make
// it, the failure text is raised with the text as its feature name (the program raised) or appended
// (it answered Void).
jstring zvrt_new_host_string(const char* text, const char* failure);

// The characters of a string of the program in its own form (also the names of its classes, which
// the resources and the program's own lookups spell alike); they are released at once. False when
// there is no table or no string, or the program raised or gave none.
bool zvrt_host_string_text(jstring string, std::string& text);

// The forms' windows hold a Java program's texts as UTF-16 (they are made as Unicode windows); an
// Eiffel program's as bytes.
bool zvrt_host_texts_wide();
// A text of the resources (a title, a caption, a literal), written in the code page, in the
// program's own form.
std::string zvrt_host_text_of_resource(const std::string& text);
// A text in the program's form as UTF-16, and back.
std::wstring zvrt_wide_of_host(const std::string& text);
std::string zvrt_host_of_wide(const std::wstring& text);
// A text in the program's form in the code page, for the few places that only take that (boxes,
// menus, font names); a character the code page cannot hold becomes its default character.
std::string zvrt_code_page_of_host(const std::string& text);
