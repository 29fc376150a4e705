// The sample's resource file: form 1 of CUSTOMER with a VIP check box, a group of two radio
// buttons for the kind of customer, and OK and Cancel.
#pragma once

#include <string>

// Control indexes of the form's widgets, in child order.
enum CustomerControl { kVip = 1, kPrivate = 3, kBusiness = 4, kOk = 5, kCancel = 6 };

void WriteCustomerFile(const std::string& path);
