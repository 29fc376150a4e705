// Resource ids of the dialog that names a Java project's root class.
#pragma once

#define IDD_SET_ROOT_CLASS 413
#define IDC_ROOT_CLASS 1159
