// The Basic page.
#include "CBasicPropPage.h"

#include "BasicValues.h"
#include "CColorPickerDlg.h"
#include "CFontDialog.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <string>

// Drives the page from static tables: one describes the property rows, another ties the on/off
// rows to window style bits, and the rest supply binding ids and bitmaps through the virtual
// getters. What is shown comes from the first selected widget or the edited node. A click arrives
// in ActivateItem, which toggles a flag or opens the font dialog or colour picker, and a typed
// label arrives in WriteLabel, which goes on to the title or the geometry. A change that is
// accepted ends in MarkModified, while a cancelled dialog or rejected text leaves the form as it
// was.
IMPLEMENT_DYNCREATE(CBasicPropPage, CTwoTreePropPage)

using namespace zvid;

namespace {

using Type = CEventTreeCtrl::FeatureType;
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

// Codes tie a row of kItems to the functions below, so a code changed here or in the table must
// change in kFlagBits too.
enum Code {
    FontCode = 47,
    FontNameCode = 48,
    FontSizeCode = 49,
    FontStyleCode = 50,
    ClientEdgeCode = 52,
    TabStopCode = 57,
};

// The third field is the code of the parent row, 0 for a top-level one: X names SizeCode and so
// hangs below Size. The rows whose sixth field is true are the ones IsEditableCode accepts.
constexpr TwoTreeItem kItems[] = {
    {TitleCode, "Title", 0, 5, 6, true, Type::StringType, "Title"},
    {SizeCode, "Size", 0, 7, 7, false, Type::AnyType, ""},
    {XCode, "X", SizeCode, 8, 9, true, Type::IntegerType, "X"},
    {YCode, "Y", SizeCode, 10, 11, true, Type::IntegerType, "Y"},
    {WidthCode, "Width", SizeCode, 12, 13, true, Type::IntegerType, "Width"},
    {HeightCode, "Height", SizeCode, 14, 15, true, Type::IntegerType, "Height"},
    {FontCode, "Font", 0, 16, 16, false, Type::AnyType, ""},
    {FontNameCode, "Name", FontCode, 22, 23, false, Type::StringType, "Font name"},
    {FontSizeCode, "Size", FontCode, 24, 25, false, Type::IntegerType, "Font size"},
    {FontStyleCode, "Style", FontCode, 26, 27, false, Type::IntegerType, "Font style"},
    {ColorCode, "Color", 0, 19, 21, false, Type::IntegerType, "Color"},
    {52, "Client edge", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {53, "Static edge", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {54, "Modal frame", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {55, "Transparent", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {56, "Group", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {TabStopCode, "Tab stop", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// Fifteen ids, as many as the rows of kItems without the two group rows Size and Font, which have
// no value of their own.
constexpr int kBindingIds[] = {211, 207, 208, 209, 210, 220, 221, 222, 213, 214, 215, 216, 217, 218, 219};

// The image numbers in kItems are positions in this list: 28 entries give 0 to 27, and the Style
// row uses 26 and 27. Inserting a bitmap in the middle shifts the pictures of the rows after it.
constexpr UINT kImageBitmaps[] = {479, 481, 480, 492, 507, 535, 536, 534, 526, 527, 530, 529, 528, 531,
                                  532, 533, 563, 538, 539, 545, 542, 541, 564, 568, 562, 566, 560, 567};
constexpr UINT kStateBitmaps[] = {489, 492, 507};

// The on/off items' bits: codes 52 to 55 in the extended style, 56 and 57 in the style.
struct FlagBit {
    int code;
    int bit;
    // The property below Window that holds the bit, Style or ExStyle.
    int word;
};
constexpr FlagBit kFlagBits[] = {
    {52, WS_EX_CLIENTEDGE, ExStyle},  {53, WS_EX_STATICEDGE, ExStyle}, {54, WS_EX_DLGMODALFRAME, ExStyle},
    {55, WS_EX_TRANSPARENT, ExStyle}, {56, WS_GROUP, Style},           {57, WS_TABSTOP, Style},
};

// Null means the code is no on/off row, which ActivateItem uses as its test before calling
// ToggleFlag.
const FlagBit* FlagOfCode(int code) {
    for (const FlagBit& flag : kFlagBits)
        if (flag.code == code)
            return &flag;
    return nullptr;
}

// Font style bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 4;
constexpr int kStrikeOut = 8;

// The words of the style bits, joined by commas; the font dialog's own text spells "StrikeOut".
CString StyleWords(int style, const char* strikeOut) {
    // The order here is the order of the words: style 5 is 1 + 4 and gives "Bold,Underline". Other
    // bits are ignored, so 16 alone still gives "Ordinary".
    const struct {
        int bit;
        const char* word;
    } words[] = {{kBold, "Bold"}, {kItalic, "Italic"}, {kUnderline, "Underline"}, {kStrikeOut, strikeOut}};
    std::string text;
    for (const auto& entry : words)
        if (style & entry.bit)
            text += (text.empty() ? "" : ",") + std::string(entry.word);
    return text.empty() ? CString("Ordinary") : CString(text.c_str());
}

} // namespace

CBasicPropPage::CBasicPropPage() : CTwoTreePropPage(IDD_BASIC_PAGE) {}

const TwoTreeItem* CBasicPropPage::Items(int& count) const {
    count = static_cast<int>(std::size(kItems));
    return kItems;
}

const int* CBasicPropPage::BindingIds(int& count) const {
    count = static_cast<int>(std::size(kBindingIds));
    return kBindingIds;
}

const UINT* CBasicPropPage::ImageBitmaps(int& count) const {
    count = static_cast<int>(std::size(kImageBitmaps));
    return kImageBitmaps;
}

const UINT* CBasicPropPage::StateBitmaps(int& count) const {
    count = static_cast<int>(std::size(kStateBitmaps));
    return kStateBitmaps;
}

CString CBasicPropPage::FontStyleText(int style) {
    return StyleWords(style, "Strikeout");
}

// Null both without a selection object and with an empty selection, so callers test the result
// before use.
CZVUsedWidget* CBasicPropPage::FirstWidget() const {
    CWidgetSelection* selection = GetSelection();
    return selection && selection->GetCount() > 0 ? selection->GetFirstWidget() : nullptr;
}

bool CBasicPropPage::FlagValue(int code) {
    const FlagBit* flag = FlagOfCode(code);
    CZVUsedWidget* widget = FirstWidget();
    if (!flag || !widget)
        return false;
    // A widget without the style word counts as having 0, so its flags show as off.
    return (GetPropIntDef(GetProp3(widget->GetNode(), Properties, Window, flag->word), 0) & flag->bit) != 0;
}

void CBasicPropPage::SetCodeText(int code, const char* text) {
    if (HTREEITEM item = FindItemByCode(code))
        m_propertyTree.SetItemText(item, text);
}

// Refills the text rows from the form. Without a widget the four geometry rows keep their old
// text, while the title and font rows are rewritten.
void CBasicPropPage::LoadTexts() {
    stobject* node = GetEditedNode();
    stobject* literal = FindTitleLiteral(node);
    SetCodeText(TitleCode, literal ? zvf_get_simple_item_value(literal) : "");
    if (CZVUsedWidget* widget = FirstWidget()) {
        const CRect& rect = widget->GetRect();
        // The order must follow the consecutive codes from XCode to HeightCode, as the loop takes
        // code - XCode as the index. A rectangle from 10,20 to 110,50 gives 10, 20, 100, 30, and
        // the 100 lands in the Width row.
        const int values[] = {rect.left, rect.top, rect.Width(), rect.Height()};
        for (int code = XCode; code <= HeightCode; ++code)
            SetCodeText(code, std::to_string(values[code - XCode]).c_str());
    }
    // A widget need not have a font: the rows then read blank, "0" and "Ordinary".
    stobject* font = GetProp3(node, Properties, Window, Font);
    stobject* name = font ? GetProp(font, FontName) : nullptr;
    // The tag is tested first, so a name that is not a plain string shows as blank.
    SetCodeText(FontNameCode,
                name && zvf_get_item_tag(name) == StringTag ? zvf_get_simple_item_value(name) : "");
    SetCodeText(FontSizeCode, std::to_string(GetPropIntDef(font ? GetProp(font, Size) : nullptr, 0)).c_str());
    SetCodeText(FontStyleCode, FontStyleText(GetPropIntDef(font ? GetProp(font, Style) : nullptr, 0)));
}

// The row's current image decides what a click does. A flag row reacts when it shows the off or on
// picture, and the colour row when it shows its unbound one, so a row with another picture, such
// as a bound colour, is left alone.
void CBasicPropPage::ActivateItem(HTREEITEM item, int code, int image) {
    if ((image == kOffImage || image == kOnImage) && FlagOfCode(code))
        ToggleFlag(item, code, image == kOffImage);
    else if (code == FontCode)
        OpenFontDialog();
    else if (code == ColorCode && image == ItemOfCode(ColorCode)->unboundImage)
        OpenColourPicker();
}

// Sets or clears one bit on the whole selection, although the state shown came from the first
// widget. The flag is used without a null test, so the code must have passed FlagOfCode, as in
// ActivateItem.
void CBasicPropPage::ToggleFlag(HTREEITEM item, int code, bool on) {
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    UpdateData(TRUE);
    const FlagBit* flag = FlagOfCode(code);
    selection->SetFlagOnAll(flag->bit, on, Properties, Window, flag->word);
    MarkModified();
    selection->RefreshAll();
    SetItemImages(item, on ? kOnImage : kOffImage, 0);
}

// Starts the dialog with the first widget's font and, on OK, gives the chosen font to the whole
// selection. Nothing is written before OK.
void CBasicPropPage::OpenFontDialog() {
    CZVUsedWidget* widget = FirstWidget();
    CWidgetSelection* selection = GetSelection();
    if (!widget || !selection)
        return;
    stobject* font = GetProp3(widget->GetNode(), Properties, Window, Font);
    stobject* name = font ? GetProp(font, FontName) : nullptr;
    // A font without a size opens the dialog at 8, although the tree shows 0 for it.
    LOGFONTA initial{};
    MakeLogFont(initial, name && zvf_get_item_tag(name) == StringTag ? GetPropStr(name) : "",
                GetPropIntDef(font ? GetProp(font, Size) : nullptr, 8),
                GetPropIntDef(font ? GetProp(font, Style) : nullptr, 0));
    // CF_INITTOLOGFONTSTRUCT makes the dialog start from the structure, and CF_EFFECTS adds the
    // underline, strikeout and colour controls whose results are read below.
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT, nullptr, this);
    // The dialog knows plain RGB values, so the default colour and system colours are converted
    // first.
    dialog.m_cf.rgbColors = ColourForDialog(GetPropIntDef(font ? GetProp(font, Color) : nullptr, 0));
    if (dialog.DoModal() != IDOK)
        return;
    // Weights above FW_NORMAL (400) count as bold, so a semi-bold 600 is stored as bold. Bold with
    // italic gives 1 | 2 = 3.
    const int style = (dialog.GetWeight() > FW_NORMAL ? kBold : 0) | (dialog.IsItalic() ? kItalic : 0) |
                      (dialog.IsUnderline() ? kUnderline : 0) | (dialog.IsStrikeOut() ? kStrikeOut : 0);
    // GetSize returns tenths of a point: 120 becomes 12, and 105 becomes 10 because the division
    // drops the half.
    const int size = dialog.GetSize() / 10;
    SetCodeText(FontNameCode, dialog.GetFaceName());
    SetCodeText(FontStyleCode, StyleWords(style, "StrikeOut"));
    SetCodeText(FontSizeCode, std::to_string(size).c_str());
    selection->SetString4OnAll(dialog.GetFaceName(), Properties, Window, Font, FontName);
    selection->SetInt4OnAll(size, Properties, Window, Font, Size);
    selection->SetInt4OnAll(style, Properties, Window, Font, Style);
    selection->SetInt4OnAll(static_cast<int>(dialog.GetColor()), Properties, Window, Font, Color);
    MarkModified();
    selection->RefreshAll();
}

void CBasicPropPage::OpenColourPicker() {
    CZVUsedWidget* widget = FirstWidget();
    // Only the first selected widget takes the colour.
    if (!widget || !PickWidgetColour(this, *widget))
        return;
    MarkModified();
    // No null test is needed here: FirstWidget found a widget, so there is a selection.
    GetSelection()->RefreshAll();
}

// The range test relies on the geometry codes being consecutive. Font rows are changed through the
// dialog instead.
bool CBasicPropPage::IsEditableCode(int code) const {
    return code == TitleCode || (code >= XCode && code <= HeightCode);
}

bool CBasicPropPage::WriteLabel(int code, const char* text) {
    if (code == TitleCode)
        return WriteTitle(text);
    return code >= XCode && code <= HeightCode && WriteGeometry(code, text);
}

// Blank text is refused, so a title cannot be emptied here. The text goes to the edited node, not
// to each selected widget.
bool CBasicPropPage::WriteTitle(const char* text) {
    stobject* node = GetEditedNode();
    CWidgetSelection* selection = GetSelection();
    if (IsBlank(text) || !node || !selection)
        return false;
    WriteTitleLiteral(node, text);
    MarkModified();
    selection->RefreshAll();
    return true;
}

bool CBasicPropPage::WriteGeometry(int code, const char* text) {
    stobject* node = GetEditedNode();
    CWidgetSelection* selection = GetSelection();
    int value = 0;
    // The order matters: ReadLabelNumber fills value before AcceptsWindowSide judges it. A failure
    // returns false before anything is written.
    if (!node || !selection || !ReadLabelNumber(text, value) || !AcceptsWindowSide(*this, code, value))
        return false;
    WriteRectSide(node, code, value);
    UpdateData(TRUE);
    // One argument at most carries the number and the others are 0: 40 typed as Width passes 0, 0,
    // 40, 0.
    selection->SetGeometryOnAll(code == XCode ? value : 0, code == YCode ? value : 0,
                                code == WidthCode ? value : 0, code == HeightCode ? value : 0);
    MarkModified();
    return true;
}
