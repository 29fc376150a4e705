// A new resource file made as a user makes one: the frame's New command, the wizard's pages
// filled in and Finish clicked; and a folder's files with their bytes, to compare before and
// after what the builder did there.
#pragma once

#include "BuilderAppFixture.h"

#include <map>
#include <string>
#include <vector>

class CZVProjDoc;

class NewResourceTest : public BuilderAppTest {
public:
    enum class Program { Java, Eiffel };

protected:
    void TearDown() override;

    // The Eiffel page then lists one Halvern project, "shop", whose folder is this one.
    void PutEiffelProjectIn(const std::string& folder);
    // The wizard through the frame's New command: a new project and the kind of program clicked,
    // the name typed (null keeps the wizard's own), Next, the folder typed (Java) or the listed project kept
    // (Eiffel), Finish. A wizard that answers Finish with a box is cancelled. The new file's
    // document, or null.
    CZVProjDoc* NewResource(Program program, const std::string& folder, const char* name = nullptr);

    using Files = std::map<std::string, std::vector<unsigned char>>;
    // The files of the folder by name, with their bytes.
    static Files FolderFiles(const std::string& folder);

    // The text of the wizard's file-name box as it was first shown, and as it stood at Finish.
    std::string proposed_;
    std::string shownAtFinish_;
};

// Both kinds of program, for the tests that run for each, named after them.
const NewResourceTest::Program kPrograms[] = {NewResourceTest::Program::Java,
                                              NewResourceTest::Program::Eiffel};
std::string ProgramName(const ::testing::TestParamInfo<NewResourceTest::Program>& info);
