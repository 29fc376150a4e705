// Resource ids of the run time's own module.
#pragma once

#define IDS_VALIDATION_CAPTION 2
#define IDS_ASSERT_CAPTION 3
#define IDI_TRACER 105
#define IDD_XCP_VIEWER 115
#define IDC_XCP_LINES 1002
