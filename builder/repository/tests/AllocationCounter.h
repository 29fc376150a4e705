// Counts the heap blocks alive in the test program, so a test can show that an operation leaves
// nothing behind (refused objects, released wrappers).
#pragma once

namespace zvtest {
long LiveAllocations();
}
