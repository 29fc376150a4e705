// Resource ids of the compile status dialog and the command by which a compile worker tells the
// dialog that it is done.
#pragma once

#define IDD_COMPILE_STATUS 411

#define IDC_COMPILE_OUTPUT 1000
#define IDC_COMPILE_CLOSE 1002
#define IDC_COMPILE_PLEASE_WAIT 1172

#define ID_COMPILATION_DONE 32824
