// The viewer of the exception file an Eiffel program writes: asks for a ".xcp" file and lists its
// lines.
#pragma once

#include <windows.h>

// Shows the viewer modally, without owner.
void zvrt_show_xcp_viewer();
// Adds the file's lines to the list box (empty lines left out); false when it cannot be read.
bool zvrt_xcp_add_lines(HWND listBox, const char* path);
