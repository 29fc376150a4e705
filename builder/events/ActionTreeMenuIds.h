// Resource ids of the event trees' context menu, its commands and the anchor and reference
// dialogs.
#pragma once

#define IDR_ACTION_TREE_MENU 423
#define IDD_SET_ANCHOR 424
#define IDD_SET_REFERENCE 430

#define ID_COPY_ACTION 32830
#define ID_PASTE_ACTION 32831
#define ID_SET_ANCHOR 32833
#define ID_SET_REFERENCE 32834

#define IDC_ANCHOR_NAME 1174
#define IDC_ANCHOR_LIST 1000
