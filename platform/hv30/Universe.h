// The universe of Eiffel projects that the stand-in compiler library answers for, read from a
// small text description. Every project, cluster, class, feature and argument gets an id from one
// counter in the order of the description, so the ids of one description are always the same.
//
// The description, one statement per line (blank lines and lines starting with '#' are skipped;
// words are separated by blanks; "rest" takes the rest of the line):
//   project NAME              a project of the universe
//     folder rest             its directory
//     executable rest         the command line of its built program
//     build ok|failed         the result of assembling it (ok when absent)
//     closed                  the project cannot be opened
//     output rest             one line of output that assembling it sends
//     progress rest           a line of output that replaces the one before (sent after a
//                             carriage return, as a compiler rewrites its progress line)
//     cluster NAME rest       a cluster of the project and its directory
//       class rest            a class of the cluster (a derivation: "ARRAY[INTEGER]")
//         expanded | deferred
//         generic NAME...     the names that stand for its formal generic parameters
//         inherit NAME...     its direct ancestors
//         attribute NAME TYPE
//         constant NAME TYPE rest (the value)
//         function NAME TYPE
//         procedure NAME
//           argument NAME TYPE   an argument of the last routine
//           clients NAME...      the classes the last feature is exported to
// Names of classes that no cluster of the project holds still get an id, which names that class
// but no class of the project (types and ancestors from outside the project).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hv30 {

struct Argument {
    int id{};
    std::string name{};
    std::string type{};
};

enum class FeatureKind { Attribute, Constant, Function, Procedure };

struct Feature {
    int id{};
    FeatureKind kind{};
    std::string name{};
    std::string type{};
    std::string value{};
    std::vector<std::string> clients{};
    std::vector<Argument> arguments{};
};

struct Class {
    int id{};
    std::string name{};
    bool expanded = false;
    bool deferred = false;
    std::vector<std::string> generics{};
    std::vector<std::string> ancestors{};
    std::vector<Feature> features{};
};

struct Cluster {
    int id{};
    std::string name{};
    std::string path{};
    std::vector<Class> classes{};
};

struct Project {
    int id{};
    std::string name{};
    std::string folder{};
    std::string executable{};
    bool builds = true;
    bool opens = true;
    std::vector<std::string> output{};
    std::vector<Cluster> clusters{};
};

class Universe {
public:
    // Reads a description; false with a message naming the line when it is malformed.
    bool Read(const std::string& text, std::string& error);

    const std::vector<Project>& Projects() const { return projects_; }
    const Project* FindProject(int id) const;
    const Project* FindProject(const std::string& name) const;
    const Cluster* FindCluster(const Project& project, int id) const;
    const Class* FindClass(const Project& project, int id) const;
    const Feature* FindFeature(const Class& owner, int id) const;
    // The id of the class of that name: the project's own class, else an id of its own.
    int ClassId(const Project& project, const std::string& name);
    // The name of a class id: a class of the project or one named from outside it.
    const std::string* ClassName(const Project& project, int id) const;

private:
    bool Statement(const std::string& keyword, const std::vector<std::string>& words, const std::string& rest,
                   std::string& error);
    bool ProjectStatement(const std::string& keyword, const std::vector<std::string>& words,
                          const std::string& rest, std::string& error);
    bool ClassStatement(const std::string& keyword, const std::vector<std::string>& words,
                        const std::string& rest, std::string& error);
    bool FeatureStatement(const std::string& keyword, const std::vector<std::string>& words,
                          std::string& error);

    std::vector<Project> projects_;
    std::map<std::string, int> foreign_;
    int nextId_ = 1;
};

} // namespace hv30
