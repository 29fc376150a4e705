// Nothing but the header: it compiles on its own.
#include <zvfileio/zvfileio.h>
