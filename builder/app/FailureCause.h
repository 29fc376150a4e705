// The cause of a failure that stopped a command, in words a person reads, for the box that the
// framework shows when a command ends with an exception of the builder's own kinds.
#pragma once

#include <string>

// Called inside a catch handler: the text of the exception being handled. The store's exceptions
// that come as pointers are freed here; the builder's CZVException is not (its catcher keeps it).
std::string FailureCause();
