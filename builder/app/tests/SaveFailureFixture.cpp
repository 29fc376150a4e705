// The failing-save fixture.
#include "SaveFailureFixture.h"

#include "CDisplayableClass.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

namespace {
// Prepares an open document with one unsaved change and then makes its file impossible to save in
// one of three ways. SetUp records the file's bytes before the change, Make sets up the obstacle
// and TakeAway removes it. The remaining methods compare what is on disk, in the boxes and in the
// status bar with what a failed or a later successful save should leave. The state shared between
// them is cause_, made_ and holder_, which also tell FileBytes where the file can be read.
const char kChangedAlias[] = "Customer details";
} // namespace

void SaveFailureTest::SetUp() {
    BuilderAppTest::SetUp();
    folder_ = scratch_.Path() + "\\project";
    path_ = WriteResourceFile("project\\shop.zvf", {{"CUSTOMER", 1, "Customer"}});
    document_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path_.c_str()));
    ASSERT_NE(document_, nullptr);
    CZVDefaultWidget* form = document_->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(form, nullptr);
    form->ShowFormWindow();
    // Lets the window messages run before the editor windows are counted.
    Pump();
    ASSERT_EQ(document_->FormWindows().size(), 1u);
    // The new editor gave the form its size; that is saved before the change under test.
    document_->Save();
    ASSERT_FALSE(document_->IsModified());
    // The form goes straight into the resource base, past the document, which is why the modified
    // flag is set by hand. Form 2 with this alias is what FileHasTheChange looks for later.
    zvf_add_form(document_->GetProject()->GetBase(), "CUSTOMER", 2, kChangedAlias);
    document_->SetModifiedFlag(TRUE);
    oldBytes_ = zvtest::ReadBytes(path_);
    ASSERT_FALSE(oldBytes_.empty());
    boxes_->Clear();
}

// The obstacle goes first, so that the base class finds the file and its folder under their usual
// names and free to use.
void SaveFailureTest::TearDown() {
    TakeAway();
    BuilderAppTest::TearDown();
}

void SaveFailureTest::Make(SaveCause cause) {
    // Both are set before the attempt, so TakeAway also runs for an attempt whose ASSERT failed.
    cause_ = cause;
    made_ = true;
    switch (cause) {
    case SaveCause::ReadOnly:
        ASSERT_TRUE(::SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY));
        break;
    case SaveCause::HeldOpen:
        // A share mode of 0 makes every other open of the file fail while this handle lives.
        holder_ = ::CreateFileA(path_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(holder_, INVALID_HANDLE_VALUE);
        break;
    case SaveCause::FolderGone:
        ASSERT_TRUE(::MoveFileA(folder_.c_str(), (folder_ + ".gone").c_str()));
        break;
    }
}

// Does nothing without a preceding Make, so a test may call it halfway to let a save succeed, and
// TearDown may call it again.
void SaveFailureTest::TakeAway() {
    if (!made_)
        return;
    made_ = false;
    switch (cause_) {
    case SaveCause::ReadOnly:
        EXPECT_TRUE(::SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL));
        break;
    case SaveCause::HeldOpen:
        EXPECT_TRUE(::CloseHandle(holder_));
        // FileBytes reads through the handle unless it has this value.
        holder_ = INVALID_HANDLE_VALUE;
        break;
    case SaveCause::FolderGone:
        EXPECT_TRUE(::MoveFileA((folder_ + ".gone").c_str(), folder_.c_str()));
        break;
    }
}

std::vector<std::string> SaveFailureTest::StrayFiles() const {
    std::vector<std::string> stray;
    // The folder has one name or the other, depending on whether it is moved away; the one that
    // does not exist gives no search handle and is skipped.
    for (const std::string& folder : {folder_, folder_ + ".gone"}) {
        WIN32_FIND_DATAA found{};
        HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do {
            const std::string name = found.cFileName;
            if (name != "." && name != ".." && name != "shop.zvf")
                stray.push_back(name);
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    return stray;
}

std::string SaveFailureTest::SystemReason(DWORD code) {
    char text[512] = "";
    ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                     sizeof text, nullptr);
    std::string reason = text;
    // System messages end in a line break: "Access is denied.\r\n" is cut at index 17. A text of
    // blanks only, or none at all, gives npos + 1 = 0 and so an empty string, which
    // ExpectBoxNaming refuses.
    reason.erase(reason.find_last_not_of("\r\n ") + 1);
    return reason;
}

std::string SaveFailureTest::StatusText() const {
    CString text;
    Frame()->GetMessageBar()->GetWindowText(text);
    return static_cast<LPCSTR>(text);
}

bool SaveFailureTest::FileHasTheChange() const {
    zvbase* saved = zvf_open_base(path_.c_str());
    if (!saved)
        return false;
    const char* alias = zvf_get_form_alias(saved, "CUSTOMER", 2);
    // A null alias counts as unchanged. The text is compared before the base is closed.
    const bool changed = alias && std::string(alias) == kChangedAlias;
    zvf_close_base(saved);
    return changed;
}

void SaveFailureTest::ExpectBoxNaming(const zvtest::RecordedBox& box, const std::string& path,
                                      DWORD code) const {
    EXPECT_NE(box.text.find("\"" + path + "\""), std::string::npos) << box.text;
    const std::string reason = SystemReason(code);
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(box.text.find("\n\n" + reason), std::string::npos) << box.text << "\nwanted: " << reason;
}

// A file held open without sharing is read through the handle that holds it.
std::vector<unsigned char> SaveFailureTest::FileBytes() const {
    if (holder_ == INVALID_HANDLE_VALUE)
        return zvtest::ReadBytes(cause_ == SaveCause::FolderGone && made_ ? folder_ + ".gone\\shop.zvf"
                                                                          : path_);
    std::vector<unsigned char> bytes(::GetFileSize(holder_, nullptr));
    DWORD read = 0;
    // Rewinds first, because an earlier read through the same handle leaves its position at the
    // end. If a step fails, read is still 0 and the result is empty; a short read is trimmed to
    // the bytes received.
    if (::SetFilePointer(holder_, 0, nullptr, FILE_BEGIN) != 0 || bytes.empty() ||
        !::ReadFile(holder_, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        bytes.clear();
    bytes.resize(read);
    return bytes;
}

// Valid while the obstacle is still in place or after it is gone, since FileBytes and StrayFiles
// handle both.
void SaveFailureTest::ExpectNothingLost() const {
    EXPECT_EQ(FileBytes(), oldBytes_);
    EXPECT_EQ(StrayFiles(), std::vector<std::string>{});
    EXPECT_TRUE(document_->IsModified());
    EXPECT_EQ(document_->FormWindows().size(), 1u);
    EXPECT_EQ(OnlyDocument(), document_);
}
