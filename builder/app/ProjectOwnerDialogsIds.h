// Resource ids of the two dialogs that settle which compiler project a resource file belongs to.
#pragma once

#define IDD_ASSIGN_EIFFEL_PROJECT 472
#define IDD_CLOSE_OR_ASSIGN 473

#define IDC_ASSIGN_PROJECTS 1000
#define IDC_ASSIGN_ALL_OPEN 1201
#define IDC_CLOSE_OR_ASSIGN_TEXT 1203
