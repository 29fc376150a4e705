// Which folders a walk of a tree has reached, by the folders' identities: a link or junction can
// lead back into the tree or above its root, and a walk that went on through it would take the
// same folders again and again.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>

class WALKED_FOLDERS {
public:
    enum VERDICT {
        first_time,     // a folder not reached before: walk it
        reached_before, // the walk has reached it (the root among them)
        above_root,     // a folder that holds the root, near or far
        unknown         // it cannot be opened, so nothing tells where it leads
    };

    // Starts a walk of the tree whose root is the folder root; the root counts as reached.
    void make(const std::string& root);
    // The verdict on folder, which counts as reached from now on when it is reached the first time.
    VERDICT enter(const std::string& folder);

private:
    // The volume's serial number and the folder's index on it: the same for every path to it.
    using IDENTITY = std::pair<unsigned long, unsigned long long>;
    static std::optional<IDENTITY> identity_of(const std::wstring& path);

    std::set<IDENTITY> reached;
    std::set<IDENTITY> above;
};
