// Writers of the form and widget items whose layout both the builder and the run time rely on:
// a new form, literal captions, the display call of an embedded form and list-view columns.
#pragma once

#include <string>

class stobject;

namespace itemlayout {

struct Rect {
    int x, y, width, height;
};

// What a window's rectangle holds: moving or sizing a window, the system brings its position
// within these and its size within 0 to the largest. A rectangle item past them is not its
// window's, in the builder (the selection frame, the clicks and the repainting miss it) as at run
// time.
constexpr int kLeastWindowCoordinate = -32768;
constexpr int kLargestWindowCoordinate = 32767;

constexpr int kDefaultColour = 0x40000000;

// Simple items added under an owner with their value set; the result is the new item.
stobject* AddInt(stobject* owner, int sign, int value);
stobject* AddString(stobject* owner, int sign, const char* text);
stobject* AddChar(stobject* owner, int sign, char value);

// The window settings under Properties / Window that forms and widgets share.
struct WindowSettings {
    int style;
    int fontSize;   // points
    int fontColour; // a colour value
    int titleTag;   // tag of the caption's value reference
};
void WriteWindow(stobject* window, const char* caption, const WindowSettings& settings);

// The General, Mouse and State categories with an empty list for each of their events.
void WriteEventLists(stobject* actions);

// Fills an empty form container with the items of a new form, in the order the builder writes them.
void WriteNewForm(stobject* form, const Rect& rect, const char* name);

// Writes (or rewrites) the rectangle container Size (41) of a widget or form.
void WriteRect(stobject* item, const Rect& rect);

// Appends a literal value reference (Callback with Value and FeatureKind 'L') of the given
// container tag under the owner; the Value carries the literal's own tag and is set from the text.
stobject* AppendLiteral(stobject* owner, int containerTag, int valueTag, const char* text);

// The display call placed on a form shown inside another form: DISPLAYABLE.display(form_no).
void WriteDisplayCall(stobject* action, int formNumber);

// Initial width of a list-view column showing a feature of the given class.
int InitialColumnWidth(const std::string& className);

// Makes a BOOLEAN column's format hold its two literal texts, "True" then "False"; a format that
// already holds two is left as it is.
void CompleteBooleanFormat(stobject* column);

} // namespace itemlayout
