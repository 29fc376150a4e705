// Captions the designer makes from the names of a program's features are kept in the file's
// characters, the ANSI code page of the system. A name in a script the code page has not (a Java
// feature named in Cyrillic, Chinese or Arabic) cannot be held there: its widget is left without
// the caption, rather than with question marks that no one can turn back into the name, and the
// feature is noted so that the command that placed the widget says so once it is done.
#pragma once

#include <string>
#include <vector>

// Whether the name (the bytes a class file or a file's binding holds) is held whole by the file's
// characters.
bool HeldByFileCharacters(const char* name);

// The features whose captions could not be written since the last Take.
class LostCaptions {
public:
    static void Note(const char* feature);
    static std::vector<std::string> Take();
    // Tells the person which features' widgets were left without a caption, when there are any,
    // and forgets them; the names are shown whole, in the script they are written in.
    static void Report();
};
