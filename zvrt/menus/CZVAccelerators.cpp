// Building the joined accelerator table of a form and running its accelerators' actions.
#include "CZVAccelerators.h"

#include "CZVMenuForm.h"
#include "ErrorBoxes.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <vector>

namespace {

// The table last made current, for the whole process. It is borrowed: the object that joined a
// table destroys it.
HACCEL current = nullptr;

// The value of a child that the builder always writes; a missing one is reported and reads as 0.
stobject* Required(stobject* item, int id) {
    stobject* child = zvf_get_prop(item, id);
    ZVRT_ASSERT(child);
    return child;
}

int RequiredInt(stobject* item, int id) {
    stobject* child = Required(item, id);
    return child ? zvf_get_prop_int(child) : 0;
}

// Visits the children in order until the visitor answers false; position 0 marks the end.
template <class Visit> void ForEachChild(stobject* item, Visit visit) {
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        if (!visit(zvf_item_by_position(item, pos)))
            return;
}

} // namespace

HACCEL CZVAccelerators::LibraryTable() {
    // Made once, on the first call, and shared by every form. Its one entry maps
    // Ctrl+Shift+Alt+Cancel to kAbortCommand.
    static HACCEL table = [] {
        ACCEL abort{FVIRTKEY | FSHIFT | FCONTROL | FALT, VK_CANCEL, kAbortCommand};
        HACCEL made = CreateAcceleratorTableA(&abort, 1);
        ZVRT_ASSERT(made);
        return made;
    }();
    return table;
}

HACCEL CZVAccelerators::Current() {
    return current;
}

void CZVAccelerators::MakeCurrent(HACCEL table) {
    current = table;
}

CZVAccelerators::CZVAccelerators(stobject* acceleratorsItem, CZVMenuForm& form)
    : item_(acceleratorsItem), form_(form) {
    Build();
    MakeCurrent(table_);
}

CZVAccelerators::~CZVAccelerators() {
    // Not owned means table_ is the shared library table, which other forms still need.
    if (!owned_)
        return;
    // Another form may have made its own table current since, and that one must stay. Resetting
    // comes before the destruction so that current does not keep a dead handle.
    if (current == table_)
        MakeCurrent(nullptr);
    DestroyAcceleratorTable(table_);
}

// The library's entries come first, so the form's accelerators get the commands after the abort
// hotkey in item order.
void CZVAccelerators::Build() {
    table_ = LibraryTable();
    if (zvf_get_children_count(item_) == 0)
        return;
    // With no buffer the call only returns the number of entries, which sizes the vector for the
    // real copy.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableA(table_, nullptr, 0)));
    CopyAcceleratorTableA(table_, entries.data(), static_cast<int>(entries.size()));
    ForEachChild(item_, [&](stobject* child) {
        // The size before the push gives the number: with one library entry, the first child gets
        // kAbortCommand + 1 and the second kAbortCommand + 2.
        WORD command = static_cast<WORD>(kAbortCommand + entries.size());
        entries.push_back({static_cast<BYTE>(RequiredInt(child, zvid::AccelFlags)),
                           static_cast<WORD>(RequiredInt(child, zvid::AccelKey)), command});
        // The number is stored in the item because RunCommand finds the accelerator again by it.
        if (stobject* commandId = Required(child, zvid::CommandId))
            zvf_set_prop_int(commandId, command);
        return true;
    });
    HACCEL joined = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
    ZVRT_ASSERT(joined);
    // If joining fails, the form keeps the library table unowned, so the abort hotkey still works.
    if (joined) {
        table_ = joined;
        owned_ = true;
    }
}

// Answers 1 when an accelerator has the command and its action was started, 0 when the command
// belongs to none of them.
int CZVAccelerators::RunCommand(int command) {
    stobject* found = nullptr;
    ForEachChild(item_, [&](stobject* child) {
        stobject* commandId = Required(child, zvid::CommandId);
        if (commandId && zvf_get_prop_int(commandId) == command)
            found = child;
        return found == nullptr;
    });
    if (!found)
        return 0;
    form_.RunChosen(found);
    return 1;
}
