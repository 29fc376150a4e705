// Support for the tests that reach the stand-in compiler library: its folder (beside the tests),
// universes written for one test, the library's call log, and child processes.
#pragma once

#include <string>
#include <vector>

namespace zvtest {

// The folder of the test program, where hv30.dll and the child program are built.
std::string ProgramFolder();
// A file in the temporary folder whose name is unique to this process.
std::string TemporaryFile(const std::string& name);

// Writes the description and makes it the universe that the next opening reads.
void UseUniverse(const std::string& description);

// While it lives, every call to the library is logged; Lines() reads the log so far.
class CallLog {
public:
    CallLog();
    ~CallLog();
    std::vector<std::string> Lines() const;
    void Restart();

private:
    std::string path_;
};

// The first line the library logged when the tests loaded it.
const std::string& FirstCallOfTheLoad();

// Runs a program of the test folder and gives its exit code; its standard error (and output)
// goes to errors, with plain line ends.
int RunChild(const std::string& program, const std::string& arguments, std::string& errors);

} // namespace zvtest
