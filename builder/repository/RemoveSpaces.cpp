// Blank removal for class names.
#include "RemoveSpaces.h"

void RemoveSpaces(char* text) {
    if (!text)
        return;
    char* kept = text;
    for (const char* p = text; *p; ++p)
        if (*p != ' ')
            *kept++ = *p;
    *kept = '\0';
}
