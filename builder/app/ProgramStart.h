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
    CCommandLine& Refuse();
    bool Fits() const { return m_fits && m_line.size() <= kMaxCommandLine; }
    const std::string& Text() const { return m_line; }

private:
    std::string m_line;
    bool m_fits = true;
};

// The Java kit's launcher (the one beside the compiler that Recompile runs; none: the line is
// refused) on the root class, its class path the program's folder ".", the builder's folder and
// CLASSPATH when set, else the JDK's classes.zip. A Linux launcher (unix) is given Unix paths
// joined by ':'. No launcher is looked for in the program's folder, the current one or the path.
CCommandLine JavaCommandLine(const std::string& launcher, bool unix, const char* jdkFolder,
                             const char* builderFolder, const char* classPath, const char* rootClass);

// Starts the line in the folder (none: the builder's); with bWaitForInput it waits up to a second
// for the program to take input. False when the program could not be started.
bool StartProgram(const std::string& line, const char* folder, bool bWaitForInput);
// Notepad of the Windows folder on the file.
CCommandLine NotepadCommandLine(const std::string& path);
