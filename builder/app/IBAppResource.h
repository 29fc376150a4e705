// Resource, command and message ids of the builder's application: its frames, menus, tool bars,
// status panes, document type, splash bitmap and tip dialog.
#pragma once

// The main frame (menu, accelerators, tool bar, icon, title) and the resource document type.
#define IDR_MAINFRAME 128
#define IDR_ZVTYPE 129
#define IDR_INSTRUCTIONS 448

// Commands of the main frame.
#define ID_FILE_NEW_RESOURCE 32783
#define ID_FILE_OPEN_RESOURCE 32784
#define ID_OPEN_FORM 201
#define ID_PREFERENCES 242
#define ID_TIP_OF_THE_DAY 32815
#define ID_WEB_PAGE 32809
#define ID_RECOMPILE_CLASS 32789
#define ID_PROPERTIES_BAR 32865
#define ID_ASSIGN_EIFFEL_PROJECT 32866
#define ID_SET_ROOT_CLASS 32826
#define ID_STRING_READY 2212

// The instruction tool bar's buttons, dragged onto action trees.
#define ID_INSTRUCTION_IF 32844
#define ID_INSTRUCTION_LOOP 32846
#define ID_INSTRUCTION_RESCUE 32848
#define ID_INSTRUCTION_RETRY 32850
#define ID_INSTRUCTION_COMMENT 32851
#define ID_INSTRUCTION_SET_FOCUS 32869

// Commands of a resource document.
#define ID_NEW_FORM 200
#define ID_RUN 32807
#define ID_SELF_CHECK 32810
#define ID_REPORT 32812
#define ID_REPORT_FORM 32832
#define ID_SET_TARGET_EIFFEL_PROJECT 265
#define ID_FILE_SAVE_AS_RESOURCE 32836

// Private messages of the main frame: the workbench saved a project (posted by the watcher), and
// the compile requests of the class repositories.
#define WM_PROJECT_CHANGED 2214
#define WM_COMPILE_JAVA 11025
#define WM_COMPILE_EIFFEL 11026

// Status-bar panes: the designer's selection summary and name, position and size.
#define ID_INDICATOR_SUMMARY 258
#define ID_INDICATOR_NAME 257
#define ID_INDICATOR_POSITION 264
#define ID_INDICATOR_SIZE 263

// Strings.
#define IDS_TIPS_FILE_MISSING 127
#define IDS_OPEN_FILTER 137
#define IDS_COLUMN_FORM_TITLE 138
#define IDS_COLUMN_CLASS_NAME 139
#define IDS_COLUMN_FORM_NUMBER 140
#define IDS_TIPS_FILE_TROUBLE 142
#define IDS_PROPERTIES 256

// Splash window and tip of the day.
#define IDB_SPLASH 412
#define IDB_TIP_BULB 402
#define IDD_TIP 403
#define IDC_TIP_NEXT 1002
#define IDC_TIP_STARTUP 1126
#define IDC_TIP_TEXT 1127
#define IDC_TIP_BULB 1131
#define IDC_TIP_HEADING 1132
#define IDC_TIP_FRAME 1137

// The project and widget icons (image index = id - 150) and the feature and instruction icons
// (image index = id - 290).
#define IDI_PROJECT_FIRST 150
#define IDI_PROJECT_COUNT 26
#define IDI_FEATURE_FIRST 290
#define IDI_FEATURE_COUNT 25
#define IDI_INSTRUCTION_IF 302
#define IDI_INSTRUCTION_LOOP 306
#define IDI_INSTRUCTION_RESCUE 310
#define IDI_INSTRUCTION_RETRY 311
#define IDI_INSTRUCTION_COMMENT 312
#define IDI_INSTRUCTION_SET_FOCUS 314
