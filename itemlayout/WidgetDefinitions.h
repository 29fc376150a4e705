// The predefined widgets of the widget library: the item a placed widget of each kind is copied
// from, carrying every item the designer and the run time read from a widget of that kind.
#pragma once

#include "FormLayout.h"

class stobject;

namespace itemlayout {

// Kinds 1 to 27 have a definition.
bool HasWidgetDefinition(int kind);

// Fills an empty container (whose sign is the kind) with the kind's initial items.
void WriteWidgetDefinition(stobject* item, int kind, const Rect& rect, const char* caption);

// The window style a new widget of the kind starts with.
int DefaultStyle(int kind);

} // namespace itemlayout
