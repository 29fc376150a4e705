// The binding map of a widget or form (44/45/183 of its node): one binding node per bindable
// property of the pages that showed the node, each holding the feature chain that gives the
// property's value at run time and, while the binding is in force, the Defined change marker. The
// run time reads the same layout. Item codes are the property trees' item data, one code space
// for every page.
#pragma once

class stobject;

// The binding id of an item code, or 0 for a code without a binding (headings, set lists).
int BindingIdOfCode(int code);

// The map under the node, made as a sorted container when missing, with every one of the ids'
// binding nodes (ordered containers) that is missing.
stobject* EnsureBindings(stobject* node, const int* bindingIds, int count);
// The binding node of that id under the node, or null.
stobject* FindBindingNode(stobject* node, int bindingId);

bool HasBindingExpression(stobject* binding);
bool IsBindingInForce(stobject* binding);
// Puts the binding in force: the marker is added only to a binding with an expression and only
// when it has none.
void AddDefinedChange(stobject* binding);
// Takes the binding out of force: every marker goes, so one uncheck undoes any number of checks.
void RemoveDefinedChange(stobject* binding);
