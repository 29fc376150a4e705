// The temporary copies a save writes beside its target before it puts one in the target's place.
// Each is named after the target ("own.zvf.~zv1a2b3c4d.tmp", or "~zv1a2b3c4d.tmp" where that name
// would be too long for a path), so a later save into the folder knows the ones that killed or
// cut saves left there and removes them; one that a save in progress holds open stays.
#pragma once

#include <string>

class save_temporary {
public:
    // Removes the copies left beside target, then makes a new one, open for writing and shared
    // with nobody; a file that cannot be made raises the system error code.
    explicit save_temporary(const char* target);
    // Removes the copy unless it was put in place.
    ~save_temporary();
    save_temporary(const save_temporary&) = delete;
    save_temporary& operator=(const save_temporary&) = delete;

    void* handle() const { return file; }
    // Closes the copy and puts it in target's place; raises the system error code on failure.
    void replace_target();

    // Removes every copy left in target's folder that no save holds open, and those that the store's
    // earlier versions left there ("zvf1A2B.tmp" holding a file the store writes, or nothing).
    static void remove_left_copies(const char* target);

private:
    void close();

    std::string target;
    std::string path;
    void* file;
};
