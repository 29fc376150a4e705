// Resource ids of the dialogs that ask where a new splitter row, column or pane goes.
#pragma once

#define IDD_SPLITTER_INSERT_ROW 589
#define IDD_SPLITTER_INSERT_COLUMN 590
#define IDD_SPLITTER_INSERT_PANE 591

#define IDC_ROW_SPIN 1244
#define IDC_ROW_POSITION 1245
#define IDC_COLUMN_POSITION 1246
#define IDC_COLUMN_SPIN 1247
#define IDC_PANE_TABS 1249
