// The grid's columns, rows and cells as a grid widget's item holds them, for the run time's grid
// container and the designer, which both show them in a grid window.
#pragma once

#include "GTKWindow.h"

#include <vector>

class stobject;

struct GTKCellItem {
    GTKCell cell;
    stobject* widget; // the item of the widget shown in the cell
};

// Makes the grid window's columns and rows those of the item: the first of each replaces the
// window's initial pane, the others are appended.
void GTKFillPanes(HWND grid, stobject* gridItem);
// The cells in item order. A cell's widget is its child of the widgets panel's sign, wherever it
// stands among the cell's children; a cell without one is left out.
std::vector<GTKCellItem> GTKReadCells(stobject* gridItem);
