// hv30.dll: a stand-in of the Halvern compiler's library, answering the builder's calls from the
// universe description named by HV30_UNIVERSE (else "hv30.universe" beside the library). Texts
// returned stay valid until the next call of the same entry point; array results stay until the
// next array result.
#include "CallLog.h"
#include "Universe.h"

#include <windows.h>

#include <fstream>
#include <mutex>
#include <sstream>

// C linkage keeps each exported name undecorated, so a caller can look an entry point up by its
// plain name with GetProcAddress.
#define HV30_EXPORT extern "C" __declspec(dllexport)

using namespace hv30;

namespace {

// Everything the entry points share between calls. While project is not null the universe is open,
// since opening a project needs an open universe and closing the universe clears the pointer.
struct State {
    Universe universe;
    bool universeOpen = false;
    // Points into the projects held by universe, so it must be null before the description is read
    // again.
    const Project* project = nullptr;
    // One list for all array results. An entry point that fails or finds nothing stores an empty
    // list here, so ids of an earlier call cannot be mistaken for its answer.
    std::vector<int> array;
    std::vector<std::string> strings;
    HWND outputWindow = nullptr;
    int outputCommand = 0;
    // The line being sent to the output window; it keeps the last line after assembling ends.
    std::string outputLine;
};

// The compile worker assembles while the user-interface thread fetches the output lines.
std::mutex stateMutex;
// Guarded as a whole by stateMutex. The entry points take the lock and the helpers below rely on
// it being held: std::mutex is not recursive, so a helper must not lock again or call an entry
// point.
State state;

// Logs an entry point's call before it does its work, so a misuse line follows the call that
// caused it. The arguments are only turned into text when logging is on.
template <class... Args> void Enter(const char* name, Args... args) {
    if (Logging())
        LogCall(name, LogArguments(args...));
}

// Copies the text into the static buffer of the calling entry point. The caller reads the pointer
// after the lock is released, when the project may already be closed, and a buffer per entry point
// lets a name and a path be held side by side.
const char* Hand(std::string& buffer, const std::string& text) {
    buffer = text;
    return buffer.c_str();
}

// The environment variable wins when it is set and fits the buffer; otherwise the file beside the
// library is used.
std::string DescriptionPath() {
    char path[MAX_PATH] = "";
    const DWORD length = GetEnvironmentVariableA("HV30_UNIVERSE", path, sizeof path);
    // On success the length excludes the terminating null, but for a value that does not fit it is
    // the size needed. With the 260 bytes of MAX_PATH, 259 characters give 259 and are used, while
    // 260 characters give 261 and fall through to the default.
    if (length > 0 && length < sizeof path)
        return path;
    // The address of a function in this library finds the library's own module; a null module
    // handle would name the program that loaded it. The reference count stays unchanged, so there
    // is nothing to free.
    HMODULE self = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&DescriptionPath), &self) ||
        !GetModuleFileNameA(self, path, sizeof path))
        return "hv30.universe";
    std::string folder(path);
    // Keeps the separator: "C:\lib\hv30.dll" gives "C:\lib\" and then "C:\lib\hv30.universe".
    // Without a separator npos + 1 wraps to 0, which leaves an empty folder and a relative name.
    return folder.substr(0, folder.find_last_of("\\/") + 1) + "hv30.universe";
}

// Loads the description into state.universe. A file that cannot be read and a malformed text are
// both logged under hvcall_open_universe, the one entry point that gets here.
bool ReadUniverse() {
    const std::string path = DescriptionPath();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogMisuse("hvcall_open_universe", "cannot read the universe \"" + path + "\"");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    if (state.universe.Read(text.str(), error))
        return true;
    LogMisuse("hvcall_open_universe", path + " " + error);
    return false;
}

// The Need helpers build on one another: universe, project, cluster or class, feature, argument.
// Each logs only the failure of its own level and passes on a null from below in silence, so a
// wrong call leaves a single misuse line.
bool NeedUniverse(const char* name) {
    if (state.universeOpen)
        return true;
    LogMisuse(name, "called outside an open universe");
    return false;
}

const Project* NeedProject(const char* name) {
    if (!NeedUniverse(name))
        return nullptr;
    if (!state.project)
        LogMisuse(name, "called without an open project");
    return state.project;
}

const Cluster* NeedCluster(const char* name, int clusterId) {
    const Project* project = NeedProject(name);
    const Cluster* cluster = project ? state.universe.FindCluster(*project, clusterId) : nullptr;
    // A missing project has already been logged by NeedProject; the test on project avoids a
    // second message.
    if (project && !cluster)
        LogMisuse(name, "no cluster of the open project has the id " + std::to_string(clusterId));
    return cluster;
}

// Serves both hvcall_get_project_id and hvcall_get_cluster_id. A null or unknown name gives 0
// without a misuse line, and 0 cannot be mistaken for a project because ids count from 1.
int ProjectIdOf(const char* caller, const char* name) {
    if (!NeedUniverse(caller) || !name)
        return 0;
    const Project* project = state.universe.FindProject(std::string(name));
    return project ? project->id : 0;
}

// Accepts classes of the open project only. An id that hvcall_get_class_id gave to a name from
// outside the project is a misuse here, although hvcall_get_class_name answers it.
const Class* NeedClass(const char* name, int classId) {
    const Project* project = NeedProject(name);
    if (!project)
        return nullptr;
    const Class* found = state.universe.FindClass(*project, classId);
    if (!found)
        LogMisuse(name, "no class of the open project has the id " + std::to_string(classId));
    return found;
}

const Feature* NeedFeature(const char* name, int classId, int featureId) {
    const Class* owner = NeedClass(name, classId);
    const Feature* found = owner ? state.universe.FindFeature(*owner, featureId) : nullptr;
    if (owner && !found)
        LogMisuse(name, "the class has no feature of the id " + std::to_string(featureId));
    return found;
}

// The entity is the argument's id as listed by hvcall_get_arguments, not its position in the
// routine.
const Argument* NeedArgument(const char* name, int classId, int featureId, int entity) {
    const Feature* feature = NeedFeature(name, classId, featureId);
    if (!feature)
        return nullptr;
    for (const Argument& argument : feature->arguments)
        if (argument.id == entity)
            return &argument;
    LogMisuse(name, "the routine has no argument entity " + std::to_string(entity));
    return nullptr;
}

// Dereferences the open project unchecked, so call it only after one of the Need helpers has
// returned something other than null.
int ClassIdIn(const std::string& name) {
    return state.universe.ClassId(*state.project, name);
}

// Array results: the return value is not used, the list is read through pass_array_*.
int KeepArray(std::vector<int> ids) {
    state.array = std::move(ids);
    return static_cast<int>(state.array.size());
}

// Keeps the order and any repetition of the names. A name from outside the project gets an id too,
// so the list is as long as names.
int KeepClassIds(const std::vector<std::string>& names) {
    std::vector<int> ids;
    for (const std::string& name : names)
        ids.push_back(ClassIdIn(name));
    return KeepArray(ids);
}

// A constant counts as an attribute as well; hvcall_is_constant tells the two apart.
bool IsAttribute(const Feature& feature) {
    return feature.kind == FeatureKind::Attribute || feature.kind == FeatureKind::Constant;
}

} // namespace

// Only stores the target for hvcall_assemble_project. It needs no open universe, and the setting
// outlives closing a project or the universe; with a null window assembling sends nothing.
HV30_EXPORT void hvcall_initialize_output(HWND window, int command) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, static_cast<const void*>(window), command);
    state.outputWindow = window;
    state.outputCommand = command;
}

// Meant to be called from the window's handler while hvcall_assemble_project waits in
// SendMessageA. Before the first line it returns an empty text, not null.
HV30_EXPORT const char* hvcall_get_output_string() {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    return Hand(buffer, state.outputLine);
}

HV30_EXPORT int hvcall_open_universe() {
    std::lock_guard<std::mutex> lock(stateMutex);
    // Held before the call is logged, so that this call already goes to the log belonging to the
    // universe being opened.
    HoldLogPath();
    Enter(__func__);
    // Opening an open universe succeeds without reading the description again; a changed file
    // takes effect only after a close.
    if (!state.universeOpen)
        state.universeOpen = ReadUniverse();
    // No universe was opened, so no close needs to follow and the path is let go here.
    if (!state.universeOpen)
        ReleaseLogPath();
    return state.universeOpen ? 1 : 0;
}

HV30_EXPORT void hvcall_close_universe() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    // The check only logs the misuse. The rest runs regardless, so closing twice does no more than
    // add that line.
    if (NeedUniverse(__func__))
        state.universeOpen = false;
    state.project = nullptr;
    // Last, so that the close and its possible misuse line still go to the log of this universe.
    ReleaseLogPath();
}

HV30_EXPORT int hvcall_get_universe_projects() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    std::vector<int> ids;
    if (NeedUniverse(__func__))
        for (const Project& project : state.universe.Projects())
            ids.push_back(project.id);
    return KeepArray(ids);
}

HV30_EXPORT int hvcall_get_project_id(const char* name) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, name);
    return ProjectIdOf(__func__, name);
}

// An unknown id gives null without a misuse line, unlike the cluster and class queries.
HV30_EXPORT const char* hvcall_get_project_name(int id) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Project* project = NeedUniverse(__func__) ? state.universe.FindProject(id) : nullptr;
    return project ? Hand(buffer, project->name) : nullptr;
}

HV30_EXPORT int hvcall_open_project(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Project* project = NeedUniverse(__func__) ? state.universe.FindProject(id) : nullptr;
    // A refusal leaves a project opened earlier as it was, while success replaces it without a
    // close in between.
    if (!project || !project->opens)
        return 0;
    state.project = project;
    return 1;
}

HV30_EXPORT void hvcall_close_project() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    if (NeedProject(__func__))
        state.project = nullptr;
}

HV30_EXPORT int hvcall_get_project_clusters() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    std::vector<int> ids;
    if (const Project* project = NeedProject(__func__))
        for (const Cluster& cluster : project->clusters)
            ids.push_back(cluster.id);
    return KeepArray(ids);
}

HV30_EXPORT const char* hvcall_get_project_executable_path() {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    const Project* project = NeedProject(__func__);
    return project ? Hand(buffer, project->executable) : nullptr;
}

// A project's own directory is given by its id, like a cluster's.
HV30_EXPORT int hvcall_get_cluster_id(const char* projectName) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, projectName);
    return ProjectIdOf(__func__, projectName);
}

HV30_EXPORT const char* hvcall_get_cluster_name(int id) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Cluster* cluster = NeedCluster(__func__, id);
    return cluster ? Hand(buffer, cluster->name) : nullptr;
}

// Works without an open project, as the builder asks for directories before opening one. Ids come
// from one counter for projects and clusters alike, so a single id is enough to search all
// projects.
HV30_EXPORT const char* hvcall_get_cluster_path(int id) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    if (!NeedUniverse(__func__))
        return nullptr;
    for (const Project& project : state.universe.Projects()) {
        if (project.id == id)
            return Hand(buffer, project.folder);
        if (const Cluster* cluster = state.universe.FindCluster(project, id))
            return Hand(buffer, cluster->path);
    }
    LogMisuse(__func__, "no project or cluster has the id " + std::to_string(id));
    return nullptr;
}

// The flag is logged but does not change the answer.
HV30_EXPORT int hvcall_get_cluster_classes(int id, int flag) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, flag);
    std::vector<int> ids;
    if (const Cluster* cluster = NeedCluster(__func__, id))
        for (const Class& c : cluster->classes)
            ids.push_back(c.id);
    return KeepArray(ids);
}

// Also answers ids of classes from outside the project, which feature types, ancestors and clients
// can yield.
HV30_EXPORT const char* hvcall_get_class_name(int id) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Project* project = NeedProject(__func__);
    const std::string* name = project ? state.universe.ClassName(*project, id) : nullptr;
    if (project && !name)
        LogMisuse(__func__, "no class has the id " + std::to_string(id));
    return name ? Hand(buffer, *name) : nullptr;
}

// A name that no cluster holds still gets an id, so a result other than 0 does not prove that the
// project has the class. The flag is only logged.
HV30_EXPORT int hvcall_get_class_id(const char* name, int flag) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, name, flag);
    return NeedProject(__func__) && name ? ClassIdIn(name) : 0;
}

HV30_EXPORT const char* hvcall_get_fg_name(int id, int element) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, element);
    const Class* c = NeedClass(__func__, id);
    if (!c)
        return nullptr;
    // Elements count from 1: with the generics G and H, element 2 reads generics[1], which is H,
    // and 0 or 3 is a misuse.
    if (element < 1 || element > static_cast<int>(c->generics.size())) {
        LogMisuse(__func__, "no formal generic parameter " + std::to_string(element));
        return nullptr;
    }
    return Hand(buffer, c->generics[element - 1]);
}

HV30_EXPORT int hvcall_get_template(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Class* c = NeedClass(__func__, id);
    return c && !c->generics.empty() ? 1 : 0;
}

// The list holds positions, not ids: two parameters give 1 and 2, ready to be passed to
// hvcall_get_fg_name.
HV30_EXPORT int hvcall_get_formal_generic_list(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    std::vector<int> elements;
    if (const Class* c = NeedClass(__func__, id))
        for (size_t i = 1; i <= c->generics.size(); ++i)
            elements.push_back(static_cast<int>(i));
    return KeepArray(elements);
}

// An unknown class answers 0 as well; only the misuse line in the log tells it from a class that
// is not deferred.
HV30_EXPORT int hvcall_is_deferred(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Class* c = NeedClass(__func__, id);
    return c && c->deferred ? 1 : 0;
}

HV30_EXPORT int hvcall_is_expanded(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Class* c = NeedClass(__func__, id);
    return c && c->expanded ? 1 : 0;
}

HV30_EXPORT int hvcall_ancestors(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    const Class* c = NeedClass(__func__, id);
    // The empty list must be stored for a wrong id too, or pass_array_* would still serve the
    // previous result.
    return c ? KeepClassIds(c->ancestors) : KeepArray({});
}

// Lists the features written in the class itself; inherited ones have to be collected through
// hvcall_ancestors.
HV30_EXPORT int hvcall_own_features(int id) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id);
    std::vector<int> ids;
    if (const Class* c = NeedClass(__func__, id))
        for (const Feature& feature : c->features)
            ids.push_back(feature.id);
    return KeepArray(ids);
}

HV30_EXPORT int hvcall_is_attribute(int id, int featureId) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature && IsAttribute(*feature) ? 1 : 0;
}

HV30_EXPORT int hvcall_is_constant(int id, int featureId) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature && feature->kind == FeatureKind::Constant ? 1 : 0;
}

HV30_EXPORT const char* hvcall_get_feature_name(int id, int featureId) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature ? Hand(buffer, feature->name) : nullptr;
}

HV30_EXPORT int hvcall_get_feature_type(int id, int featureId) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature ? ClassIdIn(feature->type) : 0;
}

HV30_EXPORT const char* hvcall_get_constant_value(int id, int featureId) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature ? Hand(buffer, feature->value) : nullptr;
}

HV30_EXPORT int hvcall_get_feature_clients(int id, int featureId) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    const Feature* feature = NeedFeature(__func__, id, featureId);
    return feature ? KeepClassIds(feature->clients) : KeepArray({});
}

HV30_EXPORT int hvcall_get_arguments(int id, int featureId) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId);
    std::vector<int> entities;
    if (const Feature* feature = NeedFeature(__func__, id, featureId))
        for (const Argument& argument : feature->arguments)
            entities.push_back(argument.id);
    return KeepArray(entities);
}

HV30_EXPORT int hvcall_get_entity_type(int id, int featureId, int entity) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId, entity);
    const Argument* argument = NeedArgument(__func__, id, featureId, entity);
    return argument ? ClassIdIn(argument->type) : 0;
}

HV30_EXPORT const char* hvcall_get_entity_name(int id, int featureId, int entity) {
    static std::string buffer;
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, id, featureId, entity);
    const Argument* argument = NeedArgument(__func__, id, featureId, entity);
    return argument ? Hand(buffer, argument->name) : nullptr;
}

// Changes nothing; it only logs the call and a missing project.
HV30_EXPORT void hvcall_clear_messages() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    NeedProject(__func__);
}

// Each output line is sent, not posted: the window fetches it with hvcall_get_output_string
// before the next line replaces it. The state is not locked while a line is being handled.
HV30_EXPORT int hvcall_assemble_project() {
    std::vector<std::string> lines;
    HWND window;
    int command;
    bool builds;
    {
        // Everything needed later is copied under the lock, because another thread may close the
        // project or change the window while the lines are being sent.
        std::lock_guard<std::mutex> lock(stateMutex);
        Enter(__func__);
        const Project* project = NeedProject(__func__);
        if (!project)
            return 0;
        lines = project->output;
        window = state.outputWindow;
        command = state.outputCommand;
        builds = project->builds;
    }
    for (const std::string& line : lines) {
        {
            // The lock ends with this block, before the send. The handler calls
            // hvcall_get_output_string, which takes the same lock and would wait forever if it
            // were still held.
            std::lock_guard<std::mutex> lock(stateMutex);
            state.outputLine = line;
        }
        // The command arrives in the low word of wParam with 0 in the high word, as from a menu.
        // SendMessageA returns only when the handler is done, which keeps outputLine unchanged
        // until it has been fetched.
        if (window)
            SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    return builds ? 1 : 0;
}

HV30_EXPORT int pass_array_count_to_external() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    return static_cast<int>(state.array.size());
}

// Positions count from 1, so position 1 reads array[0]. Out of range gives 0 and a misuse line.
// Callers look the entry point up by this exact spelling, so it must not change.
HV30_EXPORT int pass_array_element_to_extrenal(int position) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, position);
    if (position >= 1 && position <= static_cast<int>(state.array.size()))
        return state.array[position - 1];
    LogMisuse(__func__, "no element " + std::to_string(position) + " in the last array result");
    return 0;
}

HV30_EXPORT int pass_string_array_count_to_external() {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__);
    return static_cast<int>(state.strings.size());
}

HV30_EXPORT const char* pass_string_array_element_to_extrenal(int position) {
    std::lock_guard<std::mutex> lock(stateMutex);
    Enter(__func__, position);
    if (position >= 1 && position <= static_cast<int>(state.strings.size()))
        return state.strings[position - 1].c_str();
    LogMisuse(__func__, "no element " + std::to_string(position) + " in the last string list");
    return nullptr;
}
