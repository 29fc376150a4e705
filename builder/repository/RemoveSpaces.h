// Class names are stored without blanks, so "ARRAY [INTEGER]" and "ARRAY[INTEGER]" are one name.
#pragma once

// Removes every space of a zero-terminated text in place; a null text is left alone.
void RemoveSpaces(char* text);
