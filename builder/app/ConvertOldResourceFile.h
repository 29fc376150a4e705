// The converter of resource files older than version 30, which kept a property's binding to a
// class feature in the property's own expression; version 30 keeps it in the binding map.
#pragma once

#include <string>

class stobject;

// Rewrites the file in place, in its own form (binary or text), after copying it to its backup.
// Messages go to the standard output. The store has no current file afterwards; the caller opens
// the file again and checks its version.
void ConvertOldResourceFile(const char* path);

// The backup's path: the file name's extension (if any) replaced by ".bak".
std::string BackupPathOf(const std::string& path);

void ConvertForm(stobject* form);
void ConvertWidget(stobject* widget);
// The binding map under the node 45, made or completed with the binding ids (0-terminated).
stobject* EnsureBindingMap(stobject* window, const int* ids);
// Moves the binding in source's expression into the map's entry for bindingId.
void MoveBinding(stobject* source, stobject* map, int bindingId, int valueTag);
