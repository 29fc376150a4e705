// The stand-in HKEY_LOCAL_MACHINE is a key under HKEY_CURRENT_USER named after the process.
#include "BuilderInstallation.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zvtest {

namespace {

// Gives one test process a private builder installation and takes it away again. The constructor
// creates a registry key named after the process, lets it answer for HKEY_LOCAL_MACHINE, points
// APPDATA at a folder of its own, then copies files and writes values as the parts ask. SetValue
// writes through hive_, so it needs the key that the constructor opens first. The key, the
// override and APPDATA belong to the whole process, so only one installation may live in it at a
// time.
const char* const TestHives = "Software\\Zorvel tests";

// Registry functions return their error code directly, so the status is passed in rather than
// fetched with GetLastError.
void Check(LONG status, const std::string& what) {
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(what + " failed with " + std::to_string(status));
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Tests running side by side share the Windows folder and read the name files while another
// installs them, so a file that differs is replaced whole, never rewritten in place.
void InstallNameFile(const std::string& name) {
    const std::string built = BuilderInstallation::BuiltBaseDir() + "\\" + name;
    char windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    // A buffer that is too small makes the call return the size it needs, so a large length is a
    // failure just as 0 is.
    if (length == 0 || length >= sizeof windows)
        throw std::runtime_error("no Windows folder for " + name);
    const std::string installed = std::string(windows) + "\\" + name;
    const std::string bytes = FileBytes(built);
    if (bytes.empty())
        throw std::runtime_error("no name file " + built);
    // An identical file is left alone, so once it is installed later tests only read the Windows
    // folder.
    if (FileBytes(installed) == bytes)
        return;
    // The process id keeps two installing tests off each other's temporary file, and staying in
    // the same folder makes the move a rename on one volume.
    const std::string temporary = installed + "." + std::to_string(GetCurrentProcessId());
    if (!CopyFileA(built.c_str(), temporary.c_str(), FALSE) ||
        !MoveFileExA(temporary.c_str(), installed.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary.c_str());
        throw std::runtime_error("cannot install " + installed);
    }
}

} // namespace

BuilderInstallation::BuilderInstallation(const InstallationParts& parts)
    : privateKey_(std::string(TestHives) + "\\" + std::to_string(GetCurrentProcessId())), hive_(nullptr) {
    HKEY hive = nullptr;
    // Process ids are reused, so a process that ended without its destructor may have left a key
    // of this name. Usually there is none, and the result is ignored.
    RegDeleteTreeA(HKEY_CURRENT_USER, privateKey_.c_str());
    Check(RegCreateKeyExA(HKEY_CURRENT_USER, privateKey_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &hive, nullptr),
          "creating the test's registry");
    hive_ = hive;
    Check(RegOverridePredefKey(HKEY_LOCAL_MACHINE, hive), "standing in for HKEY_LOCAL_MACHINE");
    char userData[MAX_PATH];
    const DWORD userDataLength = GetEnvironmentVariableA("APPDATA", userData, sizeof userData);
    // A length of 0 means no usable APPDATA; formerUserData_ then stays empty, and the destructor
    // removes the variable instead of restoring it.
    if (userDataLength > 0 && userDataLength < sizeof userData)
        formerUserData_.assign(userData, userDataLength);
    CreateDirectoryA(UserDataFolder().c_str(), nullptr);
    SetEnvironmentVariableA("APPDATA", UserDataFolder().c_str());
    if (parts.baseDir)
        SetValue("SOFTWARE\\Brannock\\zvbuilder", "BASEDIR", BaseDir());
    if (parts.widgetLibrary &&
        !CopyFileA((BuiltBaseDir() + "\\ZVLIB.zvl").c_str(), File("ZVLIB.zvl").c_str(), FALSE))
        throw std::runtime_error("no widget library in " + BuiltBaseDir());
    const std::string compilerClass = "bk\\zvlocal\\CmpInputStream.class";
    if (parts.compilerClass &&
        !CopyFileA((BuiltBaseDir() + "\\" + compilerClass).c_str(), File(compilerClass).c_str(), FALSE))
        throw std::runtime_error("no Java compiler class in " + BuiltBaseDir());
    const std::string displayManager = "bk\\zvlocal\\DisplayManager.class";
    // No part switches this class off, so each installation has it.
    if (!CopyFileA((BuiltBaseDir() + "\\" + displayManager).c_str(), File(displayManager).c_str(), FALSE))
        throw std::runtime_error("no run time's Java class in " + BuiltBaseDir());
    if (parts.java) {
        // This value names the subkeys written next, so "1.2" must change in all three places
        // together.
        SetValue("SOFTWARE\\JavaSoft\\Java Development Kit", "CurrentVersion", "1.2");
        SetValue("SOFTWARE\\JavaSoft\\Java Development Kit\\1.2", "JavaHome", BuiltBaseDir() + "\\jdk");
        SetValue("SOFTWARE\\JavaSoft\\Java Runtime Environment\\1.2", "RuntimeLib",
                 BuiltBaseDir() + "\\jdk\\bin\\javai.dll");
    }
    if (parts.halvern) {
        SetValue("SOFTWARE\\Tarrow\\Halvern", "HV_Bin", BuiltBaseDir() + "\\hv");
        // The %s is stored as it stands; nothing here fills it in.
        SetValue("SOFTWARE\\Tarrow\\Halvern", "HV_Dll", "%s\\hv30.dll");
    }
    InstallNameFile("zv_const");
    InstallNameFile("zvlib_const");
}

BuilderInstallation::~BuilderInstallation() {
    SetEnvironmentVariableA("APPDATA", formerUserData_.empty() ? nullptr : formerUserData_.c_str());
    // The override ends before the key behind it is closed and deleted, so HKEY_LOCAL_MACHINE does
    // not point at a key that is going away.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(static_cast<HKEY>(hive_));
    RegDeleteTreeA(HKEY_CURRENT_USER, privateKey_.c_str());
}

void BuilderInstallation::SetValue(const std::string& key, const std::string& name,
                                   const std::string& value) {
    HKEY opened = nullptr;
    Check(RegCreateKeyExA(static_cast<HKEY>(hive_), key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &opened, nullptr),
          "creating " + key);
    // The status is kept until the key is closed, because Check may throw. The size counts the
    // terminating zero, as REG_SZ data should: "1.2" is written as 4 bytes.
    const LONG status =
        RegSetValueExA(opened, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(opened);
    Check(status, "writing " + key + "\\" + name);
}

std::string BuilderInstallation::ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer means a truncated path, which is treated as empty and gives an
    // empty folder. Otherwise C:\out\tests.exe gives C:\out.
    const std::string program(path, length < sizeof path ? length : 0);
    return program.substr(0, program.find_last_of("\\/"));
}

std::string BuilderInstallation::BuiltBaseDir() {
    return ProgramFolder() + "\\zvbuilder";
}

} // namespace zvtest
