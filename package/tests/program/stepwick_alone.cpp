// Nothing but the header: it compiles on its own.
#include <stepwick/stepwick.h>
