// Why a save of a resource file failed, in the system's own words where the system gave a reason,
// for the boxes that report the failure.
#pragma once

#include <string>

// Called inside a catch block: the reason of the failure being handled. The store's exceptions
// that come as pointers are freed here.
std::string SaveFailureReason();
