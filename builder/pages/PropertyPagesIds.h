// Resource ids of the property sheet's widget pages: their templates and the controls the
// two-tree pages share.
#pragma once

#define IDD_BASIC_PAGE 106
#define IDD_FORM_PAGE 287
#define IDD_BUTTON_PAGE 288
#define IDD_LISTBOX_PAGE 352
#define IDD_COMBOBOX_PAGE 367
#define IDD_LABEL_PAGE 368
#define IDD_GROUPBOX_PAGE 369
#define IDD_PANEL_PAGE 370
#define IDD_EDIT_INT_PAGE 371
#define IDD_EDIT_STR_PAGE 372
#define IDD_CHECKBOX_PAGE 373
#define IDD_RADIO_PAGE 374
#define IDD_LISTVIEW_PAGE 377
#define IDD_EDIT_REAL_PAGE 382
#define IDD_TRACKBAR_PAGE 383
#define IDD_COLUMNS_PAGE 384
#define IDD_MENU_PAGE 387
#define IDD_TABS_PAGE 404
#define IDD_PROGRESS_PAGE 409
#define IDD_DATETIME_PAGE 467
#define IDD_TREEVIEW_PAGE 470
#define IDD_UPDOWN_PAGE 471
#define IDD_ACCEL_PAGE 475
#define IDD_SPLITTER_PAGE 575
#define IDD_ENUM_COMBOBOX_PAGE 1538

// The two-tree pages' controls.
#define IDC_PROPERTY_TREE 1223
#define IDC_DEFINED_CHANGE 1228
#define IDC_BINDING_TREE 1229
#define IDC_PROPERTY_FRAME 1230
#define IDC_DEFINED_CHANGE_REAL 1231
#define IDC_BINDING_CAPTION 1232

// The GroupBox page names its frames apart.
#define IDC_GROUPBOX_FRAME 1222
#define IDC_GROUPBOX_CAPTION 1224

// The Form page's designer lock.
#define IDC_LOCK_WIDGETS 1183

// The ListBox page.
#define IDC_SELECTION_TYPE 1035
#define IDC_SORT_ITEMS 1036
#define IDC_BORDER 1037
#define IDC_VERTICAL_SCROLL 1038
#define IDC_HORIZONTAL_SCROLL 1039
#define IDC_USE_TABSTOPS 1040
#define IDC_MULTI_COLUMN 1042
#define IDC_NO_INTEGRAL_HEIGHT 1057
#define IDC_SELECTED_INDEXES 1098
#define IDC_SELECTED_ITEM 1099

// The RadioButton page.
#define IDC_VERTICAL_ALIGNMENT 1007
#define IDC_HORIZONTAL_ALIGNMENT 1008
#define IDC_MULTI_LINE 1019
#define IDC_FLAT 1020
#define IDC_PUSH_LIKE 1052
#define IDC_LEFT_TEXT 1053
#define IDC_RADIO_VALUE 1152

// The Panel page; its border box is the ListBox page's.
#define IDC_SUNKEN 1060
