// Resource and command ids of the menu editor of forms.
#pragma once

// The cursor of an entry dragged over a menu.
#define IDC_MENU_DRAG 387
// The context menu of an entry and its commands.
#define IDR_MENU_ENTRY 388
#define ID_ENTRY_PROPERTIES 389
#define ID_ENTRY_DELETE 390
