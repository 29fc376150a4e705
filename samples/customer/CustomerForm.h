// The sample's resource file: form 1 of CUSTOMER with a menu bar, a name edit, a VIP check box, a
// group of two radio buttons for the kind of customer, OK and Cancel, an age edit with its up-down, a
// list of interests, a rating as a trackbar and a bar, tabs with two pages, a grid, the day the
// customer joined, a list view of the orders and a tree view of the shop's departments; forms 2 and
// 3 are the pages.
#pragma once

#include <string>

// Control indexes of the form's widgets, in child order.
enum CustomerControl {
    kName = 2,
    kVip = 3,
    kPrivate = 5,
    kBusiness = 6,
    kOk = 7,
    kCancel = 8,
    kAge = 10,
    kRating = 14
};

void WriteCustomerFile(const std::string& path);
