// Nothing but the header: it compiles on its own.
#include <zvrt/zvrt30.h>
