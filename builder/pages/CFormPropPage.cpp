// The Form page.
#include "CFormPropPage.h"

#include "AfxMsgMap.h"
#include "BasicValues.h"
#include "BindingMap.h"
#include "CControlPropSheet.h"
#include "CDataExchange.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CMenuBar.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

#include <iterator>
#include <string>

// Edits the form itself through a tree of rows, where each row is a value typed into its label, a
// choice of form type, a colour or an on/off switch. LoadTexts fills the rows from the form widget
// and its node; ActivateItem handles clicks, and WriteLabel handles finished label edits. On/off
// rows pass through FlagValue and WriteFlag, which look up in kFormFlags where the value is
// stored. Changes go into the form's node, and where the widget or its window keeps its own state,
// that is updated in the same step. A change of the binding check box refreshes the type rows and
// the state images, since both depend on whether a binding is in force.
IMPLEMENT_DYNCREATE(CFormPropPage, CStyleTreePropPage)

using namespace zvid;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

enum Code {
    NumberCode = 66,
    TypeCode = 67,
    // The type codes run without a gap from 68 to 74, and the stored form type is the code minus
    // FirstTypeCode. Dialog is thus 0, Popup window 2 and Tab page 6, so reordering these rows
    // would change the meaning of stored forms.
    FirstTypeCode = 68,
    LastTypeCode = 74,
    UserMenuCode = 77,
    DisplayOnceCode = 93,
    AllEditEnabledCode = 104,
};

constexpr TwoTreeItem kItems[] = {
    {TitleCode, "Title", 0, 3, 4, false, Type::StringType, "Title"},
    {NumberCode, "Number", 0, 5, 5, false, Type::AnyType, "Number"},
    {TypeCode, "Type", 0, 7, 8, false, Type::IntegerType, "Form type"},
    {68, "Dialog", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {69, "Child window", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {70, "Popup window", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {71, "Overlapped", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {72, "MDI Frame", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {73, "MDI Child", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {74, "Tab page", TypeCode, 9, 10, false, Type::IntegerType, "Form type"},
    {SizeCode, "Size", 0, 11, 11, false, Type::AnyType, ""},
    {XCode, "X", SizeCode, 12, 13, false, Type::IntegerType, "X"},
    {YCode, "Y", SizeCode, 14, 15, false, Type::IntegerType, "Y"},
    {WidthCode, "Width", SizeCode, 16, 17, false, Type::IntegerType, "Width"},
    {HeightCode, "Height", SizeCode, 18, 19, false, Type::IntegerType, "Height"},
    {ColorCode, "Color", 0, 20, 21, false, Type::IntegerType, "Color"},
    {75, "Title bar", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {76, "System menu", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {UserMenuCode, "User menu", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {78, "Minimize button", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {79, "Maximize button", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {80, "Tool window", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {81, "Context help", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {82, "Centered", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {83, "Minimized", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {84, "Maximized", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {85, "Topmost", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {86, "Clip siblings", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {87, "Clip children", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {55, "Transparent", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {52, "Client edge", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {53, "Static edge", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {8, "Border", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {88, "Dialog frame", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {54, "Modal frame", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {89, "Thick frame", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {90, "Modal", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {91, "Separate", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {92, "Auto Update", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {93, "Display once", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {104, "All Edit enabled", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// Where an on/off item of the form lives: a bit of the style word or of the extended style, a
// boolean of the form's settings with its default, or the menu item.
enum FlagPlace { InStyle, InExStyle, InBoolean, InMenu };
// Says where one on/off row reads and writes its value. The place decides which of the other
// fields count: the bit for the two style words, the last three for a boolean, and none of them
// for the menu.
struct FormFlag {
    int code;
    FlagPlace place;
    int bit;
    // The boolean's path under the form's settings, and its value when the item is missing.
    int group = 0;
    // The entry's key below the group, so the full path is Properties, group, sign.
    int sign = 0;
    // Used for reading only; WriteFlag stores the boolean explicitly whichever way it is switched.
    int byDefault = 0;
};
// Has to hold the same codes as kFlags below. A row listed only there would read as off, and
// switching it would do nothing, because FormFlagOfCode would not find it.
constexpr FormFlag kFormFlags[] = {
    {75, InStyle, WS_CAPTION},
    {76, InStyle, WS_SYSMENU},
    {UserMenuCode, InMenu, 0},
    {78, InStyle, WS_MINIMIZEBOX},
    {79, InStyle, WS_MAXIMIZEBOX},
    {80, InExStyle, WS_EX_TOOLWINDOW},
    {81, InExStyle, WS_EX_CONTEXTHELP},
    {82, InStyle, DS_CENTER},
    {83, InStyle, WS_MINIMIZE},
    {84, InStyle, WS_MAXIMIZE},
    {85, InExStyle, WS_EX_TOPMOST},
    {86, InStyle, WS_CLIPSIBLINGS},
    {87, InStyle, WS_CLIPCHILDREN},
    {55, InExStyle, WS_EX_TRANSPARENT},
    {52, InExStyle, WS_EX_CLIENTEDGE},
    {53, InExStyle, WS_EX_STATICEDGE},
    {8, InStyle, WS_BORDER},
    {88, InStyle, WS_DLGFRAME},
    {54, InExStyle, WS_EX_DLGMODALFRAME},
    {89, InStyle, WS_THICKFRAME},
    {90, InBoolean, 0, FormGroup, Modal, 1},
    {91, InBoolean, 0, FormGroup, Separate, 0},
    {92, InBoolean, 0, Window, AutoUpdate, 1},
    {DisplayOnceCode, InBoolean, 0, FormGroup, DisplayOnce, 0},
    {AllEditEnabledCode, InBoolean, 0, FormGroup, AllEditEnabled, 1},
};

// The base's flag table covers every on/off item; where each one lives is the form's own table.
constexpr StyleFlag kFlags[] = {
    {75, 0}, {76, 0}, {77, 0}, {78, 0}, {79, 0}, {80, 0}, {81, 0},  {82, 0}, {83, 0},
    {84, 0}, {85, 0}, {86, 0}, {87, 0}, {55, 0}, {52, 0}, {53, 0},  {8, 0},  {88, 0},
    {54, 0}, {89, 0}, {90, 0}, {91, 0}, {92, 0}, {93, 0}, {104, 0},
};

constexpr int kBindingIds[] = {211, 233, 234, 207, 208, 209, 210, 213, 235, 236, 237,
                               238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 217,
                               214, 215, 192, 248, 216, 249, 250, 251, 252, 253, 255};

constexpr UINT kImageBitmaps[] = {479, 481, 480, 535, 536, 574, 575, 571, 572, 142, 573,
                                  534, 526, 527, 530, 529, 528, 531, 532, 533, 545, 541};
// Five entries rather than the three of the other pages here: the last two, at indexes 3 and 4,
// are the states used for rows that hold a typed value.
constexpr UINT kStateBitmaps[] = {489, 488, 489, 492, 507};
constexpr int kUnboundValueState = 3;
constexpr int kBoundValueState = 4;
constexpr int kTypeCount = LastTypeCode - FirstTypeCode + 1;

// Returns null for a code that is not an on/off row; FlagValue then answers false and WriteFlag
// does nothing.
const FormFlag* FormFlagOfCode(int code) {
    for (const FormFlag& flag : kFormFlags)
        if (flag.code == code)
            return &flag;
    return nullptr;
}

} // namespace

// The binding check box is handled here in place of the base class, so OnFormDefinedChange calls
// the base's handler itself.
BEGIN_MESSAGE_MAP(CFormPropPage, CStyleTreePropPage)
ON_BN_CLICKED(IDC_LOCK_WIDGETS, &CFormPropPage::OnLockClicked)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CFormPropPage::OnFormDefinedChange)
END_MESSAGE_MAP()

CFormPropPage::CFormPropPage() : CStyleTreePropPage(IDD_FORM_PAGE) {}

const TwoTreeItem* CFormPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CFormPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CFormPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CFormPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

const StyleFlag* CFormPropPage::Flags(int& count) const {
    count = static_cast<int>(std::size(kFlags));
    return kFlags;
}

// No choice is offered to the base, because the form type is a number of its own and not bits of
// the style word. ChooseType and ShowType do that work instead.
const StyleChoice* CFormPropPage::Choices(int& count) const {
    count = 0;
    return nullptr;
}

void CFormPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleTreePropPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_LOCK_WIDGETS, m_nLocked);
}

// Reads the stored value from the form's node, not from the window on screen. A missing style word
// counts as 0, so all its switches read as off. A missing boolean takes its table default: a form
// without the Modal entry shows "Modal" on, while one without Separate shows "Separate" off. The
// menu has no boolean at all; it is on when the node has a Menu entry.
bool CFormPropPage::FlagValue(int code) {
    const FormFlag* flag = FormFlagOfCode(code);
    CZVDefaultWidget* form = GetFormWidget();
    if (!flag || !form)
        return false;
    stobject* node = form->GetNode();
    switch (flag->place) {
    case InStyle:
        return (GetPropIntDef(GetProp3(node, Properties, Window, Style), 0) & flag->bit) != 0;
    case InExStyle:
        return (GetPropIntDef(GetProp3(node, Properties, Window, ExStyle), 0) & flag->bit) != 0;
    case InBoolean:
        // Older forms lack some switches; the run time reads a missing one as its default too.
        return GetPropBoolDef(GetProp3(node, Properties, flag->group, flag->sign), flag->byDefault) != 0;
    default:
        return GetProp(node, Menu) != nullptr;
    }
}

// The counterpart of FlagValue, writing to the same place that it reads. Both style words share
// one call and differ only in the last key of the path.
void CFormPropPage::WriteFlag(int code, bool on) {
    const FormFlag* flag = FormFlagOfCode(code);
    CZVDefaultWidget* form = GetFormWidget();
    if (!flag || !form)
        return;
    switch (flag->place) {
    case InStyle:
    case InExStyle:
        form->SetPropFlag(flag->bit, on, Properties, Window, flag->place == InStyle ? Style : ExStyle);
        break;
    case InBoolean:
        form->SetPropBool(on, Properties, flag->group, flag->sign);
        break;
    default:
        SwitchMenu(on);
    }
    // Runs after each kind of switch, so the widget takes over the new values only once they are
    // in the node.
    form->ApplyProperties();
}

// Keeps two things in step, the Menu entry in the node and the strip in the form window. Without a
// window it changes neither. Switching on what is already on adds no second entry and no second
// strip.
void CFormPropPage::SwitchMenu(bool on) {
    CFormEditWnd* window = GetFormWindow();
    if (!window)
        return;
    stobject* node = GetFormWidget()->GetNode();
    if (on) {
        // The entry has to exist before the strip, which is constructed on it. An entry that is
        // already there is kept with its contents.
        stobject* menu = GetProp(node, Menu);
        if (!menu)
            menu = zvf_add_property(node, OrderedTag, Menu, nullptr);
        if (!window->GetMenuBar())
            window->SetMenuBar(new CMenuBar(window, menu));
    } else {
        // The strip goes before the item it shows, so that nothing of it reads a deleted entry.
        if (CMenuBar* strip = window->GetMenuBar()) {
            // The popup is closed while the strip still exists, and the window lets go of its
            // pointer before the strip is deleted, so the window does not hold a dangling one.
            strip->DestroyBarPopup();
            window->SetMenuBar(nullptr);
            delete strip;
        }
        if (stobject* menu = GetProp(node, Menu))
            zvf_delete_property(menu);
        // A new strip fits the window itself once it has its height; a deleted one leaves that
        // to the page.
        window->SendMessage(WM_COMMAND, ID_FIT_HEIGHT, 0);
    }
    // The Menu page comes and goes with the strip at once, so that no page reads a deleted one.
    if (CControlPropSheet* sheet = GetSheet())
        sheet->UpdatePages(nullptr);
}

// Gives the rows with typed values the state image that tells whether their binding is in force.
// It has to run again whenever a binding is switched, as OnFormDefinedChange does.
void CFormPropPage::ShowValueStates() {
    for (int code : {int{TitleCode}, int{XCode}, int{YCode}, int{WidthCode}, int{HeightCode}}) {
        const bool inForce = IsBindingInForce(BindingOfCode(code));
        m_propertyTree.SetItemState(FindItemByCode(code),
                                    INDEXTOSTATEIMAGEMASK(inForce ? kBoundValueState : kUnboundValueState),
                                    TVIS_STATEIMAGEMASK);
    }
    // The number has no binding, so its image is fixed.
    m_propertyTree.SetItemState(FindItemByCode(NumberCode), INDEXTOSTATEIMAGEMASK(kUnboundValueState),
                                TVIS_STATEIMAGEMASK);
}

// Resets all type rows to the same state first and then ticks the stored one, so a tick left from
// an earlier form does not remain.
void CFormPropPage::ShowType() {
    CZVDefaultWidget* form = GetFormWidget();
    // A form without a stored type counts as 0, Dialog. The key is written with its namespace
    // because the alias Type above names the feature type.
    const int type = GetPropIntDef(GetProp3(form->GetNode(), Properties, FormGroup, zvid::Type), 0);
    HTREEITEM group = FindItemByCode(TypeCode);
    for (HTREEITEM option = m_propertyTree.GetChildItem(group); option;
         option = m_propertyTree.GetNextSiblingItem(option))
        m_propertyTree.SetItemState(option, INDEXTOSTATEIMAGEMASK(kBoundState), TVIS_STATEIMAGEMASK);
    // A stored number outside 0 to 6 has no row, so none is ticked.
    if (type >= 0 && type < kTypeCount)
        SelectChoiceItem(m_propertyTree, FindItemByCode(FirstTypeCode + type));
}

void CFormPropPage::LoadTexts() {
    CZVDefaultWidget* form = GetFormWidget();
    if (!form)
        return;
    ShowValueStates();
    stobject* literal = FindTitleLiteral(form->GetNode());
    // The label becomes the value itself, so that editing the row edits the title. A form without
    // a title literal gets an empty label.
    m_propertyTree.SetItemText(FindItemByCode(TitleCode), literal ? zvf_get_simple_item_value(literal) : "");
    m_propertyTree.SetItemText(FindItemByCode(NumberCode), std::to_string(form->GetNumber()).c_str());
    ShowType();
    const CRect& rect = form->GetRect();
    // The order must match the codes from XCode to HeightCode, which index this array. A rectangle
    // from (10, 20) to (110, 70) gives 10, 20, 100 and 50, because the last two rows show the size
    // and not the right and bottom edges.
    const int values[] = {rect.left, rect.top, rect.Width(), rect.Height()};
    for (int code = XCode; code <= HeightCode; ++code)
        m_propertyTree.SetItemText(FindItemByCode(code), std::to_string(values[code - XCode]).c_str());
    // Sets only the field; the check box follows at the next UpdateData(FALSE).
    m_nLocked = form->IsLocked() ? 1 : 0;
}

// Takes out the clicks the base cannot serve, the type rows and the colour. The colour row opens
// the picker only when the click came with its unbound image; with any other image the base
// handles it.
void CFormPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    if (code >= FirstTypeCode && code <= LastTypeCode)
        ChooseType(item, code);
    else if (code == ColorCode && image == ItemOfCode(ColorCode)->unboundImage)
        OpenColourPicker();
    else
        CStyleTreePropPage::ActivateItem(item, code, image);
}

void CFormPropPage::ChooseType(HTREEITEM item, int code) {
    CZVDefaultWidget* form = GetFormWidget();
    // While a binding supplies the type, a click on a type row is ignored, so neither the tick nor
    // the stored number changes.
    if (!form || IsBindingInForce(BindingOfCode(code)))
        return;
    ShowBindingOfGroup(code, false);
    SelectChoiceItem(m_propertyTree, item);
    UpdateData(TRUE);
    // The row's code is turned into the stored number: MDI Frame, code 72, is written as 4.
    // ShowType reverses this when it loads.
    form->SetPropInt(code - FirstTypeCode, Properties, FormGroup, zvid::Type);
    MarkModified();
}

void CFormPropPage::OpenColourPicker() {
    CZVDefaultWidget* form = GetFormWidget();
    // A false result from the picker ends here, so the form is not marked as modified and not
    // repainted.
    if (!form || !PickWidgetColour(this, *form))
        return;
    MarkModified();
    if (CFormEditWnd* window = GetFormWindow())
        window->Invalidate();
}

// Only rows whose label is the value can be edited in place. This must accept the same codes that
// WriteLabel handles.
bool CFormPropPage::IsEditableCode(int code) const {
    return code == TitleCode || code == NumberCode || (code >= XCode && code <= HeightCode);
}

// Passes the edited text to the writer for its row. False means that the text was not taken over,
// either because there is no form, the code has no writer, or the writer refused it.
bool CFormPropPage::WriteLabel(int code, const char* text) {
    if (!GetFormWidget())
        return false;
    if (code == TitleCode)
        return WriteTitle(text);
    if (code == NumberCode)
        return WriteNumber(text);
    return code >= XCode && code <= HeightCode && WriteGeometry(code, text);
}

bool CFormPropPage::WriteTitle(const char* text) {
    // A blank title is refused, so the title cannot be emptied by editing the label.
    if (IsBlank(text))
        return false;
    CZVDefaultWidget* form = GetFormWidget();
    WriteTitleLiteral(form->GetNode(), text);
    MarkModified();
    form->ApplyProperties();
    return true;
}

bool CFormPropPage::WriteGeometry(int code, const char* text) {
    int value = 0;
    // Both checks come before the first change, so text that is not a number or a side that is not
    // accepted leaves the widget and the node as they were.
    if (!ReadLabelNumber(text, value) || !AcceptsWindowSide(*this, code, value))
        return false;
    CZVDefaultWidget* form = GetFormWidget();
    // Only the edited side carries its value and the other three are passed as 0: a width of 300
    // becomes SetGeometry(0, 0, 300, 0). The same single side is then written to the node.
    form->SetGeometry(code == XCode ? value : 0, code == YCode ? value : 0, code == WidthCode ? value : 0,
                      code == HeightCode ? value : 0);
    WriteRectSide(form->GetNode(), code, value);
    MarkModified();
    return true;
}

bool CFormPropPage::WriteNumber(const char* text) {
    UpdateData(TRUE);
    int number = 0;
    if (!ReadLabelNumber(text, number))
        return false;
    CZVDefaultWidget* form = GetFormWidget();
    // Leaving the number as it is succeeds without touching the base or marking the form as
    // modified. It also keeps the check below from finding the form's own number in use.
    if (number == form->GetNumber())
        return true;
    zvbase* base = form->GetProject() ? form->GetProject()->GetBase() : nullptr;
    if (!base || !form->GetClass())
        return false;
    const CString className = form->GetClass()->GetName();
    // The number is accepted only if the call hands back that same number; any other result counts
    // as taken. The check is made within the form's class, so forms of different classes may share
    // a number.
    if (zvf_is_form_id_used(base, className, number) != number) {
        ExplainRefusal("This number is alreary used by another form of this class!", "Sorry");
        return false;
    }
    // The base is told the old number and the new one, so this has to happen before SetNumber
    // replaces the old one in the widget.
    zvf_set_new_id(base, className, form->GetNumber(), number);
    form->SetNumber(number);
    // The document's forms list shows the number as it shows the title.
    form->ApplyProperties();
    MarkModified();
    return true;
}

void CFormPropPage::OnLockClicked() {
    // Brings the check box into m_nLocked first; otherwise the form would get the state from
    // before the click.
    UpdateData(TRUE);
    if (CZVDefaultWidget* form = GetFormWidget())
        form->SetLocked(m_nLocked);
}

void CFormPropPage::OnFormDefinedChange() {
    // The base's handler goes first, because the code below reads the resulting m_nDefined and the
    // bindings it may have changed.
    OnStyleDefinedChange();
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    // The "Type" row and its seven options share one binding, so the whole group is redrawn
    // whichever of them is selected. Once the binding is switched off, the stored type is ticked
    // again.
    if (code >= TypeCode && code <= LastTypeCode) {
        ShowBindingOfGroup(code, m_nDefined != 0);
        if (!m_nDefined)
            ShowType();
    }
    ShowValueStates();
}
