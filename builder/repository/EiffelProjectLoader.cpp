// The one pass over the compiler library that fills an Eiffel repository.
#include "EiffelProjectLoader.h"

#include "CompilerLibrary.h"
#include "EiffelAttributeEntry.h"
#include "EiffelClassEntry.h"
#include "EiffelClusterEntry.h"
#include "EiffelProject.h"
#include "Exceptions.h"
#include "HvcallArrays.h"

#include <memory>
#include <vector>

namespace {

// Closes what the load opened, also when it ends by an exception.
class LibrarySession {
public:
    // The project is closed before the universe that it was opened in. Each flag is set from the
    // result of its opening call, so a failed opening is not followed by a close.
    ~LibrarySession() {
        if (projectOpen)
            hvcall_close_project();
        if (universeOpen)
            hvcall_close_universe();
    }
    bool universeOpen = false;
    bool projectOpen = false;
};

// A feature with an empty client list counts as public. The call fills a new list in the library,
// which the array object then reads.
int PublicBit(int classId, int featureId) {
    hvcall_get_feature_clients(classId, featureId);
    return HVCALL_IntArray().count() == 0 ? ModifierPublic : 0;
}

// A feature, class or cluster refused as a duplicate stays the loader's to delete.
template <class Entry, class Owner, class Add>
void AddOrDelete(std::unique_ptr<Entry> entry, Owner& owner, Add add) {
    // The pointer is given up after the owner has accepted it. If it is refused, or the call
    // throws, the unique_ptr still deletes the entry.
    if ((owner.*add)(entry.get()))
        entry.release();
}

} // namespace

// Opens universe and project, then builds clusters, their classes and their features from the top
// down. The session closes what was opened on every way out, while entries already added stay in
// the project for the caller to clear.
void EiffelProjectLoader::Load(const char* name) {
    LibrarySession session;
    project_.projectName_ = name;
    session.universeOpen = hvcall_open_universe() != 0;
    project_.projectId_ = session.universeOpen ? hvcall_get_project_id(name) : 0;
    // The id is also 0 when the universe did not open, which includes a library that is not
    // loaded, since its wrappers then answer 0. All these cases end as "not found".
    if (project_.projectId_ <= 0)
        throw new EiffelProjectNotFoundException(name);
    session.projectOpen = hvcall_open_project(project_.projectId_);
    if (!session.projectOpen)
        throw new EiffelProjectNotFoundException(name);
    hvcall_get_project_clusters();
    // Created directly after the call that fills the list. The loop relies on it keeping its items
    // while LoadCluster makes list calls of its own; the same pattern recurs for classes and
    // features.
    const HVCALL_IntArray clusters;
    for (int i = 0; i < clusters.count(); ++i)
        AddOrDelete(std::unique_ptr<PackageEntry>(LoadCluster(clusters.item(i))), project_,
                    &PackageEntry::AddPackage);
}

EiffelClusterEntry* EiffelProjectLoader::LoadCluster(int clusterId) {
    // Held by a unique_ptr until complete, so an exception while reading a class deletes the
    // unfinished cluster.
    auto cluster =
        std::make_unique<EiffelClusterEntry>(&project_, hvcall_get_cluster_name(clusterId), clusterId);
    hvcall_get_cluster_classes(clusterId, 1);
    const HVCALL_IntArray classes;
    for (int i = 0; i < classes.count(); ++i)
        AddOrDelete(std::unique_ptr<ClassEntry>(LoadClass(cluster.get(), classes.item(i))), *cluster,
                    &PackageEntry::AddClass);
    return cluster.release();
}

EiffelClassEntry* EiffelProjectLoader::LoadClass(EiffelClusterEntry* cluster, int classId) {
    auto entry = std::make_unique<EiffelClassEntry>(cluster, hvcall_get_class_name(classId), classId);
    entry->expanded_ = hvcall_is_expanded(classId) ? 1 : 0;
    hvcall_ancestors(classId);
    const HVCALL_IntArray ancestors;
    // Ids are stored instead of classes because an ancestor may belong to a cluster that is read
    // later. The list exists even without ancestors, and GetAncestors turns it into classes on its
    // first call.
    entry->ancestorIds_ = std::make_unique<MyList<int>>();
    for (int i = 0; i < ancestors.count(); ++i)
        entry->ancestorIds_->Add(ancestors.item(i));
    hvcall_own_features(classId);
    const HVCALL_IntArray features;
    for (int i = 0; i < features.count(); ++i) {
        const int featureId = features.item(i);
        // Attributes and constants become fields, everything else a routine. The raw pointer goes
        // to AddOrDelete at once, which deletes it if the class already has an equal feature.
        AttributeEntry* feature = hvcall_is_attribute(classId, featureId) ? LoadAttribute(classId, featureId)
                                                                          : LoadRoutine(classId, featureId);
        AddOrDelete(std::unique_ptr<AttributeEntry>(feature), *entry, &ClassEntry::AddFeature);
    }
    if (hvcall_is_deferred(classId))
        entry->modifiers_ |= ModifierAbstract;
    entry->modifiers_ |= ModifierPublic;
    // ConformsTo compares this value to recognise derivations of one generic class, so the
    // parameters are read just for classes where it is not 0.
    entry->generic_ = hvcall_get_template(classId);
    if (entry->generic_)
        LoadFormalGenerics(*entry);
    return entry.release();
}

// Turns each parameter's name into a class id. One id is added per parameter, whatever the lookup
// answers, because FormalGenericsConform pairs the two lists by position.
void EiffelProjectLoader::LoadFormalGenerics(EiffelClassEntry& entry) {
    hvcall_get_formal_generic_list(entry.classId_);
    const HVCALL_IntArray generics;
    for (int j = 0; j < generics.count(); ++j) {
        const char* standIn = hvcall_get_fg_name(entry.classId_, generics.item(j));
        entry.formalGenerics_.Add(hvcall_get_class_id(standIn ? standIn : "", 0));
    }
}

AttributeEntry* EiffelProjectLoader::LoadAttribute(int classId, int featureId) {
    // The names are put into MyString objects before further library calls are made, so the code
    // does not lean on the returned pointers staying valid.
    const MyString name(hvcall_get_feature_name(classId, featureId));
    const int typeId = hvcall_get_feature_type(classId, featureId);
    const MyString typeName(hvcall_get_class_name(typeId));
    int modifiers = PublicBit(classId, featureId);
    if (hvcall_is_constant(classId, featureId))
        modifiers |= ModifierConstant;
    // Asked for every attribute, constant or not; the field entry turns a null value into an empty
    // text.
    const char* value = hvcall_get_constant_value(classId, featureId);
    return new EiffelFieldEntry(name.c_str(), typeName.c_str(), modifiers, typeId, value);
}

AttributeEntry* EiffelProjectLoader::LoadRoutine(int classId, int featureId) {
    const MyString name(hvcall_get_feature_name(classId, featureId));
    const int resultId = hvcall_get_feature_type(classId, featureId);
    // A result id of 0 means a procedure, so no class name is requested and the type text stays
    // empty.
    const MyString typeName(resultId ? hvcall_get_class_name(resultId) : "");
    hvcall_get_arguments(classId, featureId);
    const HVCALL_IntArray entities;
    struct Argument {
        MyString name;
        int typeId;
    };
    // Arguments are gathered in the order of the list, which becomes their order in the routine's
    // text. They are complete before PublicBit makes its own list call.
    std::vector<Argument> arguments;
    for (int i = 0; i < entities.count(); ++i) {
        const int entity = entities.item(i);
        MyString argumentName(hvcall_get_entity_name(classId, featureId, entity));
        arguments.push_back({argumentName, hvcall_get_entity_type(classId, featureId, entity)});
    }
    // Owned here while the arguments are added, so a failure among them does not leak the routine;
    // the caller takes over the finished object.
    auto routine = std::make_unique<EiffelMethodEntry>(name.c_str(), typeName.c_str(),
                                                       PublicBit(classId, featureId), resultId);
    for (const Argument& argument : arguments)
        routine->AddArgument(argument.name.c_str(), argument.typeId);
    return routine.release();
}
