#include "CodePageText.h"
#include "CustomerModel.h"
#include "ListViewColumns.h"
#include "UserInput.h"

#include <commctrl.h>

#include <cstdint>
#include <string>

using namespace zvhost;
using namespace zvid;

namespace {

// A Java string with a NUL inside, of several scripts and a character beyond U+FFFF.
const std::string kNulText =
    std::string("a\0b ", 4) + u8"\U0001F600 \u05E9\u05DC\u05D5\u05DD \u03A9 \u041F \u6F22";
// The same as a window shows it: the NUL as the symbol for NUL.
const std::wstring kNulShown = L"a\u2400b \U0001F600 \u05E9\u05DC\u05D5\u05DD \u03A9 \u041F \u6F22";

constexpr double kSmall = 0.00012345;
constexpr std::int64_t kLong = 5000000000;
// A year beyond the 16 bits of the control's date, which shows it as its low 16 bits.
constexpr int kFarYear = 70000;

enum class Kind { RealEdit, StringEdit, LongEdit, StringCell, RealCell, DatePicker };

// A customer with one widget of the kind after the VIP check box, OK and Cancel (so its window is
// control 3), bound to a value that the widget shows in a form holding less than the value: a
// format of fewer digits, a window that ends its text at a NUL, a 32-bit control's date. ROW is the
// list view's row, with a note and an amount.
struct Holder : Customer {
    enum { kOk = 1, kWidget = 3 };

    Holder(HostKind kind, Kind widget) : Customer(kind) {
        host.DefineClass("ROW").AddField("note", "Ljava/lang/String;").AddField("amount", "D");
        host.DefineClass("[LROW;").AddField("lower", "I");
        host.DefineClass("CUSTOMER")
            .AddField("price", "D")
            .AddField("name", "Ljava/lang/String;")
            .AddField("total", "J")
            .AddField("rows", "[LROW;")
            .AddField("year", "I")
            .AddField("month", "I")
            .AddField("day", "I");
        row = host.NewObject("ROW");
        jobject rows = host.NewArray("LROW;", {MakeRef(row)});
        host.SetFieldValue(rows, "lower", MakeInt(1));
        host.SetFieldValue(object, "rows", MakeRef(rows));
        host.SetFieldValue(object, "price", MakeDouble(kSmall));
        host.SetFieldValue(object, "name", MakeRef(host.NewString(kNulText)));
        host.SetFieldValue(object, "total", MakeLong(kLong));
        host.SetFieldValue(row, "note", MakeRef(host.NewString(kNulText)));
        host.SetFieldValue(row, "amount", MakeDouble(kSmall));
        host.SetFieldValue(object, "year", MakeInt(kFarYear));
        host.SetFieldValue(object, "month", MakeInt(3));
        host.SetFieldValue(object, "day", MakeInt(14));
        AddWidget(widget);
        Save();
    }

    void AddWidget(Kind kind) {
        const itemlayout::Rect place = {10, 40, 260, 50};
        switch (kind) {
        case Kind::RealEdit:
            // A double attribute, as the builder writes it: the letter an Eiffel program's real needs.
            Add(zvkind::EditDouble, "", place).Bind({zvtest::Link{'v', "CUSTOMER", "price", "D", {}}});
            break;
        case Kind::StringEdit:
            Add(zvkind::EditStr, "", place).Bind(Field("name", "Ljava/lang/String;"));
            break;
        case Kind::LongEdit:
            Add(zvkind::EditInt, "", place).Bind(Field("total", "J"));
            break;
        case Kind::StringCell:
        case Kind::RealCell: {
            zvtest::Widget list = Add(zvkind::ListView, "", place).Bind(Field("rows", "[LROW;"));
            if (kind == Kind::StringCell)
                AddColumn(list,
                          {{zvtest::Attribute("ROW", "note", "Ljava/lang/String;")}, "java/lang/String", {}});
            else
                AddColumn(list, {{zvtest::Attribute("ROW", "amount", "D")}, "DOUBLE", {}});
            break;
        }
        case Kind::DatePicker: {
            zvtest::Widget picker = Add(zvkind::DateTime, "", place);
            const char* fields[] = {"year", "month", nullptr, "day"};
            for (int i = 0; i < 4; ++i)
                if (fields[i])
                    picker.SetValue({Action, 166 + i}, Field(fields[i], "I"));
            break;
        }
        }
    }

    // How often the program was asked to write any of its fields.
    int Writes() const {
        int writes = 0;
        for (const HostCall& call : host.Log())
            writes += call.slot >= 104 && call.slot <= 112 && call.name != "data_was_accepted" &&
                      call.name != "sys_id";
        return writes;
    }

    jobject row = nullptr;
};

std::wstring WideText(HWND window) {
    wchar_t text[128] = L"";
    GetWindowTextW(window, text, 128);
    return text;
}

std::wstring WideCell(HWND list) {
    wchar_t text[128] = L"";
    LVITEMW item = {};
    item.pszText = text;
    item.cchTextMax = 128;
    SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

std::wstring ShownDate(HWND picker) {
    SYSTEMTIME shown = {};
    SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    return std::to_wstring(shown.wYear) + L"-" + std::to_wstring(shown.wMonth) + L"-" +
           std::to_wstring(shown.wDay);
}

enum class Visit { Shown, Visited, OneCharacter };

} // namespace

// A field the user only looks at, or passes through, writes nothing into the program's object,
// whatever its window made of the value: a real in a format of fewer digits, a Java string with a
// NUL inside (shown whole, the NUL as its symbol), a long, a list view's cells of both, a year
// beyond the date control's 16 bits. One character the user changes writes what the field then
// shows, and only the field it changed.
TEST(UntouchedFields, AFieldTheUserDidNotChangeWritesNothingAndOneChangedWritesWhatItShows) {
    struct Case {
        const char* what;
        Kind kind;
        HostKind host;
        std::wstring shown;
        const char* typed; // the one character added at the end of the text
        // The value the widget is bound to as the test reads it, and what one character makes of it.
        std::string (*read)(Holder& holder);
        std::string held, changed;
    };
    auto price = [](Holder& h) { return std::to_string(h.host.FieldValue(h.object, "price").d); };
    auto name = [](Holder& h) { return h.host.Text(h.host.FieldValue(h.object, "name").l); };
    auto total = [](Holder& h) { return std::to_string(h.host.FieldValue(h.object, "total").j); };
    auto note = [](Holder& h) { return h.host.Text(h.host.FieldValue(h.row, "note").l); };
    auto amount = [](Holder& h) { return std::to_string(h.host.FieldValue(h.row, "amount").d); };
    auto date = [](Holder& h) {
        auto field = [&h](const char* f) { return std::to_string(h.host.FieldValue(h.object, f).i); };
        return field("year") + "-" + field("month") + "-" + field("day");
    };
    const Case cases[] = {
        {"real edit, Java", Kind::RealEdit, HostKind::Java, L"0.000", "1", price, std::to_string(kSmall),
         std::to_string(0.0001)},
        {"real edit, Eiffel", Kind::RealEdit, HostKind::Eiffel, L"0.000", "1", price, std::to_string(kSmall),
         std::to_string(0.0001)},
        {"string edit", Kind::StringEdit, HostKind::Java, kNulShown, "!", name, kNulText, kNulText + "!"},
        {"long edit", Kind::LongEdit, HostKind::Java, L"5000000000", "1", total, "5000000000", "50000000001"},
        {"string cell", Kind::StringCell, HostKind::Java, kNulShown, "!", note, kNulText, kNulText + "!"},
        {"real cell", Kind::RealCell, HostKind::Java, L"0.000", "1", amount, std::to_string(kSmall),
         std::to_string(0.0001)},
        {"date picker", Kind::DatePicker, HostKind::Java, L"4464-3-14", nullptr, date, "70000-3-14",
         "70000-4-14"},
    };
    for (const Case& c : cases)
        for (Visit visit : {Visit::Shown, Visit::Visited, Visit::OneCharacter}) {
            SCOPED_TRACE(std::string(c.what) + ", visit " + std::to_string(static_cast<int>(visit)));
            Holder holder(c.host, c.kind);
            std::wstring shown;
            auto widget = [] { return Customer::Control(Holder::kWidget); };
            auto cellOpens = [&] {
                POINT cell = CellPoint(widget(), 0, 0);
                zvinput::DoubleClick(widget(), MAKELPARAM(cell.x, cell.y));
            };
            const bool cell = c.kind == Kind::StringCell || c.kind == Kind::RealCell;
            zvinput::Steps steps({[&] {
                                      holder.host.ClearLog();
                                      shown = cell                         ? WideCell(widget())
                                              : c.kind == Kind::DatePicker ? ShownDate(widget())
                                                                           : WideText(widget());
                                      if (visit == Visit::Shown)
                                          return;
                                      if (cell)
                                          cellOpens();
                                      else if (c.kind == Kind::DatePicker)
                                          ::SetFocus(widget());
                                      else
                                          zvinput::Click(widget());
                                  },
                                  [&] {
                                      if (visit == Visit::OneCharacter && c.typed) {
                                          zvinput::Press(GetFocus(), VK_END);
                                          zvinput::Type(GetFocus(), c.typed);
                                      } else if (visit == Visit::OneCharacter) {
                                          zvinput::Press(GetFocus(), VK_RIGHT); // to the month
                                          zvinput::Press(GetFocus(), VK_UP);
                                      }
                                      if (visit != Visit::Shown)
                                          zvinput::Press(GetFocus(), cell ? VK_RETURN : VK_TAB);
                                  },
                                  [&] { zvinput::Click(Customer::Control(Holder::kOk)); }});
            holder.script = [&] { steps.Start(); };
            EXPECT_EQ(1, holder.Display());
            EXPECT_EQ(steps.Count(), steps.Ran());
            EXPECT_TRUE(shown == c.shown) << "shown as " << shown.size() << " characters";
            if (visit == Visit::OneCharacter) {
                EXPECT_EQ(c.changed, c.read(holder));
                EXPECT_EQ(1, holder.Writes());
            } else {
                EXPECT_EQ(c.held, c.read(holder));
                EXPECT_EQ(0, holder.Writes());
            }
        }
}
