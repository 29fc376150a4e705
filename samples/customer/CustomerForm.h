// The sample's resource file: form 1 of CUSTOMER with a name edit, a VIP check box, a group of two radio
// buttons for the kind of customer, and OK and Cancel.
#pragma once

#include <string>

// Control indexes of the form's widgets, in child order.
enum CustomerControl { kName = 2, kVip = 3, kPrivate = 5, kBusiness = 6, kOk = 7, kCancel = 8 };

void WriteCustomerFile(const std::string& path);
