// Resource, control and command ids of the project bar, its tabs, splitters and menus.
#pragma once

// The bar's empty dialog template and its id in the main frame.
#define IDD_PROJECT_BAR 130
#define ID_PROJECT_BAR 101

// Children of the bar.
#define IDC_FORM_FEATURES_TREE 1004
#define IDC_PROJECT_TREE 1010
#define IDC_CLASS_VIEW 1011
#define IDC_FEATURES_TREE 1012
#define IDC_FORM_LIST 1013
#define IDC_PROJECT_TABS 1014
#define IDC_SPLIT_HORIZONTAL 1015
#define IDC_SPLIT_VERTICAL 1016

// The tabs' texts and pictures, and the splitters' cursors.
#define IDS_TAB_CLASSES 133
#define IDS_TAB_FEATURES 134
#define IDB_TAB_FEATURES 140
#define IDB_TAB_CLASSES 141
#define IDC_CURSOR_SPLIT_HORIZONTAL 136
#define IDC_CURSOR_SPLIT_VERTICAL 137

// The sort menu of the class view and the filter menu of a features tree.
#define IDR_SORT_MENU 123
#define IDR_FEATURES_MENU 465

#define ID_SORT_BY_NAME 32776
#define ID_SORT_BY_TYPE 32777
#define ID_FILTER_PROCEDURES 32856
#define ID_FILTER_FUNCTIONS 32859
#define ID_FILTER_ATTRIBUTES 32860
#define ID_FILTER_CONSTANTS 32861
#define ID_ADD_FEATURES_TAB 32863
#define ID_HIDE_FEATURES_TAB 32864
