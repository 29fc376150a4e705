// The windows the form editor makes for a form, and the windows the system leaves the designer:
// every widget is a window of its own on the surface, and the system gives a program a limited
// number of windows. A form that needs more than are left is refused before any window is made,
// as the system would otherwise run out in the middle of the form (under Wine the whole session
// with it, since its table of windows is shared by every program).
#pragma once

struct stobject;

struct FormWindowNeeds {
    int widgets = 0; // every widget of the form, inside containers too
    int windows = 0; // the windows the surface makes for them
};

// What showing the form item's widgets takes, read from the items alone.
FormWindowNeeds CountFormWindows(stobject* form);

// The windows the system gives a program: its default quota of windows and the like.
constexpr int kProgramWindowQuota = 10000;
// The windows kept for the rest of the designer (its bars, the property sheet, dialogs).
constexpr int kDesignerWindowReserve = 1000;

// The windows of this program now.
int WindowsInUse();
// The windows a form may still take.
int WindowsLeftForForms();
