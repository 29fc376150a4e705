/*
 * Builds a tree of packages and classes from the class path and resolves names against it.
 * OpenJavaRepository settles the current directory and starts the Java machine before Scan walks
 * the class path; directories go through AddClassFile and archives through AddClassByPath, and
 * both end in AddNewClass, which keeps the first of two equal classes. FindClass reads that tree
 * for dotted names and falls back to onDemand_ for array and unqualified ones. Clear deletes the
 * tree but keeps the on-demand classes, so pointers to those outlive a change of project
 * directory.
 */
#include "JavaPackageList.h"

#include "FileBytes.h"
#include "JavaClassEntry.h"
#include "JavaMachine.h"
#include "PackageEntryElement.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char kMagic[4] = {0xCA, 0xFE, 0xBA, 0xBE};

// Only the first four bytes are read: the scan never parses class files.
bool StartsLikeClassFile(const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return false;
    unsigned char head[4];
    // A file shorter than four bytes fails the count test, so head is compared only when it is
    // wholly filled.
    bool isClass = std::fread(head, 1, sizeof head, file) == sizeof head && std::memcmp(head, kMagic, 4) == 0;
    std::fclose(file);
    return isClass;
}

bool EndsWith(const std::string& text, const char* end) {
    size_t n = std::strlen(end);
    // The size test comes first: for a shorter text, size() - n would wrap round and compare would
    // throw.
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// The project directory of the last opening.
std::string& OpenedDirectory() {
    static std::string directory;
    return directory;
}

JavaClassPath& ProcessClassPath() {
    return JavaClassPath::Process(JavaMachine::ClassPath().c_str());
}

} // namespace

JavaPackageList::JavaPackageList() : onDemand_("") {}

JavaPackageList::~JavaPackageList() {
    JavaPackageList::Clear();
}

JavaPackageList& JavaPackageList::Process() {
    static JavaPackageList list;
    return list;
}

void JavaPackageList::Clear() {
    PackageEntry::Clear();
    // The cast holds because OnDemand is the one place that fills this list, and it adds
    // JavaClassEntry objects.
    for (int i = 0; i < onDemand_.GetCount(); ++i)
        static_cast<JavaClassEntry*>(onDemand_[i]->GetClass())->ForgetRepository();
}

// Looks for an earlier answer before making a class, so repeated requests for one name can share
// one object.
ClassEntry* JavaPackageList::OnDemand(const char* name) {
    ClassEntry* found = onDemand_.FindClass(name);
    if (found == nullptr) {
        found = new JavaClassEntry(name);
        onDemand_.AddClass(found);
    }
    return found;
}

ClassEntry* JavaPackageList::FindClass(const char* name) {
    if (name == nullptr)
        return nullptr;
    if (name[0] == '[')
        return OnDemand(name);
    MyString dotted(name);
    dotted.Replace('/', '.');
    MyString simple(dotted);
    // For "java.lang.Object" this leaves "Object"; a name without a dot is unchanged, which is how
    // the next test knows it as unqualified.
    simple.TrimThrough('.', true);
    if (simple == dotted) {
        ClassEntry* listed = JavaPackageEntry::FindClassElement(*this, dotted.c_str());
        return listed ? listed : OnDemand(dotted.c_str());
    }
    MyString packageName(dotted);
    packageName.CutAt('.', false);
    PackageEntry* package = FindPackage(packageName.c_str());
    return package ? package->FindClass(simple.c_str()) : nullptr;
}

// Works upwards by recursion: for "a.b.c" with nothing listed, "a.b" is made and added first,
// which in turn makes "a", whose name has no dot and goes into the root. A refused ancestor is
// deleted here, while the package handed in is left to the caller.
bool JavaPackageList::AddPackage(PackageEntry* package) {
    MyString prefix(package->GetName());
    prefix.CutAt('.', false);
    if (prefix == package->GetName())
        return PackageEntry::AddPackage(package);
    PackageEntry* parent = FindPackage(prefix.c_str());
    if (parent == nullptr) {
        parent = new JavaPackageEntry(prefix.c_str());
        if (!AddPackage(parent)) {
            delete parent;
            return false;
        }
    }
    return parent->AddPackage(package);
}

void JavaPackageList::AddClassByPath(const char* path) {
    std::string rest = path ? path : "";
    // The search covers the whole path, so ".class" must be the tail from the last dot:
    // "java/lang/Object.class" becomes "java/lang/Object", which the last slash splits into
    // "java/lang" and "Object".
    size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        if (rest.compare(dot, std::string::npos, ".class") != 0)
            return;
        rest.erase(dot);
    }
    if (rest.empty() || rest.back() == '/')
        return;
    size_t slash = rest.rfind('/');
    if (slash == std::string::npos) {
        JavaPackageEntry::AddNewClass(*this, new JavaClassEntry(this, rest.c_str()));
        return;
    }
    PackageEntry* package = FindPackage(rest.substr(0, slash).c_str());
    if (package != nullptr)
        JavaPackageEntry::AddNewClass(*package, new JavaClassEntry(package, rest.substr(slash + 1).c_str()));
}

void JavaPackageList::Scan(JavaClassPath& classPath) {
    for (JavaClassPath::Entry& entry : classPath.GetEntries()) {
        if (entry.kind == 0)
            ScanDirectory(entry.name, std::string());
        else
            ScanArchive(classPath, entry);
    }
}

// The names of files and folders are taken in UTF-8, as the Java machine names classes, so that a
// class or package named in letters the ANSI code page lacks is found as in an archive.
void JavaPackageList::ScanDirectory(const std::string& root, const std::string& relative) {
    const std::wstring folder = javavm::JoinedFileName(root, relative);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"/*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    PackageEntry* package = nullptr; // the directory's package, once it has a class file
    do {
        const std::string name = javavm::Utf8Of(found.cFileName);
        // Following these two entries would rescan the same folder or its parent without end.
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ScanDirectory(root, relative.empty() ? name : relative + "/" + name);
        else if (name.find(".class") != std::string::npos &&
                 StartsLikeClassFile(folder + L"/" + found.cFileName))
            AddClassFile(relative, name, package);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The package reference is a cache shared by one directory's files: the first class file finds or
// makes the package, later ones reuse it, and a folder without class files adds none of its own.
void JavaPackageList::AddClassFile(const std::string& relative, const std::string& fileName,
                                   PackageEntry*& package) {
    if (relative.empty()) {
        AddClassByPath(fileName.c_str());
        return;
    }
    if (package == nullptr && (package = FindPackage(relative.c_str())) == nullptr) {
        auto* made = new JavaPackageEntry(relative.c_str());
        if (!AddPackage(made)) {
            delete made;
            return;
        }
        package = made;
    }
    std::string className = fileName.substr(0, fileName.rfind('.'));
    JavaPackageEntry::AddNewClass(*package, new JavaClassEntry(package, className.c_str()));
}

// Directory entries ("pkg/sub/") make the packages first; then every other entry is a class
// file path. An empty file is not a directory, whatever its size.
void JavaPackageList::ScanArchive(JavaClassPath& classPath, JavaClassPath::Entry& entry) {
    const javavm::ZipArchive* archive = classPath.ReadArchive(entry);
    if (archive == nullptr)
        return;
    for (const javavm::ZipEntry& item : archive->Entries()) {
        // The two-character minimum passes over an entry named just "/", which would give a
        // package without a name.
        if (item.size != 0 || !EndsWith(item.name, "/") || item.name.size() < 2)
            continue;
        auto* package = new JavaPackageEntry(item.name.c_str());
        // Refused when an earlier entry or archive listed it, or when it was already made as the
        // ancestor of a deeper one, as "java/" is after "java/lang/".
        if (!AddPackage(package))
            delete package;
    }
    for (const javavm::ZipEntry& item : archive->Entries())
        if (!EndsWith(item.name, "/"))
            AddClassByPath(item.name.c_str());
}

namespace {

// Counts the classes of that simple name below the package, keeping the first.
void CountClassesNamed(PackageEntry& package, const char* name, ClassEntry*& first, int& count) {
    // The walk goes on after the first match, since the caller needs the count to tell a single
    // class from several.
    for (int i = 0; i < package.GetCount(); ++i) {
        PackageEntryElement* element = package[i];
        if (element == nullptr)
            continue;
        if (PackageEntry* sub = element->GetPackage()) {
            CountClassesNamed(*sub, name, first, count);
        } else if (ClassEntry* cls = element->GetClass()) {
            if (std::strcmp(cls->GetName().c_str(), name) == 0 && count++ == 0)
                first = cls;
        }
    }
}

} // namespace

ClassEntry* JavaPackageList::FindOnlyClassNamed(const char* simpleName) {
    ClassEntry* first = nullptr;
    int count = 0;
    if (simpleName != nullptr)
        CountClassesNamed(*this, simpleName, first, count);
    return count == 1 ? first : nullptr;
}

JavaPackageList* OpenJavaRepository(const char* projectDirectory, const char* kitFolder) {
    JavaPackageList& list = JavaPackageList::Process();
    std::string directory = projectDirectory ? projectDirectory : "";
    if (directory != OpenedDirectory()) {
        OpenedDirectory() = directory;
        list.Clear();
        // Relative class-path elements are taken inside the project directory from here on.
        SetCurrentDirectoryA(directory.c_str());
    }
    // True on the first opening, after a change of directory, and again when the last scan found
    // nothing.
    if (list.IsEmpty()) {
        JavaMachine::EnsureRunning(kitFolder ? kitFolder : "");
        list.Scan(ProcessClassPath());
    }
    return &list;
}

std::unique_ptr<ClassFileRecord> FindClassFile(const char* name) {
    return ProcessClassPath().FindClassFile(name);
}

std::vector<std::string> TakeUnreadableArchives() {
    return ProcessClassPath().TakeUnreadableArchives();
}
