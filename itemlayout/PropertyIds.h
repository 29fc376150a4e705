// The numeric vocabulary of resource files: the signs of the items that forms, widgets and action
// programs carry. Binary files store only these numbers, so every value here is fixed for good.
#pragma once

namespace zvid {

// Value tags of the store's items.
enum Tag : int {
    // A tag tells how an item stores its content, a sign what the item stands for. The numbers
    // overlap (OrderedTag and Finally are both 1) and both are passed as plain int, so a swapped
    // pair compiles. zvf_create_property and zvf_add_property take the tag before the sign, while
    // the PropertyServer functions take the ids before the tag.
    OrderedTag = 1,
    SortedTag = 2,
    // From here on the tags are for single values; the two above are for containers, which hold
    // child items.
    IntegerTag = 10,
    StringTag = 11,
    BooleanTag = 12,
    CharacterTag = 13,
    DoubleTag = 14,
};

// Items of forms and widgets.
constexpr int Finally = 1; // under OnException
// No sign is 0, and none may become 0: PropertyServer ends its id paths with 0, and
// InsertReference uses it when nothing is selected.
constexpr int Flag = 3;
constexpr int X = 7;
constexpr int Y = 22;
constexpr int Size = 41; // rectangle container under a widget, points under a font
constexpr int Width = 42;
constexpr int Height = 43;
constexpr int Properties = 44;
constexpr int Window = 45;
constexpr int Title = 46;
constexpr int ArgumentName = 47;
constexpr int ExStyle = 48;
constexpr int Style = 49;
constexpr int Children = 51;
constexpr int Menu = 52;
constexpr int Entry = 53;
constexpr int Actions = 60;
constexpr int ButtonGroup = 65;
// Holds one character: 'L' for a literal, 'P' in the display call.
constexpr int FeatureKind = 71;
constexpr int FontName = 74;
constexpr int Font = 75;
constexpr int Color = 76;
constexpr int OnClick = 77;
constexpr int OnDoubleClick = 78;
constexpr int OnMouseDown = 79;
constexpr int OnMouseMove = 80;
constexpr int OnMouseUp = 81;
constexpr int OnEnter = 82;
constexpr int OnExit = 83;
constexpr int OnActivate = 84;
constexpr int OnDeactivate = 85;
constexpr int OnCreate = 86;
constexpr int OnClose = 87;
constexpr int General = 88;
constexpr int Mouse = 89;
// Wraps a literal's Value, and also links a feature chain, in which the next link is a child of
// the one before it.
constexpr int Callback = 93;
// Shares 94 with IsStatic, so only the place in the tree tells them apart, and one switch can't
// have a case for both.
constexpr int State = 94;
constexpr int IsStatic = 94; // in a feature chain: present for static features
constexpr int IsVisible = 95;
constexpr int IsEnabled = 97;
constexpr int ClassName = 98;
constexpr int FeatureName = 99;
constexpr int Argument = 100;
constexpr int IsValid = 101;
constexpr int InvokeOnEscape = 102;
constexpr int FormGroup = 103;
constexpr int EditIntGroup = 104;
constexpr int RangeMax = 105;
constexpr int RangeMin = 106;
constexpr int Range = 107;
constexpr int RescueMessage = 108;
constexpr int Value = 109;
constexpr int ListBoxGroup = 110;
constexpr int Selection = 111;
constexpr int Validate = 112;
constexpr int Action = 114;
constexpr int ComboBoxGroup = 115;
constexpr int ListViewGroup = 116;
constexpr int Columns = 117;
constexpr int EditRealGroup = 118;
constexpr int TrackbarGroup = 120;
constexpr int FormatStr = 121;
// Its content depends on the owner: an integer under FormGroup, a class name as text under a
// list-view column.
constexpr int Type = 123;
constexpr int SelectedItem = 124;
constexpr int IsChecked = 125;
constexpr int AutoUpdate = 126;
constexpr int Tracer = 129;
constexpr int Modal = 130;
constexpr int Separate = 131;
constexpr int OnException = 133;
constexpr int Align = 134;
constexpr int TabsGroup = 135;
constexpr int Beep = 136;
constexpr int MessageOn = 137;
constexpr int OnChange = 138;
constexpr int DisplayOnce = 139;
constexpr int TreeViewGroup = 140;
constexpr int Base = 141;
constexpr int ProgressGroup = 143;
constexpr int UpDownGroup = 144;
constexpr int RadioGroup = 146;
constexpr int Signature = 147;
constexpr int Accelerators = 175;
constexpr int AccelFlags = 176;
constexpr int AccelKey = 177;
constexpr int CommandId = 178;
constexpr int AllowTrim = 179;
constexpr int UpdateMode = 180;
constexpr int TextLimit = 181;
constexpr int WhenBeyond = 182;
constexpr int Bindings = 183;
constexpr int DefinedChange = 185;
constexpr int SplitterColumns = 223;
constexpr int SplitterRows = 224;
constexpr int PaneMinSize = 225;
constexpr int PaneSize = 226;
constexpr int CellColumn = 227;
constexpr int CellRow = 228;
constexpr int AllEditEnabled = 256;

// Items of action programs.
constexpr int Anchor = 150;
constexpr int Reference = 151;
// Holds "B" or "P" for the kind of list and stands right behind its Anchor; TopPosition counts on
// the pair filling positions 1 and 2.
constexpr int AnchorKind = 152;
constexpr int ExpandedReference = 153;
constexpr int From = 155;
// The condition of an if as well as of a loop, and the only part of either that is a boolean list.
constexpr int Until = 156;
constexpr int LoopInstruction = 157;
constexpr int Loop = 158;
constexpr int IfInstruction = 159;
constexpr int Then = 160;
constexpr int Else = 161;
constexpr int NoOp = 162;
constexpr int Comment = 163;
constexpr int Rescue = 164;
constexpr int Retry = 165;
constexpr int SetFocus = 254;

// Binding ids: the children of a Bindings map, one per bindable property.
namespace binding {
constexpr int MultiLine = 194;
constexpr int TextAlignment = 198;
// X, Width, Title, Color and others have namesakes in zvid with other numbers: X is 7 there and
// 207 here. After "using namespace zvid" a plain X means 7, so these need binding:: in front.
constexpr int X = 207;
constexpr int Y = 208;
constexpr int Width = 209;
constexpr int Height = 210;
constexpr int Title = 211;
constexpr int Color = 213;
constexpr int ClientEdge = 214;
constexpr int StaticEdge = 215;
constexpr int ModalFrame = 216;
constexpr int Transparent = 217;
constexpr int Group = 218;
constexpr int TabStop = 219;
constexpr int FontName = 220;
constexpr int FontSize = 221;
constexpr int FontStyle = 222;
constexpr int Colored = 229;
constexpr int EnvokeOnEscape = 230;
constexpr int EnvokeOnEnter = 231;
constexpr int VAlignment = 232;
constexpr int FormTypeBinding = 234;
constexpr int ModalBinding = 250;
constexpr int SeparateBinding = 251;
constexpr int DisplayOnceBinding = 253;
constexpr int AllEditEnabledBinding = 255;
// First and Last reach beyond the ids listed here, which run from 194 to 255. A number between
// them need not be a binding: DefinedChange (185), the splitter signs from 223 and SetFocus (254)
// lie there too.
constexpr int First = 184;
constexpr int Last = 269;
} // namespace binding

} // namespace zvid
