// Resource and command ids of the form editor window and its design surface.
#pragma once

// The editor window's accelerators, its window class icon and the surface's popup menus.
#define IDR_FORM_EDITOR 357
#define IDI_FORM_EDITOR 356
#define IDR_SURFACE_MENU 122
#define IDR_INSERT_MENU 136

// Commands of the design surface.
#define ID_PROPERTIES 202
#define ID_TEST_FORM 203
#define ID_ALIGN_LEFT 204
#define ID_ALIGN_RIGHT 205
#define ID_ALIGN_TOP 206
#define ID_ALIGN_BOTTOM 207
#define ID_CENTER_VERTICAL 208
#define ID_CENTER_HORIZONTAL 209
#define ID_SPACE_DOWN 210
#define ID_SPACE_ACROSS 211
#define ID_SAME_WIDTH 212
#define ID_SAME_HEIGHT 213
#define ID_SAME_SIZE 214
#define ID_SHOW_GRID 215
#define ID_DELETE_WIDGET 238
#define ID_CLOSE_FORM 239
#define ID_DUPLICATE 240
#define ID_SEND_TO_BACK 249
#define ID_BRING_TO_FRONT 250
#define ID_EDIT_TAB_ORDER 32775
#define ID_UPDATE_WIDGET 32808
#define ID_TRACER 32811
#define ID_MAKE_SELECTION 32870
#define ID_ADD_LABEL 32871
#define ID_ADD_GROUPBOX 32872
#define ID_ADD_PANEL 32873
#define ID_ADD_TABS 32874
#define ID_ADD_DATE_TIME 32875
#define ID_ADD_SPLITTED_WINDOW 32876
// Listed in the insert menu but not handled, so it shows disabled.
#define ID_ADD_IMAGE 32803

// Sent by a form's menu strip and the property pages.
#define ID_CLEAR_SELECTION 391
#define ID_SHOW_PROPERTIES 392
#define ID_FIT_HEIGHT 393
