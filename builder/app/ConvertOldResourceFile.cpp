// Conversion of old resource files: every binding of the properties that version 30 binds through
// the binding map moves there, and string properties keep a blank literal in its place.
#include "ConvertOldResourceFile.h"

#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <cstdio>

namespace {

// The binding ids each kind of window must have in its map, ended by 0. MoveBinding moves nothing
// to an id without an entry, so an id used in RangeBindings has to be in both edit lists, as 202,
// 203 and 206 are.
const int FormBindings[] = {211, 233, 234, 207, 208, 209, 210, 213, 235, 236, 237,
                            238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 217,
                            214, 215, 192, 248, 216, 249, 250, 251, 252, 253, 0};
const int WidgetBindings[] = {211, 207, 208, 209, 210, 220, 221, 222, 213, 214, 215, 216, 217, 218, 219, 0};
const int EditIntBindings[] = {184, 186, 187, 188, 189, 192, 141, 199, 200, 202, 203, 204, 205, 206, 0};
const int EditRealBindings[] = {184, 186, 187, 188, 189, 192, 199, 200, 202, 203, 204, 205, 206, 121, 0};

// The range items of an edit field and the binding each one moves to.
struct RangeBinding {
    int item;
    int bindingId;
    bool numeric; // takes the edit's value tag; otherwise a string
};
const RangeBinding RangeBindings[] = {
    {zvid::RangeMin, 202, true}, {zvid::RangeMax, 203, true}, {zvid::RescueMessage, 206, false}};

stobject* WindowNode(stobject* item) {
    return PropertyServer::GetProp2(item, zvid::Properties, zvid::Window);
}

void MoveCaption(stobject* window, stobject* map) {
    MoveBinding(PropertyServer::GetProp(window, zvid::Title), map, zvid::binding::Title, zvid::StringTag);
}

// The range of an integer or real edit field: its minimum, maximum and rescue message.
void MoveRange(stobject* widget, stobject* map, int group, int valueTag) {
    stobject* range = PropertyServer::GetProp3(widget, zvid::Properties, group, zvid::Range);
    if (!range)
        return;
    for (const RangeBinding& r : RangeBindings)
        MoveBinding(PropertyServer::GetProp(range, r.item), map, r.bindingId,
                    r.numeric ? valueTag : zvid::StringTag);
}

void ConvertFormsOf(zvbase* base) {
    stobject* root = zvf_get_form_root(base);
    // A position of 0 ends the walk.
    for (int pos = zvf_get_first_prop_position(root); pos; pos = zvf_get_next_prop_position(root, pos))
        ConvertForm(zvf_item_by_position(root, pos));
}

// An earlier backup at the same path is overwritten.
bool CopyToBackup(const char* path) {
    const std::string backup = BackupPathOf(path);
    if (CopyFileA(path, backup.c_str(), FALSE))
        return true;
    std::printf("Can not write the backup file %s.\n", backup.c_str());
    return false;
}

bool SaveInOwnForm(zvbase* base, const char* path) {
    try {
        if (zvf_is_text_base(base))
            zvf_saveastext_base(base, path);
        else
            zvf_save_base(base);
        return true;
    } catch (...) {
        // The store replaces the file only once the new one is complete: the old one stays.
        std::printf("Can not save this ZV resource file.\n");
        return false;
    }
}

} // namespace

// A dot counts as an extension only after the last separator: "forms.res" gives "forms.bak", while
// "dir.old\forms" gives "dir.old\forms.bak".
std::string BackupPathOf(const std::string& path) {
    const std::string::size_type nameStart = path.find_last_of("\\/:");
    const std::string::size_type dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

// The backup comes first, and without it the file isn't touched. The forms are changed in the open
// store and reach the disk only with the save; the store is closed whether or not that worked.
void ConvertOldResourceFile(const char* path) {
    if (!CopyToBackup(path))
        return;
    zvbase* base = zvf_open_base(path);
    if (!base) {
        std::printf("Can not open this ZV resource file.\n");
        std::printf("This file is either corrupted or not a ZV Resource file.\n");
        return;
    }
    ConvertFormsOf(base);
    const bool saved = SaveInOwnForm(base, path);
    // The caller opens the converted file anew; closing leaves the store without a current file.
    zvf_close_base(base);
    if (saved)
        std::printf("\nConvertion finished successfully.");
}

void ConvertForm(stobject* form) {
    stobject* window = WindowNode(form);
    // A form without a window node has no caption to move, but its children are still converted.
    if (window)
        MoveCaption(window, EnsureBindingMap(window, FormBindings));
    stobject* children = PropertyServer::GetProp(form, zvid::Children);
    if (!children)
        return;
    for (int pos = zvf_get_first_prop_position(children); pos;
         pos = zvf_get_next_prop_position(children, pos))
        ConvertWidget(zvf_item_by_position(children, pos));
}

void ConvertWidget(stobject* widget) {
    stobject* window = WindowNode(widget);
    if (!window)
        return;
    // The map is filled before any binding is moved, as a move needs its entry. The later calls
    // for edit fields find this same map and only add their own ids, so the pointer stays good.
    stobject* map = EnsureBindingMap(window, WidgetBindings);
    MoveCaption(window, map);
    const int kind = zvf_get_item_sign(widget);
    if (kind == zvkind::EditInt) {
        EnsureBindingMap(window, EditIntBindings);
        MoveRange(widget, map, zvid::EditIntGroup, zvid::IntegerTag);
    } else if (kind == zvkind::EditDouble) {
        EnsureBindingMap(window, EditRealBindings);
        MoveRange(widget, map, zvid::EditRealGroup, zvid::DoubleTag);
        MoveBinding(PropertyServer::GetProp2(widget, zvid::Properties, zvid::EditRealGroup), map,
                    zvid::FormatStr, zvid::StringTag);
    }
}

// Entries already there keep their contents; only absent ids are added, so calling it again makes
// no duplicates.
stobject* EnsureBindingMap(stobject* window, const int* ids) {
    stobject* map = PropertyServer::GetProp(window, zvid::Bindings);
    if (!map)
        map = zvf_add_property(window, zvid::SortedTag, zvid::Bindings, nullptr);
    for (const int* id = ids; *id; ++id)
        if (!zvf_get_prop(map, *id))
            zvf_add_property(map, zvid::OrderedTag, *id, nullptr);
    return map;
}

// Takes the expression under the source's Callback and puts it into the map entry. An expression
// with a Value is a literal, not a binding, and stays. Converting twice does no harm: a moved
// string has left a literal behind, and any other property has no expression left.
void MoveBinding(stobject* source, stobject* map, int bindingId, int valueTag) {
    if (!source)
        return;
    stobject* expression = zvf_get_prop(source, zvid::Callback);
    if (!expression || zvf_get_prop(expression, zvid::Value))
        return;
    stobject* binding = zvf_get_prop(map, bindingId);
    // Tested before anything is removed, so without an entry the old expression is kept.
    if (!binding)
        return;
    // The copy has to be made before the deletion, after which the old expression must not be
    // used.
    stobject* moved = zvf_clone_prop(expression);
    zvf_delete_property(expression);
    zvf_add_prop(binding, moved);
    zvf_add_property(binding, zvid::OrderedTag, zvid::DefinedChange, nullptr);
    if (valueTag != zvid::StringTag)
        return;
    // Only strings get the blank literal; integer and real properties are left without an
    // expression.
    stobject* literal = zvf_add_property(source, zvid::OrderedTag, zvid::Callback, nullptr);
    zvf_add_property(literal, zvid::StringTag, zvid::Value, " ");
    zvf_add_property(literal, zvid::CharacterTag, zvid::FeatureKind, "L");
}
