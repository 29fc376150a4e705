/*
 * Looks up what an event tree shows for an item sign in a fixed table of rows, through a hash map
 * from sign to row, and builds the image list that the rows' icon numbers index. The map stores
 * pointers to the constant rows, not copies, so a descriptor that was found stays valid for the
 * whole run and two lookups of one sign give the same pointer. A lookup fills the map itself, so
 * callers need no set-up call. Rows and images meet only through arithmetic: the image index is
 * the icon number less 290, which holds as long as the icons are added in number order without a
 * gap.
 */
#include "CEventItemInfo.h"

#include "AfxGlobals.h"
#include "CImageList.h"
#include "CMap.h"

#include <windows.h>

namespace {

// The bindable properties: each is its own kind, from 16 on in this order, except that "Set
// focus" takes the set-focus kind and the row before it the kind that would have been its own.
constexpr CEventItemInfo kInfos[] = {
    {88, "General", "General events", 290, KindCategory},
    {82, "OnEnter", "OnEnter", 294, KindEvent},
    {83, "OnExit", "OnExit", 294, KindEvent},
    {84, "OnActivate", "OnActivate", 294, KindEvent},
    {85, "OnDeactivate", "OnDeactivate", 294, KindEvent},
    {86, "OnCreate", "Called when widget have been created", 294, KindEvent},
    {87, "OnClose", "Called when widget bening closed", 294, KindEvent},
    {138, "OnChange", "Called when widget bening changed", 294, KindEvent},
    {89, "Mouse", "Mouse events", 291, KindCategory},
    {79, "OnMouseDown", "OnMouseDown", 294, KindEvent},
    {80, "OnMouseMove", "OnMouseMove", 294, KindEvent},
    {81, "OnMouseUp", "OnMouseUp", 294, KindEvent},
    {77, "OnClick", "OnClick", 294, KindEvent},
    {78, "OnDoubleClick", "OnDoubleClick", 294, KindEvent},
    {94, "State", "Widget state", 295, KindCategory},
    {95, "IsVisible", "Returns True if widget is Visible", 294, KindEvent},
    {97, "IsEnabled", "Returns True if widget is Enabled", 294, KindEvent},
    {101, "IsValid", "Returns True if widget value is Valid", 294, KindEvent},
    {125, "IsChekced", "Returns True if widget value is Checked", 294, KindEvent},
    {114, "Action", "event", 294, KindEvent},
    {93, "Callback", "Callback", 292, KindCall},
    {100, "Argument", "Parameter", 296, KindArgument},
    {60, "Actions", "...", 294, KindCategory},
    {117, "Columns", "...", 294, KindCategory},
    {150, "Anchor", "Anchor", 299, KindAnchor},
    {151, "Reference", "Reference", 300, KindReference},
    {159, "", "", 302, KindIf},
    {156, "Until", "Until", 309, KindCondition},
    {160, "Then", "Then", 309, KindThen},
    {161, "Else", "Else", 309, KindElse},
    {157, "", "", 306, KindLoop},
    {155, "From", "From", 309, KindFrom},
    {158, "Loop", "Loop", 309, KindLoopBody},
    {164, "Rescue", "Rescue", 310, KindRescue},
    {165, "Retry", "Retry", 311, KindRetry},
    {163, "Comment", "Comment", 312, KindComment},
    {184, "ReadOnly", "ReadOnly", 309, 16},
    {185, "ReadOnly", "ReadOnly", 309, 17},
    {186, "Password", "Password", 309, 18},
    {187, "NoHideSel", "NoHideSel", 309, 19},
    {188, "ReturnAccepted", "ReturnAccepted", 309, 20},
    {189, "AutoHScroll", "AutoHScroll", 309, 21},
    {190, "OnlyDigits", "OnlyDigits", 309, 22},
    {191, "AllowTrim", "AllowTrim", 309, 23},
    {192, "Border", "Border", 309, 24},
    {193, "Case", "Case", 309, 25},
    {194, "MultiLine", "MultiLine", 309, 26},
    {195, "HorzScroll", "HorzScroll", 309, 27},
    {196, "VertScroll", "VertScroll", 309, 28},
    {197, "AutoVScroll", "AutoVScroll", 309, 29},
    {198, "TextAlignment", "TextAlignment", 309, 30},
    {199, "TextLimit", "TextLimit", 309, 31},
    {200, "WhenBeyond", "WhenBeyond", 309, 32},
    {201, "Flat", "Flat", 309, 33},
    {141, "Base", "Base", 309, 34},
    {202, "MinRange", "MinRange", 309, 35},
    {203, "MaxRange", "MaxRange", 309, 36},
    {204, "BeepOnError", "BeepOnError", 309, 37},
    {205, "ErrorText", "ErrorText", 309, 38},
    {206, "ErrorTextMessage", "ErrorTextMessage", 309, 39},
    {121, "Format", "Format", 309, 40},
    {211, "Title", "Title", 309, 41},
    {207, "X", "X", 309, 42},
    {208, "Y", "Y", 309, 43},
    {209, "Width", "Width", 309, 44},
    {210, "Height", "Height", 309, 45},
    {220, "FontName", "FontName", 309, 46},
    {221, "FontSize", "FontSize", 309, 47},
    {222, "FontStyle", "FontStyle", 309, 48},
    {213, "Color", "Color", 309, 49},
    {214, "Client edge", "Client edge", 309, 50},
    {215, "Static edge", "Static edge", 309, 51},
    {216, "Modal frame", "Modal frame", 309, 52},
    {217, "Transparent", "Transparent", 309, 53},
    {218, "Group", "Group", 309, 54},
    {219, "Tab stop", "Tab stop", 309, 55},
    {229, "Colored", "Colored", 309, 56},
    {230, "Envoke On Escape", "Envoke On Escape", 309, 57},
    {231, "Envoke On Enter", "Envoke On Enter", 309, 58},
    {232, "VAlignment", "VAlignment", 309, 59},
    {233, "Number", "Number", 309, 60},
    {234, "Form type", "Form type", 309, 61},
    {235, "Title bar", "Title bar", 309, 62},
    {236, "System menu", "System menu", 309, 63},
    {237, "User menu", "User menu", 309, 64},
    {238, "Minimize button", "Minimize button", 309, 65},
    {239, "Maximize button", "Maximize button", 309, 66},
    {240, "Tool window", "Tool window", 309, 67},
    {241, "Context help", "Context help", 309, 68},
    {242, "Centered", "Centered", 309, 69},
    {243, "Minimized", "Minimized", 309, 70},
    {244, "Maximized", "Maximized", 309, 71},
    {245, "Topmost", "Topmost", 309, 72},
    {246, "Clip siblings", "Clip siblings", 309, 73},
    {247, "Clip children", "Clip children", 309, 74},
    {248, "Dialog frame", "Dialog frame", 309, 75},
    {249, "Thick frame", "Thick frame", 309, 76},
    {250, "Modal", "Modal", 309, 77},
    {251, "Separate", "Separate", 309, 78},
    {252, "Auto update", "Auto update", 309, 79},
    {253, "Display once", "Display once", 309, 80},
    {255, "All edit enabled", "All edit enabled", 309, 82},
    {254, "Set focus", "Set focus", 314, KindSetFocus},
    {257, "Left text", "Left text", 309, 83},
    {258, "Push like", "Push like", 309, 84},
    {259, "Combobox type", "Combobox type", 309, 85},
    {260, "Selected index", "Selected index", 309, 86},
    {261, "Selected item", "Selected item", 309, 87},
    {262, "Sort items", "Sort items", 309, 88},
    {263, "No integral height", "No integral height", 309, 89},
    {264, "Center vertically", "Center vertically", 309, 90},
    {265, "Sunken", "Sunken", 309, 91},
    {266, "No &Prefix", "No &Prefix", 309, 92},
    {267, "No wrap", "No wrap", 309, 93},
};

using InfoMap = CMap<int, int, const CEventItemInfo*, const CEventItemInfo*>;

// A local static is built on the first call, so the map exists even when a static object elsewhere
// asks for a descriptor before main runs.
InfoMap& Infos() {
    static InfoMap map;
    return map;
}

// Cleared by the first fill. It is set by a constant, before any code runs, so it is right however
// early that fill comes.
bool firstTime = true;

} // namespace

// Costs one test after the first call, which is why FindEventItemInfo can afford to call it on
// every lookup.
void FillEventItemInfos() {
    if (!firstTime)
        return;
    firstTime = false;
    InfoMap& map = Infos();
    // The table size has to be set while the map is still empty. The 114 rows spread over 17
    // buckets, so a lookup walks a chain of about seven entries on average.
    map.InitHashTable(17);
    // The loop variable must stay a reference: its address goes into the map, and the address of a
    // copy would dangle after each turn. Signs have to be unique in the table, because SetAt
    // replaces the entry of an equal sign and the earlier row could no longer be found.
    for (const CEventItemInfo& info : kInfos)
        map.SetAt(info.GetSign(), &info);
}

const CEventItemInfo* FindEventItemInfo(int sign) {
    FillEventItemInfos();
    // Lookup writes to this only when it finds the sign, and the return value decides between the
    // row and null, so an unknown sign is an ordinary result for callers to test.
    const CEventItemInfo* info = nullptr;
    return Infos().Lookup(sign, info) ? info : nullptr;
}

bool CreateEventTreeImages(CImageList& images) {
    // Room for all 25 icons is reserved at once, so the list need not grow while it is filled. The
    // mask keeps the transparent parts of the icons.
    if (!images.Create(16, 16, ILC_COLOR24 | ILC_MASK, EventIconCount, 0))
        return false;
    HINSTANCE instance = AfxGetResourceHandle();
    // Add appends, so the order of this loop makes the image indexes: icon 290 becomes image 0,
    // the comment's icon 312 becomes 22 and icon 314 becomes 24, as GetImage computes them. An
    // icon left out would shift the images behind it by one, so a failure ends the loading instead
    // of skipping the icon.
    for (int icon = FirstEventIcon; icon < FirstEventIcon + EventIconCount; ++icon) {
        HICON handle = static_cast<HICON>(
            LoadImageA(instance, MAKEINTRESOURCEA(icon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        if (!handle || images.Add(handle) < 0)
            return false;
        // The image list keeps its own copy of the picture, and an icon loaded without LR_SHARED
        // belongs to the caller, so it is freed in each turn.
        DestroyIcon(handle);
    }
    return true;
}
