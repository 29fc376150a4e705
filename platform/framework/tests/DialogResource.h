// Ids of the dialogs of the framework's tests.
#pragma once

// Each block pairs dialog ids from the 300s with control ids from the 1100s, and no number here is
// used twice.
#define IDD_DATA 300
#define IDC_NAME 1100
#define IDC_COUNT 1101
#define IDC_FLAG 1102
#define IDC_RADIO_A 1103
#define IDC_RADIO_B 1104
#define IDC_RADIO_C 1105
#define IDC_KIND 1106
#define IDC_ENTRIES 1107

#define IDD_PAGE_ONE 310
#define IDD_PAGE_TWO 311
#define IDC_PAGE_VALUE 1110

#define IDD_INITIAL_DATA 320
#define IDD_TRUNCATED_DATA 321
#define IDC_ALIGNMENT 1120
#define IDC_CHOICES 1121
