// A Java project's path is stored relative to the resource file's folder, so a project moved with
// its resource file still finds its sources. Paths are compared by whole components, ignoring case.
#pragma once

#include <string>

// The form to store for project path P in the resource file at absolute path F: ".\" or "..\"
// steps down from F's folder, or P itself when no relative form exists (another drive, or P is
// not absolute).
std::string relative_project_path(const std::string& resource_file, const std::string& project);

// The project path that stored path S stands for, read from the resource file at absolute path F.
// Eiffel projects and absolute paths are kept as they are.
std::string resolve_project_path(const std::string& resource_file, const std::string& stored,
                                 int project_type);
