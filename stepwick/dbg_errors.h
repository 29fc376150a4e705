// The failures that travel as exceptions inside the engine; every export that can fail catches
// them and returns its failure value.
#pragma once

// Memory of the debugged program that could not be read or written in full.
struct dbg_proc_acc_error {};
