// Ids of the sample application's resources.
#pragma once

#define IDR_MAINFRAME 128
#define IDR_SAMPLETYPE 129

// Commands handled along the route: each is handled by the named target and every one after it.
#define ID_ROUTE_VIEW 32801
#define ID_ROUTE_DOCUMENT 32802
#define ID_ROUTE_CHILD 32803
#define ID_ROUTE_MAIN 32804
#define ID_ROUTE_APP 32805
#define ID_NO_HANDLER 32806
#define ID_CHECKED 32807
#define ID_DISABLED_BY_UPDATE 32808
#define ID_DOCUMENT_KEY 32809
