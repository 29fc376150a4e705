// The tests by which the resource library finds a resource file: in the program's own module, on
// disk, and whether a name carries a path.
#pragma once

// True when the program's module has a resource with id 1 whose resource type is the name.
bool zvrt_module_has_file(const char* name);
bool zvrt_file_exists(const char* name);
// True for a drive ("c:x.zvf") or a backslash after the first character ("sub\x.zvf").
bool zvrt_has_path(const char* name);
