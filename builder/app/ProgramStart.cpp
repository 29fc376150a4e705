// Starting the programs of the builder.
#include "ProgramStart.h"

#include "JavaKitPrograms.h"

#include <windows.h>

#include <sstream>

#include <vector>

// Quotes are not escaped: a piece holding one is still appended, but the line stays refused for
// good, since nothing sets m_fits back. Callers must ask Fits before using Text.
CCommandLine& CCommandLine::Quoted(const std::string& text) {
    if (text.find('"') != std::string::npos)
        m_fits = false;
    return Plain("\"" + text + "\"");
}

CCommandLine& CCommandLine::Refuse() {
    m_fits = false;
    return *this;
}

CCommandLine& CCommandLine::Plain(const std::string& text) {
    if (!m_line.empty())
        m_line += ' ';
    m_line += text;
    return *this;
}

// The class path keeps its order: ".", the builder's folder, then the elements of CLASSPATH, so
// "C:\x;C:\y" adds two. A CLASSPATH that is set but empty adds none, and classes.zip is not added
// either; only a null one brings it in.
CCommandLine JavaCommandLine(const std::string& launcher, bool unix, const char* jdkFolder,
                             const char* builderFolder, const char* classPath, const char* rootClass) {
    CCommandLine line;
    if (launcher.empty())
        return line.Refuse();
    const javavm::Launch launch{unix};
    std::vector<std::string> elements = {builderFolder};
    std::istringstream variable(classPath ? classPath : "");
    for (std::string element; std::getline(variable, element, ';');)
        elements.push_back(element);
    if (!classPath)
        elements.push_back(std::string(jdkFolder) + "\\lib\\classes.zip");
    // "." is the program's folder, where the program starts.
    std::string joined = ".";
    for (const std::string& element : elements) {
        const std::string path = element.empty() ? element : launch.ListElement(element);
        // An element that has no converted form is passed on as it was written.
        joined += launch.ListSeparator() + (path.empty() ? element : path);
    }
    return line.Quoted(launch.Path(launcher)).Plain("-classpath").Quoted(joined).Quoted(rootClass);
}

bool StartProgram(const std::string& line, const char* folder, bool bWaitForInput) {
    // CreateProcess takes the command line as a writable buffer. With no separate program name
    // given, the program is the line's first piece, so a path with spaces relies on its quotes.
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                          &process))
        return false;
    // The outcome of the wait is ignored: a program still busy after 1000 ms counts as started.
    if (bWaitForInput)
        ::WaitForInputIdle(process.hProcess, 1000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

CCommandLine NotepadCommandLine(const std::string& path) {
    char windows[MAX_PATH] = "";
    const UINT length = ::GetWindowsDirectoryA(windows, MAX_PATH);
    CCommandLine line;
    // A length of MAX_PATH or more is the room needed, not characters copied, so the buffer is not
    // read then.
    line.Quoted(std::string(windows, length < MAX_PATH ? length : 0) + "\\NOTEPAD.EXE").Quoted(path);
    return line;
}
