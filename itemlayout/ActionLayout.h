// The fixed shapes of action programs and the position rules every writer keeps: instructions
// go before a list's rescue clause, the anchor pair stays at the top, and each instruction kind
// stands only where the interpreter can run it.
#pragma once

class stobject;

namespace itemlayout {

enum class ListKind : char { Procedures = 'P', Booleans = 'B' };

// The kind of an action list, told by the sign it hangs under.
ListKind ListKindOf(stobject* list);

bool IsAnchored(stobject* list);
// Position of the first instruction: behind the anchor pair of an anchored list.
int TopPosition(stobject* list);
stobject* FindRescue(stobject* list);

// Whether an instruction of the given sign may stand directly in the list.
bool MayHold(stobject* list, int instructionSign);

// New instructions in no container, shaped as the interpreter reads them.
stobject* NewIf();
stobject* NewLoop();
stobject* NewRescue();
stobject* NewRetry();
stobject* NewComment(const char* text = "Comment");
stobject* NewSetFocus();

// Appends a new instruction behind the list's instructions but before its rescue clause, which
// the run time runs only as the list's last item.
void AppendInstruction(stobject* list, stobject* instruction);
// Places a moved instruction behind the target, or at the top (behind the anchor pair) without one.
void InsertMoved(stobject* list, stobject* instruction, stobject* target);

// Anchors and references are registered with the current resource file as they are made.
void AddAnchorPair(stobject* list, const char* name, ListKind kind);
// Places a new reference behind the selected instruction (behind the anchor pair when the anchor
// is selected), or at the top of the list without a selection.
stobject* InsertReference(stobject* list, const char* name, stobject* selected);

} // namespace itemlayout
