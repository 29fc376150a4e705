// Reads one Eiffel project through the compiler library into an EiffelProject, in the order the
// library expects: universe, project, clusters, classes, features, then closing both again.
#pragma once

class AttributeEntry;
class EiffelClassEntry;
class EiffelClusterEntry;
class EiffelProject;

class EiffelProjectLoader {
public:
    explicit EiffelProjectLoader(EiffelProject& project) : project_(project) {}
    // Throws an EiffelProjectNotFoundException by pointer when the compiler does not know the
    // project or cannot open it.
    void Load(const char* name);

private:
    EiffelClusterEntry* LoadCluster(int clusterId);
    EiffelClassEntry* LoadClass(EiffelClusterEntry* cluster, int classId);
    void LoadFormalGenerics(EiffelClassEntry& entry);
    AttributeEntry* LoadAttribute(int classId, int featureId);
    AttributeEntry* LoadRoutine(int classId, int featureId);

    EiffelProject& project_;
};
