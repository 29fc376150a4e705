// Resource ids of the run time's own module.
#pragma once

#define IDS_WINDOW_MENU 1
#define IDS_VALIDATION_CAPTION 2
#define IDS_ASSERT_CAPTION 3
#define IDI_FORM_LARGE 101
#define IDI_FORM_SMALL 102
#define IDI_TRACER 105
#define IDD_XCP_VIEWER 115
#define IDD_NEW_FOLDER 120
#define IDC_NEW_FOLDER_NAME 1000
#define IDC_XCP_LINES 1002
