// The host has no speaker to greet a refused value text.
#include "zvfileio/system/DefaultBeep.h"

void zv_default_beep() {}
