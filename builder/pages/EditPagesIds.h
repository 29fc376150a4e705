// Control ids of the pages of edit fields, trackbars, tree views, up-down controls, progress bars
// and date-time pickers; their templates' ids are with the sheet's, in PropertyPagesIds.h.
#pragma once

// The string Edit page names its binding caption apart.
#define IDC_EDIT_STR_CAPTION 1227

// Range and selection edits, the style lists and the click trees of the range widgets.
#define IDC_ORIENTATION 1006
#define IDC_TICK_POINT 1007
#define IDC_ATTACHMENT 1007
#define IDC_SELECTED_TREE_ITEM 1042
#define IDC_RANGE_MIN 1063
#define IDC_RANGE_MAX 1064
#define IDC_SELECTION_END 1065
#define IDC_SELECTION_START 1066
#define IDC_ITEM_CLICK_TREE 1071
#define IDC_CLICK_TREE 1072
#define IDC_ITEM_DOUBLE_CLICK_TREE 1072
#define IDC_SHOW_SELECTION 1089
#define IDC_SHOW_TICKS 1090
#define IDC_SHOW_THUMB 1091
#define IDC_FROM_LABEL 1094
#define IDC_TO_LABEL 1095
#define IDC_POINT_LABEL 1096
#define IDC_WRAP_RANGE 1149
#define IDC_USE_BITMAPS 1176

// The Date Time page.
#define IDC_LONG_DATE_FORMAT 1186
#define IDC_RIGHT_ALIGN 1187
#define IDC_SHOW_NONE 1188
#define IDC_SHORT_DATE_FORMAT 1189
#define IDC_TIME_FORMAT 1190
#define IDC_UPDOWN_STYLE 1191
#define IDC_YEAR 1192
#define IDC_MONTH 1193
#define IDC_DAY_OF_WEEK 1076
#define IDC_DAY 1077
#define IDC_HOUR 1078
#define IDC_MINUTE 1079
#define IDC_SECOND 1080
#define IDC_MILLISECONDS 1081
