// The builder as a program: its one application object, which the framework's WinMain starts.
#include "CIBApp.h"

CIBApp theApp;
