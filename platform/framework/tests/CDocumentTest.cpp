// Documents: the save-changes question on closing, saving through the Save As name.
#include "SampleAppFixture.h"

#include "MessageBoxHook.h"

using Documents = SampleAppTest;

// Each round opens a new document and must leave none behind, because the next round expects a
// count of exactly one.
TEST_F(Documents, ClosingAModifiedDocumentAsksAndFollowsTheAnswer) {
    const struct {
        int answer;
        // Stands for the name chosen in Save As. An empty string means that the user cancelled
        // there.
        const char* promptAnswer;
        bool closed;
        bool saved;
    } cases[] = {
        {IDCANCEL, "", false, false},
        {IDNO, "", true, false},
        {IDYES, "saved.smp", true, true},
        {IDYES, "", false, false}, // Save As cancelled: the document stays open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        app_->OnFileNew();
        ASSERT_EQ(1, app_->GetOpenDocumentCount());
        // GetNextDocTemplate and GetNextDoc advance the position they are given, so each needs a
        // variable and not a temporary.
        POSITION templates = app_->GetFirstDocTemplatePosition();
        CDocTemplate* docTemplate = app_->GetNextDocTemplate(templates);
        POSITION docs = docTemplate->GetFirstDocPosition();
        auto* doc = static_cast<CSampleDoc*>(docTemplate->GetNextDoc(docs));
        doc->SetModifiedFlag();
        app_->m_strNextPromptAnswer = *c.promptAnswer ? PathOf(c.promptAnswer).c_str() : "";

        zvtest::MessageBoxHook hook;
        hook.Answer(c.answer);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_EQ("Framework Sample", hook.Boxes()[0].caption);
        // A find result of 0 means that the text begins with this question; the rest of it may
        // vary.
        EXPECT_EQ(0u, hook.Boxes()[0].text.find("Save changes to Sample")) << hook.Boxes()[0].text;
        EXPECT_EQ(c.closed ? 0 : 1, app_->GetOpenDocumentCount());
        // The document may be touched only if it stayed open, since closing destroys the object
        // behind doc. CloseAllDocuments then clears it away for the next round.
        if (!c.closed) {
            EXPECT_TRUE(doc->IsModified());
            EXPECT_TRUE(doc->m_strSavedTo.IsEmpty());
            app_->CloseAllDocuments(TRUE);
        }
    }
}

TEST_F(Documents, SavingANamedDocumentWritesItWithoutAsking) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    doc->SetModifiedFlag();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(CString(PathOf("a.smp").c_str()).CompareNoCase(static_cast<CSampleDoc*>(doc)->m_strSavedTo), 0);
    EXPECT_FALSE(doc->IsModified());
    // The sample application logs a request for a file name, so the missing entry shows that the
    // known path was used.
    for (const std::string& entry : SampleLog())
        EXPECT_NE("prompt for a name", entry);
}

TEST_F(Documents, SavingAReadOnlyFileAsksForAnotherName) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    // The attribute makes the original file impossible to overwrite, so plain Save has to fall
    // back to asking for a name.
    ASSERT_TRUE(SetFileAttributesA(PathOf("a.smp").c_str(), FILE_ATTRIBUTE_READONLY));
    app_->m_strNextPromptAnswer = PathOf("copy.smp").c_str();
    Command(ID_FILE_SAVE);
    // Windows refuses to delete a read-only file, so the attribute is reset before the checks.
    SetFileAttributesA(PathOf("a.smp").c_str(), FILE_ATTRIBUTE_NORMAL);
    // Windows paths ignore case, so the comparison does too.
    EXPECT_EQ(0, static_cast<CSampleDoc*>(doc)->m_strSavedTo.CompareNoCase(PathOf("copy.smp").c_str()));
    EXPECT_EQ(0, doc->GetPathName().CompareNoCase(PathOf("copy.smp").c_str()));
    EXPECT_EQ(CString("copy.smp"), doc->GetTitle());
}

// The same frame is closed twice. Cancel has to leave the frame and the document alone, and No has
// to take both down.
TEST_F(Documents, ClosingTheMainFrameAsksForModifiedDocumentsAndCancelKeepsItOpen) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    doc->SetModifiedFlag();
    zvtest::MessageBoxHook hook;
    hook.Answer(IDCANCEL);
    MainFrame()->SendMessage(WM_CLOSE);
    ASSERT_NE(nullptr, app_->m_pMainWnd);
    EXPECT_EQ(1, app_->GetOpenDocumentCount());

    hook.Answer(IDNO);
    // The handle is saved now because the frame object cannot be asked for it once the window is
    // destroyed.
    HWND frame = MainFrame()->m_hWnd;
    MainFrame()->SendMessage(WM_CLOSE);
    // The hook keeps counting over both attempts: one box for Cancel and one for No.
    EXPECT_EQ(2u, hook.Boxes().size());
    EXPECT_EQ(nullptr, app_->m_pMainWnd);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(0, app_->GetOpenDocumentCount());
    MSG quit;
    // PM_NOREMOVE looks at WM_QUIT without taking it out of the queue.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE))
        << "the program ends with its main window";
}
