// What the drop targets ask of a dragged class feature before they bind anything to it.
#pragma once

class CJavaItem;

// A routine whose argument types the class repository could not resolve cannot be called.
bool HasUnresolvedArguments(CJavaItem* item);
// A procedure gives no value to show or to store.
bool IsProcedureItem(CJavaItem* item);

// The text the drop targets show for such a routine.
constexpr const char* kUnresolvedArgumentsText = "Zorvel cannot recognize method's argument type.\n";
