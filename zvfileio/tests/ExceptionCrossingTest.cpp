// What the store raises reaches its callers: exception objects made inside the DLL, the bare
// system error code, and a stream's own exception passing back through the DLL.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include "zvfileio/streams/CMemoryFile.h"
#include "zvfileio/streams/CResourceFile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

using namespace storetest;

TEST(ExceptionCrossing, MexceptionFromTheDllIsCaughtByPointer) {
    // The handler copies the pointer out, so a null after the try means nothing was raised, and
    // the ASSERT stops the test before the fields are read.
    mexception* caught = nullptr;
    try {
        zvf_create_property(3, 1, nullptr);
    } catch (mexception* e) {
        caught = e;
    }
    ASSERT_NE(nullptr, caught);
    // The object is thrown by pointer, so the language does not destroy it when the handler ends;
    // whoever catches it has to delete it.
    std::unique_ptr<mexception> owned(caught);
    EXPECT_EQ(8, caught->code);
    EXPECT_EQ(3, caught->value);
    EXPECT_STREQ("Bad object tag,\nTag: 3", caught->message);

    zvtest::ResourceFileBuilder file;
    try {
        // The relative name is looked up from the current directory, so the test relies on no
        // x.zvt being there; 2 is the system's code for a file not found.
        zvf_appendfromtext_base(file.Base(), "x.zvt");
        ADD_FAILURE() << "nothing raised";
    } catch (mexception* e) {
        std::unique_ptr<mexception> failed(e);
        EXPECT_EQ(9, e->code);
        EXPECT_STREQ("Reading file,\nSystem error: 2, the file could not be opened", e->message);
    }
}

TEST(ExceptionCrossing, FileThatCannotBeCreatedRaisesTheBareSystemErrorCode) {
    zvtest::ScratchFolder folder;
    zvtest::ResourceFileBuilder file;
    // Handlers match arithmetic types without conversion, so an int or an unsigned long thrown
    // instead would pass the handler below and fail the test. If nothing is raised the 0 stays,
    // and neither accepted code equals it.
    unsigned code = 0;
    try {
        file.SaveAs(folder.Path() + "\\no such folder\\f.zvf");
    } catch (unsigned error) {
        code = error;
    }
    EXPECT_TRUE(code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) << code;
    EXPECT_TRUE(folder.Files().empty());
}

TEST(ExceptionCrossing, StreamFailuresTravelOutOfTheDllAsFileExceptions) {
    const unsigned char cut[] = {1, 0, 0, 0, 10, 7, 0};
    // The stream ends after these seven bytes, before the item is complete, so the failure comes
    // from the stream while zvf_read_prop is still reading.
    CResourceFile short_stream(cut, sizeof cut);
    try {
        zvf_read_prop(&short_stream);
        ADD_FAILURE() << "nothing raised";
    } catch (file_exception* e) {
        std::unique_ptr<file_exception> owned(e);
        EXPECT_EQ(file_exception::PastTheEnd, e->code);
    }

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    ASSERT_NE(nullptr, block);
    OwnedItem item(zvf_create_property(Integer, 1, "5"));
    {
        // The stream gets six bytes, too few for the item, so the write has to fail. The inner
        // block ends the stream's life before GlobalFree releases the memory it writes to.
        CMemoryFile fixed(block, 6, 0);
        try {
            zvf_write_prop(&fixed, item.get());
            ADD_FAILURE() << "nothing raised";
        } catch (file_exception* e) {
            std::unique_ptr<file_exception> owned(e);
            EXPECT_EQ(file_exception::PastTheEnd, e->code);
        }
    }
    GlobalFree(block);
}
