// The name files of the text format for the fuzz targets: a small set of property and widget
// names, among them the signs the store itself interprets, laid out as memory files where the
// store looks for them.
#pragma once

// The text of the property names and of the widget names, one "name sign type" a line.
extern const char fuzz_property_names[];
extern const char fuzz_widget_names[];

// Puts both files where default_name_files() points, once.
void fuzz_name_files_in_place();
