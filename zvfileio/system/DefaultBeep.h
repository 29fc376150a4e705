// The system's default beep, which greets a value text that is out of range.
#pragma once

void zv_default_beep();
