// What the Basic page and the Form page write alike into the node of a widget or of a form: the
// title as a literal text, the sides of the rectangle item and the background colour.
#pragma once

// The item codes of the properties that both pages show.
enum BasicCode {
    TitleCode = 41,
    SizeCode = 42,
    XCode = 43,
    YCode = 44,
    WidthCode = 45,
    HeightCode = 46,
    ColorCode = 51,
};

class CTwoTreePropPage;
class CWnd;
class CZVWidget;
class stobject;

// The literal text item of the node's title, null when the title is missing or a feature gives it.
stobject* FindTitleLiteral(stobject* node);
// The title becomes the text as typed; a title that a feature gave becomes a literal one.
void WriteTitleLiteral(stobject* node, const char* text);
// The side of the node's rectangle item that the item code of X, Y, Width or Height stands for.
void WriteRectSide(stobject* node, int code, int value);
// Whether a window takes the value as the position or size that the item code stands for; when
// not, the page says so, and the label keeps the old value.
bool AcceptsWindowSide(CTwoTreePropPage& page, int code, int value);
// Runs the colour picker over the widget's colour. An accepted colour is written, and the
// widget's brush goes so that its window paints with the new one; false when cancelled.
bool PickWidgetColour(CWnd* parent, CZVWidget& widget);
