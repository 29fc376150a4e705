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
    unsigned long root_volume() const { return volume_of_root; }
    // A folder that is no link lies on the volume of the folder that holds it: a folder of another
    // volume inside a tree is a mount point, which the system shows as a link.
    VERDICT enter_folder(const std::string& folder, unsigned long volume);
    // A link or junction may lead to any volume: volume gets the one it leads to.
    VERDICT enter_link(const std::string& link, unsigned long& volume);

private:
    // The volume's serial number and the folder's index on it: the same for every path to it.
    using IDENTITY = std::pair<unsigned long, unsigned long long>;
    // The identity of the folder at path, on volume when it is given, else on the one it lies on.
    static std::optional<IDENTITY> identity_of(const std::wstring& path, std::optional<unsigned long> volume);
    VERDICT enter(const std::optional<IDENTITY>& identity);

    std::set<IDENTITY> reached;
    std::set<IDENTITY> above;
    unsigned long volume_of_root = 0;
};
