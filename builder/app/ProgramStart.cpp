// Starting the programs of the builder.
#include "ProgramStart.h"

#include <windows.h>

#include <vector>

CCommandLine& CCommandLine::Quoted(const std::string& text) {
    if (text.find('"') != std::string::npos)
        m_fits = false;
    return Plain("\"" + text + "\"");
}

CCommandLine& CCommandLine::Plain(const std::string& text) {
    if (!m_line.empty())
        m_line += ' ';
    m_line += text;
    return *this;
}

CCommandLine JavaCommandLine(const char* jdkFolder, const char* builderFolder, const char* classPath,
                             const char* rootClass) {
    CCommandLine line;
    if (classPath)
        line.Quoted(std::string(jdkFolder) + "\\BIN\\JAVA.EXE")
            .Plain("-classpath")
            .Quoted(std::string(".;") + builderFolder + ";" + classPath);
    else
        line.Plain("JAVA.EXE")
            .Plain("-classpath")
            .Quoted(std::string(".;") + builderFolder + ";" + jdkFolder + "/lib/classes.zip");
    return line.Quoted(rootClass);
}

bool StartProgram(const std::string& line, const char* folder, bool bWaitForInput) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                          &process))
        return false;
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
    line.Quoted(std::string(windows, length < MAX_PATH ? length : 0) + "\\NOTEPAD.EXE").Quoted(path);
    return line;
}
