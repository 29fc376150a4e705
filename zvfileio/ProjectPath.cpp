// Relative project paths, component by component.
#include "ProjectPath.h"

#include "zvbase.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct PathParts {
    std::string root; // "C:", "\\server\share", "\" or empty for a relative path
    std::vector<std::string> names;
};

std::string WithBackslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool IsAbsolute(const std::string& path) {
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        path[2] == '\\')
        return true;
    return !path.empty() && path[0] == '\\';
}

std::size_t RootLength(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':')
        return 2;
    if (path.compare(0, 2, "\\\\") == 0) {
        std::size_t server_end = path.find('\\', 2);
        if (server_end == std::string::npos)
            return path.size();
        std::size_t share_end = path.find('\\', server_end + 1);
        return share_end == std::string::npos ? path.size() : share_end;
    }
    return path.compare(0, 1, "\\") == 0 ? 1 : 0;
}

PathParts Split(const std::string& path) {
    PathParts parts;
    std::size_t start = RootLength(path);
    parts.root = path.substr(0, start);
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            parts.names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

PathParts FolderOf(const std::string& file) {
    PathParts folder = Split(WithBackslashes(file));
    if (!folder.names.empty())
        folder.names.pop_back();
    return folder;
}

// A drive's root keeps its backslash: "C:" alone names the drive's current folder, which would
// not read back as the same project.
std::string Join(const PathParts& parts) {
    std::string path = parts.root;
    if (parts.names.empty() && path.size() == 2 && path[1] == ':')
        return path + '\\';
    for (const std::string& name : parts.names) {
        if (!path.empty() && path.back() != '\\')
            path += '\\';
        path += name;
    }
    return path;
}

// Steps from the folder to the target, whether or not they lead back to it.
std::string RelativeSteps(const PathParts& folder, const PathParts& target) {
    std::size_t common = 0;
    while (common < folder.names.size() && common < target.names.size() &&
           SameIgnoringCase(folder.names[common], target.names[common]))
        ++common;
    std::string relative;
    for (std::size_t up = common; up < folder.names.size(); ++up)
        relative += "..\\";
    if (relative.empty())
        relative = ".\\";
    for (std::size_t i = common; i < target.names.size(); ++i)
        relative += target.names[i] + (i + 1 < target.names.size() ? "\\" : "");
    return relative;
}

bool SamePath(const PathParts& a, const PathParts& b) {
    return SameIgnoringCase(a.root, b.root) && a.names.size() == b.names.size() &&
           std::equal(a.names.begin(), a.names.end(), b.names.begin(), SameIgnoringCase);
}

} // namespace

// A "." or ".." inside the project path or the resource file's folder would be read as a step,
// not as a name, so such a path keeps its absolute form: the stored path must read back as the
// very project it was written for.
std::string relative_project_path(const std::string& resource_file, const std::string& project) {
    std::string target = WithBackslashes(project);
    PathParts folder = FolderOf(resource_file);
    PathParts parts = Split(target);
    if (!IsAbsolute(target) || !SameIgnoringCase(folder.root, parts.root))
        return target;
    std::string relative = RelativeSteps(folder, parts);
    PathParts read_back = Split(resolve_project_path(resource_file, relative, zvbase::java_project));
    return SamePath(read_back, parts) ? relative : target;
}

std::string resolve_project_path(const std::string& resource_file, const std::string& stored,
                                 int project_type) {
    std::string path = WithBackslashes(stored);
    if (project_type == zvbase::eiffel_project)
        return stored;
    // A path with a drive or a server of its own does not hang below the resource file's folder.
    if (RootLength(path) > 0)
        return path;
    PathParts result = FolderOf(resource_file);
    for (const std::string& name : Split(path).names) {
        if (name == "..") {
            if (!result.names.empty())
                result.names.pop_back();
        } else if (name != ".") {
            result.names.push_back(name);
        }
    }
    std::string resolved = Join(result);
    if (!path.empty() && path.back() == '\\' && (resolved.empty() || resolved.back() != '\\'))
        resolved += '\\';
    return resolved;
}
