// Resource ids of the property sheet's pages that edit actions and conditions.
#pragma once

#define IDD_EVENTS_PAGE 289
#define IDD_VALIDATORS_PAGE 365
#define IDD_ACTIONS_PAGE 366
#define IDD_STATE_PAGE 375
#define IDD_PARAMS_PAGE 385
#define IDD_ONCHANGE_PAGE 405
#define IDD_FIRST_SHOW_PAGE 460
#define IDD_RESCUE_PAGE 469
