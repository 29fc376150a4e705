// The programs the builder starts (the Java launcher, an Eiffel project's executable, Notepad):
// command lines built with every path quoted (or, for an Eiffel program, taken whole from the
// compiler library) and refused when they do not fit, started directly,
// never through the command interpreter.
#pragma once

#include <string>

// Command lines have room for 1023 characters.
constexpr std::size_t kMaxCommandLine = 1023;

// Builds command lines piece by piece; a quoted piece that holds a quote, or a line that grows
// past its room, makes the whole line refused.
class CCommandLine {
public:
    CCommandLine& Quoted(const std::string& text);
    CCommandLine& Plain(const std::string& text);
    bool Fits() const { return m_fits && m_line.size() <= kMaxCommandLine; }
    const std::string& Text() const { return m_line; }

private:
    std::string m_line;
    bool m_fits = true;
};

// The Java launcher on the root class: with CLASSPATH set, the JDK's own launcher on the builder's
// folder and that class path; else the launcher of the search path on the JDK's classes.zip.
CCommandLine JavaCommandLine(const char* jdkFolder, const char* builderFolder, const char* classPath,
                             const char* rootClass);

// Starts the line in the folder (none: the builder's); with bWaitForInput it waits up to a second
// for the program to take input. False when the program could not be started.
bool StartProgram(const std::string& line, const char* folder, bool bWaitForInput);
// Notepad of the Windows folder on the file.
CCommandLine NotepadCommandLine(const std::string& path);
