// Resource ids of the class trees and the class-not-found dialog. The numbers are fixed: the
// image positions of the trees are these bitmaps' ids minus the first one.
#pragma once

#define IDB_CLASS_TREE_FIRST 255
#define IDB_CLASS_TREE_LAST 272

#define IDD_CLASS_NOT_FOUND 422
#define IDC_MISSING_CLASS_NAME 1173
#define IDC_NEW_CLASS_NAME 1074
