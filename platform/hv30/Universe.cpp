// Reading the universe description and answering lookups by id and name.
#include "Universe.h"

#include <sstream>

namespace hv30 {
namespace {

// Runs of blanks count as one separator, and a line of blanks alone gives an empty list, which
// Read skips.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The text after the first n words, without the blanks around it.
std::string RestAfter(const std::string& line, size_t n) {
    // Each round skips blanks and then one word, leaving the position at that word's end. For
    // "class ARRAY [INTEGER]" and n = 1 the result is "ARRAY [INTEGER]", inner blanks kept. A line
    // that ends with its nth word gives an empty text.
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string::npos)
            return "";
    }
    const size_t first = line.find_first_not_of(" \t", at);
    if (first == std::string::npos)
        return "";
    const size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Class names are compared without blanks: "ARRAY [INTEGER]" is "ARRAY[INTEGER]".
std::string WithoutBlanks(const std::string& name) {
    std::string squeezed;
    for (char c : name)
        if (c != ' ' && c != '\t')
            squeezed += c;
    return squeezed;
}

// Returns a pointer into the vector, good only while the vector is unchanged, or null for an
// unknown id.
template <class Item> const Item* WithId(const std::vector<Item>& items, int id) {
    for (const Item& item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Returns false so that a caller can set the text and leave in one statement.
bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

} // namespace

// Replaces whatever was read before and restarts the ids at 1, so the same text gives the same ids
// and pointers from earlier lookups must not be kept. Reading stops at the first bad line; the
// statements before it stay in place.
bool Universe::Read(const std::string& text, std::string& error) {
    projects_.clear();
    foreign_.clear();
    nextId_ = 1;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments are counted too, so the number in an error matches the line of
        // the text.
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        std::string problem;
        if (!Statement(words[0], words, line, problem))
            return Fail(error, "line " + std::to_string(number) + ": " + problem);
    }
    return true;
}

// The description has no closing words: a statement belongs to the latest project, cluster, class
// or feature. Each level takes its own keywords and hands the rest down to the next, so a keyword
// known at an upper level never reaches a lower one.
bool Universe::Statement(const std::string& keyword, const std::vector<std::string>& words,
                         const std::string& line, std::string& error) {
    if (keyword == "project") {
        if (words.size() != 2)
            return Fail(error, "project takes one name");
        // One counter numbers projects, clusters, classes, features, arguments and foreign class
        // names, so an id is not shared between kinds.
        projects_.push_back(Project{nextId_++, words[1]});
        return true;
    }
    if (projects_.empty())
        return Fail(error, "\"" + keyword + "\" outside a project");
    return ProjectStatement(keyword, words, line, error);
}

bool Universe::ProjectStatement(const std::string& keyword, const std::vector<std::string>& words,
                                const std::string& line, std::string& error) {
    // These keywords are still taken after clusters have begun. A "build" with a word other than
    // ok or failed matches no branch and is refused further down. Progress lines share the list
    // with output lines and are told apart by a leading carriage return.
    Project& project = projects_.back();
    if (keyword == "folder")
        project.folder = RestAfter(line, 1);
    else if (keyword == "executable")
        project.executable = RestAfter(line, 1);
    else if (keyword == "build" && words.size() == 2 && (words[1] == "ok" || words[1] == "failed"))
        project.builds = words[1] == "ok";
    else if (keyword == "closed")
        project.opens = false;
    else if (keyword == "output")
        project.output.push_back(RestAfter(line, 1));
    else if (keyword == "progress")
        project.output.push_back("\r" + RestAfter(line, 1));
    else if (keyword == "cluster" && words.size() >= 2)
        project.clusters.push_back(Cluster{nextId_++, words[1], RestAfter(line, 2)});
    else if (project.clusters.empty())
        return Fail(error, "\"" + keyword + "\" is no statement of a project");
    else
        return ClassStatement(keyword, words, line, error);
    return true;
}

bool Universe::ClassStatement(const std::string& keyword, const std::vector<std::string>& words,
                              const std::string& line, std::string& error) {
    Cluster& cluster = projects_.back().clusters.back();
    if (keyword == "class") {
        // The name is the whole rest of the line, since a generic class may be written with
        // blanks.
        cluster.classes.push_back(Class{nextId_++, RestAfter(line, 1)});
        return true;
    }
    if (cluster.classes.empty())
        return Fail(error, "\"" + keyword + "\" is no statement of a cluster");
    // A repeated "inherit" adds ancestors, while a repeated "generic" replaces the earlier list. A
    // constant's last part is the rest of the line and may hold blanks.
    Class& owner = cluster.classes.back();
    if (keyword == "expanded")
        owner.expanded = true;
    else if (keyword == "deferred")
        owner.deferred = true;
    else if (keyword == "generic")
        owner.generics.assign(words.begin() + 1, words.end());
    else if (keyword == "inherit")
        owner.ancestors.insert(owner.ancestors.end(), words.begin() + 1, words.end());
    else if (keyword == "constant" && words.size() >= 3)
        owner.features.push_back(
            Feature{nextId_++, FeatureKind::Constant, words[1], words[2], RestAfter(line, 3)});
    else
        return FeatureStatement(keyword, words, error);
    return true;
}

bool Universe::FeatureStatement(const std::string& keyword, const std::vector<std::string>& words,
                                std::string& error) {
    Class& owner = projects_.back().clusters.back().classes.back();
    struct Declaration {
        const char* keyword;
        FeatureKind kind;
        // Counts the keyword as well, so the error text takes one off: "attribute" needs three
        // words in all and reports that it takes 2.
        size_t words;
    } const declarations[] = {{"attribute", FeatureKind::Attribute, 3},
                              {"function", FeatureKind::Function, 3},
                              {"procedure", FeatureKind::Procedure, 2}};
    for (const Declaration& d : declarations) {
        if (keyword != d.keyword)
            continue;
        if (words.size() != d.words)
            return Fail(error, keyword + " takes " + std::to_string(d.words - 1) + " words");
        owner.features.push_back(Feature{nextId_++, d.kind, words[1], d.words == 3 ? words[2] : ""});
        return true;
    }
    if (owner.features.empty())
        return Fail(error, "\"" + keyword + "\" is no statement of a class");
    // Clients and arguments go to the feature declared last. An argument after an attribute or a
    // constant is refused by the check on the kind.
    Feature& feature = owner.features.back();
    if (keyword == "clients") {
        feature.clients.insert(feature.clients.end(), words.begin() + 1, words.end());
        return true;
    }
    if (keyword == "argument" && words.size() == 3 &&
        (feature.kind == FeatureKind::Function || feature.kind == FeatureKind::Procedure)) {
        feature.arguments.push_back(Argument{nextId_++, words[1], words[2]});
        return true;
    }
    return Fail(error, "\"" + keyword + "\" is not understood here");
}

const Project* Universe::FindProject(int id) const {
    return WithId(projects_, id);
}

const Project* Universe::FindProject(const std::string& name) const {
    for (const Project& project : projects_)
        if (project.name == name)
            return &project;
    return nullptr;
}

const Cluster* Universe::FindCluster(const Project& project, int id) const {
    return WithId(project.clusters, id);
}

const Class* Universe::FindClass(const Project& project, int id) const {
    for (const Cluster& cluster : project.clusters)
        if (const Class* found = WithId(cluster.classes, id))
            return found;
    return nullptr;
}

const Feature* Universe::FindFeature(const Class& owner, int id) const {
    return WithId(owner.features, id);
}

// Not const, because a name the project lacks is given an id on first asking. If "ARRAY [INTEGER]"
// is unknown and gets 12, "ARRAY[INTEGER]" gives 12 again. The project's own classes are tried
// first, and a blank name gives 0, which is no item's id.
int Universe::ClassId(const Project& project, const std::string& name) {
    const std::string wanted = WithoutBlanks(name);
    if (wanted.empty())
        return 0;
    for (const Cluster& cluster : project.clusters)
        for (const Class& c : cluster.classes)
            if (WithoutBlanks(c.name) == wanted)
                return c.id;
    auto known = foreign_.find(wanted);
    if (known != foreign_.end())
        return known->second;
    return foreign_[wanted] = nextId_++;
}

// A class of the project is named as it was written, a foreign one by its key without blanks.
// Foreign names are kept for the whole universe, so their ids are answered with whichever project
// is passed. An unknown id gives null.
const std::string* Universe::ClassName(const Project& project, int id) const {
    if (const Class* c = FindClass(project, id))
        return &c->name;
    for (const auto& entry : foreign_)
        if (entry.second == id)
            return &entry.first;
    return nullptr;
}

} // namespace hv30
