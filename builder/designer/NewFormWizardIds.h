// Resource ids of the new-form wizard: its pages, their controls, the preview pictures and the
// feature icons.
#pragma once

// The sheet's caption is the application's string "Wizard".
#define IDS_NEW_FORM_WIZARD 117

#define IDD_NEW_FORM_STEP1 118
#define IDD_NEW_FORM_STEP2 119
#define IDD_NEW_FORM_STEP3 120
#define IDD_NEW_FORM_STEP4 121

#define IDB_NEW_FORM_BLANK 276
#define IDB_NEW_FORM_STEP1 278
#define IDB_NEW_FORM_HORIZONTAL 279
#define IDB_NEW_FORM_VERTICAL 280
#define IDB_NEW_FORM_FEATURES 281
#define IDB_NEW_FORM_BUTTONS 282

#define IDI_WIZ_ATTRIBUTE 282
#define IDI_WIZ_CONSTANT 283
#define IDI_WIZ_PROCEDURE 284
#define IDI_WIZ_FUNCTION 285

#define IDC_NF_NUMBER 232
#define IDC_NF_TITLE 235
#define IDC_NF_FORM_TYPE 236
#define IDC_NF_CLASS_NAME 1158

#define IDC_NF_AVAILABLE 1000
#define IDC_NF_SELECTED 1001
#define IDC_NF_CHOOSE 1002
#define IDC_NF_UNCHOOSE 1003
#define IDC_NF_CHOOSE_ALL 1004
#define IDC_NF_UNCHOOSE_ALL 1005
#define IDC_NF_UP 1006
#define IDC_NF_DOWN 1007
#define IDC_NF_TOP 1008
#define IDC_NF_BOTTOM 1009

#define IDC_NF_VERTICAL 1197
#define IDC_NF_HORIZONTAL 1198
#define IDC_NF_VERTICAL_TEXT 1199
#define IDC_NF_HORIZONTAL_TEXT 1200
#define IDC_NF_LABELS_TOP 1201
#define IDC_NF_LABELS_LEFT 1202

#define IDC_NF_FINISH 1010
#define IDC_NF_ADD_BUTTONS 1017

// The preview window beside the pages, and the wizard's Back and Next buttons, which also give
// the wizard's results Create Blank and Create Now.
#define IDC_NF_PREVIEW 4096
#define ID_NF_CREATE_BLANK 12323
#define ID_NF_CREATE_NOW 12324
