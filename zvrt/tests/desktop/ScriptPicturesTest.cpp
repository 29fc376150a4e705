// What a Java program's form draws of Greek, Cyrillic and CJK text in each kind of window that shows
// a text of the program: a picture for a person to look at, and a check that each window draws the
// text's own letters, not the marks of missing ones.
#include "CustomerModel.h"
#include "FormLayout.h"
#include "ListViewColumns.h"
#include "UserInput.h"
#include "WindowPicture.h"

#include <commctrl.h>

#include <string>
#include <vector>

using namespace zvhost;

namespace {

// Each script's text, and one of as many characters that no font has, with the blanks in the same
// places: what a window draws for letters it has no glyph for.
struct Script {
    const char* name;
    const char* text;
    const char* missing;
};

const Script kScripts[] = {
    {"Greek", u8"\u03A9\u03BC\u03AD\u03B3\u03B1 \u03B1\u03B2\u03B3",
     u8"\uE000\uE000\uE000\uE000\uE000 \uE000\uE000\uE000"},
    {"Cyrillic", u8"\u041F\u0440\u0438\u0432\u0435\u0442 \u0436\u0443\u043A",
     u8"\uE000\uE000\uE000\uE000\uE000\uE000 \uE000\uE000\uE000"},
    {"CJK", u8"\u6F22\u5B57 \u65E5\u672C\u8A9E \u4E2D\u6587",
     u8"\uE000\uE000 \uE000\uE000\uE000 \uE000\uE000"},
};

enum class Kind { Label, Button, Edit, Cell };

// The customer's form: one row for each script, of a label, a button and an edit showing the
// script's text, and beside them a list view of one row per script. The window of kind k in row r is
// control 3 + 3 * r + k; the list view comes last.
struct Scripts : Customer {
    explicit Scripts(const std::vector<std::string>& texts) : Customer(HostKind::Java) {
        host.DefineClass("ROW").AddField("note", "Ljava/lang/String;");
        host.DefineClass("[LROW;").AddField("lower", "I");
        FakeClass& customer = host.DefineClass("CUSTOMER").AddField("rows", "[LROW;");
        std::vector<jvalue> rows;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            std::string field = "text" + std::to_string(r);
            customer.AddField(field, "Ljava/lang/String;");
            jstring text = host.NewString(texts[r]);
            host.SetFieldValue(object, field, MakeRef(text));
            jobject row = host.NewObject("ROW");
            host.SetFieldValue(row, "note", MakeRef(text));
            rows.push_back(MakeRef(row));
            zvtest::Chain bound = {zvtest::Attribute("CUSTOMER", field.c_str(), "Ljava/lang/String;")};
            const int y = 130 + 30 * static_cast<int>(r);
            Add(zvkind::Label, "", {10, y, 120, 24}).BindProperty(zvid::binding::Title, bound);
            Add(zvkind::Button, "", {140, y, 120, 24}).BindProperty(zvid::binding::Title, bound);
            Add(zvkind::EditStr, "", {270, y, 120, 24}).Bind(bound);
        }
        host.SetFieldValue(object, "rows", MakeRef(host.NewArray("LROW;", rows)));
        zvtest::Widget list = Add(zvkind::ListView, "", {400, 130, 140, 90}).Bind(Field("rows", "[LROW;"));
        AddColumn(list, {{zvtest::Attribute("ROW", "note", "Ljava/lang/String;")}, "java/lang/String", {}});
        itemlayout::WriteRect(form.Item(), {10, 10, 560, 250});
        Save();
    }

    static HWND Window(int row, Kind kind) { return Control(3 + 3 * row + static_cast<int>(kind)); }
    static HWND List(int rows) { return Control(3 + 3 * rows); }
};

// The text's area of the window of the kind in the row: the cell of the list view, else the window.
RECT TextArea(int row, int rows, Kind kind) {
    if (kind != Kind::Cell)
        return zvtest::ScreenRect(Scripts::Window(row, kind));
    HWND list = Scripts::List(rows);
    RECT cell = {};
    cell.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    return zvtest::ScreenRect(list, cell);
}

// The pixels of each text area, one string of colours each, from the form's picture.
std::vector<std::string> Drawn(int rows) {
    zvtest::WindowPixels pixels;
    std::vector<std::string> drawn;
    if (!pixels.Read(Customer::FormWindow()))
        return drawn;
    for (int r = 0; r < rows; ++r)
        for (Kind kind : {Kind::Label, Kind::Button, Kind::Edit, Kind::Cell}) {
            RECT area = TextArea(r, rows, kind);
            std::string colours;
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x)
                    colours += std::to_string(pixels.At({x, y})) + ",";
            drawn.push_back(colours);
        }
    return drawn;
}

// Shows the form with the texts, the focus out of the edits, and gives what its text areas drew;
// the picture is kept under the name when one is given.
std::vector<std::string> Show(const std::vector<std::string>& texts, const std::string& picture) {
    Scripts scripts(texts);
    std::vector<std::string> drawn;
    const int rows = static_cast<int>(texts.size());
    zvinput::Steps steps(
        {[] {
             ::SetFocus(Customer::Control(1));
             SetWindowPos(Customer::FormWindow(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         },
         [] {
             RedrawWindow(Customer::FormWindow(), nullptr, nullptr,
                          RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
         },
         [&] {
             if (!picture.empty())
                 EXPECT_TRUE(zvtest::SaveWindowPicture(Customer::FormWindow(),
                                                       zvtest::PictureFolder("zvrt") + "\\" + picture));
             drawn = Drawn(rows);
             PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0);
         }});
    scripts.script = [&] { steps.Start(); };
    scripts.Display();
    return drawn;
}

} // namespace

// Labels, buttons, edits and the list view's cells draw Greek, Cyrillic and CJK letters, each
// window kind the same: what each draws of a script's text differs from what it draws of letters no
// font has.
TEST(ScriptPictures, EveryTextWindowDrawsGreekCyrillicAndCjkLetters) {
    std::vector<std::string> texts, missing;
    for (const Script& script : kScripts) {
        texts.push_back(script.text);
        missing.push_back(script.missing);
    }
    const std::vector<std::string> drawn = Show(texts, "scripts.png");
    const std::vector<std::string> marks = Show(missing, "scripts-missing.png");
    ASSERT_EQ(std::size(kScripts) * 4, drawn.size());
    ASSERT_EQ(drawn.size(), marks.size());
    const char* kinds[] = {"label", "button", "edit", "list-view cell"};
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_TRUE(marks[i] != drawn[i]) << kScripts[i / 4].name << " in a " << kinds[i % 4];
}
