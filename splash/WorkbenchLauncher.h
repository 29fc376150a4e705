// Starting the Halvern workbench HVMAIN.EXE with the launcher's own arguments.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

constexpr const char* kWorkbenchProgram = "HVMAIN.EXE";
// The workbench's command line is cut to this many characters.
constexpr std::size_t kWorkbenchCommandLimit = 2047;

// The arguments of a command line: what follows its program name (quoted or not), from the
// first blank or tab on, that character included; empty when there are none.
const char* CommandTail(const char* commandLine);

// The quoted workbench path followed by the tail of the launcher's command line, cut to the limit.
std::string WorkbenchCommandLine(const std::string& workbenchPath, const char* launcherCommandLine);

// HVMAIN.EXE beside the launcher when it is there, else in the installation's `HV_Bin` folder;
// never looked up through the current directory or the search path.
std::string WorkbenchPath();

// Starts the workbench without waiting for it; on failure shows "Fatal Error" over `owner`.
bool LaunchWorkbench(HWND owner);
