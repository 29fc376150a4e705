// zvmigrate on a generated project tree of a real library's shape: some 1,300 folders and 7,500
// sources of about 130 lines, a few folder links (back to the root, to a folder inside, above the
// root) and a few hits of every source pass, beside one plain read of every source in the same run
// under the same Wine. The tree is made again for each round, at full and at half size, so the
// figures show the time against the read and how it grows with the tree.
#include "BenchSupport.h"
#include "ScratchFolder.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 3;
constexpr int kLinesPerSource = 130;
constexpr DWORD kLinkWaitMs = 10000;

// A hit of each source pass, written in a few sources of the tree.
const char* const kHits[] = {
    "\tx: TOLBY",
    "\tvendor: STRING is \"Tolby\"",
    "\t[ZV_Tools]",
    "cluster Tolby.lib",
    "\tpath: \"..\\Tolby\\lib\"",
    "\tpath: \"toy\\ZV_Tools\\x\"",
    "\tpath: \"TOY\\ZV_TOOLS\\x\"",
    "\to: DISPLAYABLE_OBJECTS",
    "\td: \"Drag_N_Drop\"",
    "\tz: ZV_DISPLAYABLE",
    "\tb: BITMAP; f: FONT",
    "\trt: ZORVEL_RUNTIME",
    "\tg: DISPLAYABLE_GROUP",
    "\tdo: DISPLAYABLE_OBJECT",
    "\tdw: DISPLAYABLE_WIDGET",
    "\tdi: DRAG_N_DROP_IMAGE",
    "\tdop: DRAG_N_DROP_OPERATION",
    "\tds: DRAG_N_DROP_SERVER",
    "\tdsy: DRAG_N_DROP_SYSTEM",
    "\tdt: DRAG_N_DROP_TARGET",
};
constexpr int kHitCopies = 3;

struct TREE_SIZE {
    const char* name;
    int top_folders;
    int folders_each; // below each top folder
    int sources;
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool write_file(const std::string& path, const std::string& bytes) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    CloseHandle(file);
    return ok;
}

// An Eiffel class of about 130 lines with no old name in it.
std::string source_text(int number) {
    std::string text =
        "class\r\n\tMODULE_" + std::to_string(number) + "\r\n\r\ninherit\r\n\tANY\r\n\r\nfeature\r\n";
    for (int line = 0; line < kLinesPerSource - 10; ++line)
        text += "\tvalue_" + std::to_string(line) + ": INTEGER -- the value kept for line " +
                std::to_string(line) + "\r\n";
    return text + "\r\nend -- class MODULE_" + std::to_string(number) + "\r\n";
}

// Wine shows a Unix symbolic link to a folder as a link; its Unix ln makes one, which the bench
// waits for, since Wine's handle of a Unix process cannot be waited for.
bool has_link(const std::string& path, bool wanted) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < kLinkWaitMs; Sleep(10)) {
        DWORD attributes = GetFileAttributesA(path.c_str());
        bool is_link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
        if (is_link == wanted)
            return true;
    }
    return false;
}

bool run_unix(const std::string& folder, std::string command) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// The passes of the system descriptions and cluster files find their hits in such files.
std::string source_name(int number, int hit) {
    if (hit == 2)
        return "system_" + std::to_string(number) + ".esd";
    return hit == 3 ? "cluster.es" : "module_" + std::to_string(number) + ".e";
}

class GeneratedTree {
public:
    explicit GeneratedTree(const TREE_SIZE& size) : root_(folder_.Path()) {
        std::vector<std::string> folders;
        for (int top = 0; top < size.top_folders; ++top) {
            std::string folder = root_ + "\\cluster_" + std::to_string(top);
            CreateDirectoryA(folder.c_str(), nullptr);
            folders.push_back(folder);
            for (int inner = 0; inner < size.folders_each; ++inner) {
                folders.push_back(folder + "\\part_" + std::to_string(inner));
                CreateDirectoryA(folders.back().c_str(), nullptr);
            }
        }
        for (int k = 0; k < size.sources; ++k) {
            std::string text = source_text(k);
            int hit = k % (size.sources / kHitCopies);
            if (hit < static_cast<int>(sizeof kHits / sizeof *kHits))
                text.insert(text.find("feature\r\n") + 9, std::string(kHits[hit]) + "\r\n");
            sources_.push_back(folders[k % folders.size()] + "\\" + source_name(k, hit));
            ok_ = write_file(sources_.back(), text) && ok_;
        }
        folder_count_ = folders.size();
        make_link(root_ + "\\cluster_0\\part_0", "back", "../..");
        make_link(root_ + "\\cluster_1", "alias", "part_0");
        make_link(root_ + "\\cluster_2\\part_1", "up", "../../..");
    }
    ~GeneratedTree() {
        for (const std::string& link : links_) {
            size_t cut = link.find_last_of('\\');
            run_unix(link.substr(0, cut), "/bin/rm " + link.substr(cut + 1));
            has_link(link, false);
        }
    }
    const std::string& root() const { return root_; }
    bool ok() const { return ok_; }
    size_t links() const { return links_.size(); }
    size_t folders() const { return folder_count_; }
    const std::vector<std::string>& sources() const { return sources_; }

private:
    void make_link(const std::string& folder, const std::string& name, const std::string& target) {
        if (run_unix(folder, "/bin/ln -s " + target + " " + name) && has_link(folder + "\\" + name, true))
            links_.push_back(folder + "\\" + name);
    }
    zvtest::ScratchFolder folder_; // removed once the links in it are
    std::string root_;
    std::vector<std::string> sources_;
    std::vector<std::string> links_;
    size_t folder_count_ = 0;
    bool ok_ = true;
};

// The floor: every source opened, read whole and closed, as any tool that reads the tree must.
double plain_read_seconds(const std::vector<std::string>& sources) {
    auto start = std::chrono::steady_clock::now();
    std::vector<char> buffer(64 * 1024);
    for (const std::string& source : sources) {
        HANDLE file = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD got = 0;
        while (file != INVALID_HANDLE_VALUE &&
               ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) && got > 0) {
        }
        CloseHandle(file);
    }
    return seconds_since(start);
}

std::string own_folder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string own(path, length);
    return own.substr(0, own.find_last_of('\\'));
}

struct MIGRATION_RUN {
    bool ok = false;
    double seconds = 0;
    std::string transcript;
};

// zvmigrate.exe in root, answered "y", its transcript in a file.
MIGRATION_RUN run_migration(const std::string& root, const std::string& io_folder) {
    MIGRATION_RUN run;
    std::string in_name = io_folder + "\\in.txt", out_name = io_folder + "\\out.txt";
    write_file(in_name, "y\r\n");
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE in =
        CreateFileA(in_name.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0, nullptr);
    HANDLE out =
        CreateFileA(out_name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = out;
    std::string command = bench::Quoted(own_folder() + "\\zvmigrate.exe");
    PROCESS_INFORMATION process{};
    auto start = std::chrono::steady_clock::now();
    BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, root.c_str(),
                                  &startup, &process);
    CloseHandle(in);
    CloseHandle(out);
    if (!started)
        return run;
    WaitForSingleObject(process.hProcess, INFINITE);
    run.seconds = seconds_since(start);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    HANDLE transcript =
        CreateFileA(out_name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char chunk[4096];
    DWORD got = 0;
    while (transcript != INVALID_HANDLE_VALUE && ReadFile(transcript, chunk, sizeof chunk, &got, nullptr) &&
           got > 0)
        run.transcript.append(chunk, got);
    CloseHandle(transcript);
    run.ok = code == 0 && run.transcript.find("Converting source texts... Done.") != std::string::npos;
    return run;
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct FIGURES {
    double migration = 0, read = 0;
    size_t sources = 0;
};

// zvmigrate in an empty folder: starting the program and its answer, which every run costs.
double start_seconds(const std::string& scratch) {
    zvtest::ScratchFolder empty;
    std::vector<double> runs;
    for (int round = 0; round < kRounds; ++round)
        runs.push_back(run_migration(empty.Path(), scratch).seconds);
    return bench::Median(runs);
}

bool measure(const TREE_SIZE& size, const std::string& scratch, FIGURES& figures) {
    std::vector<double> migrations, reads;
    for (int round = 0; round < kRounds; ++round) {
        GeneratedTree tree(size);
        if (!tree.ok()) {
            std::printf("the %s tree could not be written\n", size.name);
            return false;
        }
        reads.push_back(plain_read_seconds(tree.sources()));
        MIGRATION_RUN run = run_migration(tree.root(), scratch);
        if (!run.ok || count_of(run.transcript, "Passed over") != tree.links()) {
            std::printf("zvmigrate did not convert the %s tree, or named %zu of its %zu links:\n%s\n",
                        size.name, count_of(run.transcript, "Passed over"), tree.links(),
                        run.transcript.c_str());
            return false;
        }
        migrations.push_back(run.seconds);
        if (round == 0)
            std::printf("%-6s tree: %zu folders, %zu sources of about %d lines, %zu folder links\n",
                        size.name, tree.folders(), tree.sources().size(), kLinesPerSource, tree.links());
    }
    figures = {bench::Median(migrations), bench::Median(reads), static_cast<size_t>(size.sources)};
    std::printf("%-6s zvmigrate %8.2f s   plain read %6.2f s   ratio %5.2f (aim 5 or less)\n", size.name,
                figures.migration, figures.read, figures.migration / figures.read);
    return true;
}

} // namespace

int main() {
    zvtest::ScratchFolder io; // the answer and the transcript of each run
    const std::string scratch = io.Path();
    const TREE_SIZE half = {"half", 26, 24, 3750}, full = {"full", 26, 49, 7500};
    FIGURES small, large;
    double start = start_seconds(scratch);
    bool ok = measure(half, scratch, small) && measure(full, scratch, large);
    if (!ok)
        return 1;
    std::printf(
        "zvmigrate in an empty folder %.2f s; beyond it, per 1,000 sources: half %.2f s, full %.2f s\n",
        start, (small.migration - start) * 1000 / small.sources,
        (large.migration - start) * 1000 / large.sources);
    std::printf("growth from half to full tree: zvmigrate x%.2f (x%.2f beyond the empty folder), plain read "
                "x%.2f (linear: about x2)\n",
                large.migration / small.migration, (large.migration - start) / (small.migration - start),
                large.read / small.read);
    return 0;
}
