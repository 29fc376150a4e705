// Resource ids of the colour picker.
#pragma once

#define IDD_COLOR_PICKER 406
#define IDC_COLOR_OTHER 1003
#define IDC_COLOR_SYSTEM 1006
#define IDC_COLOR_DEFAULT 1009
// The palette's cells: row r, column c is IDC_COLOR_CELL_FIRST + 7r + c.
#define IDC_COLOR_CELL_FIRST 1010
