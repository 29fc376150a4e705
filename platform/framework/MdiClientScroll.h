// The scroll bars of an MDI client, kept as the client was made with them: the client hides a
// bar by taking its style away when its children fit, and afterwards works out the bars only for
// the styles it still has, so a child that grows past the client's edge could never be reached.
#pragma once

#include <windows.h>

// Makes the client work out the bars of the style it was made with whenever it works out its
// children's reach.
void KeepMdiClientScrollBars(HWND client, DWORD style);

// Whether the client is moving its children by a scroll (a bar, the mouse wheel) just now: the
// children then keep their places in the area, only the view of it moves.
bool IsMdiClientScrolling(HWND client);
