// The item trees of placed widgets as they travel through the clipboard and through Duplicate: a
// block of the private format holds the resource file's path, the number of widgets and each
// widget's item tree. Copies never carry anchors, so every anchor name stays unique in its file,
// and a copy read into a file keeps only the references whose anchor that file has.
#pragma once

#include <windows.h>

#include <vector>

class CAbstrFile;
class stobject;
class zvbase;

namespace widgetclipboard {

// The private format, registered with the system once per process.
UINT Format();

// Clones each item, strips the clone's anchors and writes it; the stream's exceptions pass.
void WriteItems(CAbstrFile& stream, const std::vector<stobject*>& items);

// Reads count item trees into the file (the store's current file while they are read). Every
// reference whose anchor the file lacks is deleted, and so is any anchor a tree brings along.
// False, with nothing read left behind, when the stream does not hold count whole trees.
bool ReadItems(CAbstrFile& stream, int count, zvbase* file, std::vector<stobject*>& items);

// Copies of the items for the same file through a stream of its own, as Duplicate makes them;
// false, with no copy left behind, when memory runs out.
bool CopyItems(const std::vector<stobject*>& items, zvbase* file, std::vector<stobject*>& copies);

// A new block of moveable shareable memory holding the path, the count and the stripped trees;
// the caller owns it. Null when memory runs out.
HGLOBAL WriteBlock(const char* path, const std::vector<stobject*>& items);

// The trees of a block from outside: every read is bounded by the block's real size and every
// count and length is checked first. False, with nothing read left behind, for a malformed block.
bool ReadBlock(HGLOBAL block, zvbase* file, std::vector<stobject*>& items);

// Frees items that belong to no container.
void FreeItems(std::vector<stobject*>& items);

} // namespace widgetclipboard
