// A builder installation of one test's own: a BASEDIR folder holding the build's widget library,
// Java compiler class and the run time's Java class bk\zvlocal\DisplayManager.class, the
// registry values the builder reads at start-up (BASEDIR, the Java Development Kit's and the
// Halvern compiler's values), and the build's name files in the Windows folder, shared by all.
// The values live in a private key that stands in for HKEY_LOCAL_MACHINE in this process while
// the installation exists, so tests running side by side each see their own, and the machine's
// real values are never touched. APPDATA names a folder of the installation's own meanwhile, so
// that the designers of tests running side by side keep their histories apart.
#pragma once

#include "ScratchFolder.h"

#include <string>
#include <vector>

namespace zvtest {

struct InstallationParts {
    bool baseDir = true;       // the BASEDIR value
    bool widgetLibrary = true; // ZVLIB.zvl in the folder
    bool java = true;          // the Java Development Kit's three values
    bool halvern = true;       // HV_Bin and HV_Dll
    bool compilerClass = true; // the Java compiler class bk\zvlocal\CmpInputStream.class in the folder
};

class BuilderInstallation {
public:
    explicit BuilderInstallation(const InstallationParts& parts = {});
    ~BuilderInstallation();
    BuilderInstallation(const BuilderInstallation&) = delete;
    BuilderInstallation& operator=(const BuilderInstallation&) = delete;

    // The BASEDIR folder, without a trailing backslash.
    const std::string& BaseDir() const { return folder_.Path(); }
    std::string File(const std::string& name) const { return folder_.File(name); }
    // The user's application data folder of this installation's designer (APPDATA while the
    // installation exists), where its history lives.
    std::string UserDataFolder() const { return folder_.Path() + "\\user data"; }
    std::string HistoryPath() const { return UserDataFolder() + "\\Zorvel\\Projects.ZVJ"; }
    // Where earlier designers kept the history: their installation folder.
    std::string FormerHistoryPath() const { return folder_.File("Projects.ZVJ"); }
    std::vector<std::string> Files() const { return folder_.Files(); }
    // Writes one value under a key of the stand-in HKEY_LOCAL_MACHINE.
    void SetValue(const std::string& key, const std::string& name, const std::string& value);

    // The folder of the running program, where the build puts its installation.
    static std::string ProgramFolder();
    // The installation that the build made beside the programs.
    static std::string BuiltBaseDir();

private:
    ScratchFolder folder_;
    std::string privateKey_;
    void* hive_;
    std::string formerUserData_; // APPDATA before the installation, empty when it had none
};

} // namespace zvtest
