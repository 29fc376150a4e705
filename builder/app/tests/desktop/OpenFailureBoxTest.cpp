// The box of a file that does not open keeps its words and says why, as the store tells it: a
// recent file removed since it was closed, a binary file cut short and a text file with a keyword
// in the wrong case, each opened as the user opens it (its recent-file entry, File Open).
#include "BuilderAppFixture.h"

#include "FormFixture.h"
#include "IBAppResource.h"
#include "WindowScript.h"

#include <dlgs.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char kOpenCaption[] = "Open";

class OpenFailureBoxTest;

struct OpenCase {
    const char* name;
    const char* fileName;
    // Leaves the failing file at the path and gives the step that opens it as the user does.
    std::function<std::function<void()>(OpenFailureBoxTest&, const std::string&)> make;
    // The store's words for why, which the box shows.
    std::vector<std::string> reason;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenFailureBoxTest : public BuilderAppTest, public ::testing::WithParamInterface<OpenCase> {
public:
    void WriteShopFile(const std::string& path) const {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        file.SaveAs(path);
    }
    // File Open, the name typed into its dialog and the dialog confirmed.
    std::function<void()> ThroughFileOpen(const std::string& path) {
        return [this, path] {
            WindowScript type(kOpenCaption, [path](HWND dialog) {
                ::SetDlgItemTextA(dialog, ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1, path.c_str());
                ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
            Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
            Pump();
            EXPECT_TRUE(type.Ran()) << "the File Open dialog came up";
        };
    }
    // The file opened and closed again, so that it heads the recent-file list, then taken away.
    std::function<void()> RemovedRecentFile(const std::string& path) {
        WriteShopFile(path);
        CDocument* document = app_->OpenDocumentFile(path.c_str());
        EXPECT_NE(document, nullptr);
        if (document)
            document->OnCloseDocument();
        Pump();
        EXPECT_TRUE(::DeleteFileA(path.c_str()));
        return [this] {
            Frame()->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
            Pump();
        };
    }
};

void WriteText(const std::string& path, const std::string& text) {
    zvtest::WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

const OpenCase kCases[] = {
    {"RemovedRecentFile",
     "gone.zvf",
     [](OpenFailureBoxTest& test, const std::string& path) { return test.RemovedRecentFile(path); },
     {"the file could not be opened"}},
    {"BinaryFileCutShort",
     "cut.zvf",
     [](OpenFailureBoxTest& test, const std::string& path) {
         test.WriteShopFile(path);
         std::vector<unsigned char> bytes = zvtest::ReadBytes(path);
         bytes.resize(bytes.size() / 2);
         zvtest::WriteBytes(path, bytes);
         return test.ThroughFileOpen(path);
     },
     {"the file ends before its data does"}},
    {"TextFileWithAKeywordInTheWrongCase",
     "wrong.zvt",
     [](OpenFailureBoxTest& test, const std::string& path) {
         WriteText(path, "\"Zorvel text resource file\"\r\nText Form Version = 1\r\nProject type = 30\r\n"
                         "Project name = \"shop\"\r\nCustom data = 0\r\nFirst Form Id = 1\r\n"
                         "class \"CUSTOMER\"\r\nend -- CUSTOMER\r\n");
         return test.ThroughFileOpen(path);
     },
     {"Line: 7", "\"class\" where \"Class\" was expected"}},
};

TEST_P(OpenFailureBoxTest, TheBoxKeepsItsWordsAndSaysWhy) {
    const std::string path = scratch_.File(GetParam().fileName);
    std::function<void()> open = GetParam().make(*this, path);
    boxes_->Clear();

    open();

    ASSERT_EQ(1u, boxes_->Boxes().size()) << ::testing::PrintToString(boxes_->Texts());
    const zvtest::RecordedBox& box = boxes_->Boxes()[0];
    EXPECT_EQ("Error opening resource file", box.caption);
    const std::string words = "Cannot load resource file:\n" + path + "\n(file not exist or corrupted).\n";
    ASSERT_EQ(0u, box.text.rfind(words, 0)) << box.text;
    const std::string why = box.text.substr(words.size());
    for (const std::string& word : GetParam().reason)
        EXPECT_NE(std::string::npos, why.find(word)) << why;
    EXPECT_EQ(std::string::npos, why.find(path)) << "the path is named once";
    EXPECT_TRUE(Frame()->Documents().empty());
}

INSTANTIATE_TEST_SUITE_P(Opens, OpenFailureBoxTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
