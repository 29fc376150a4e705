// zv_default_beep over the system's message beep.
#include "DefaultBeep.h"

#include <windows.h>

void zv_default_beep() {
    MessageBeep(MB_OK);
}
