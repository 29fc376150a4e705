// A resource document whose save is made to fail: its file in a folder of its own, one form's
// editor open, an unsaved change, and the causes a save can meet (a read-only file, a file held
// open without sharing, a folder that has gone), each made and taken away again.
#pragma once

#include "BuilderAppFixture.h"

#include <windows.h>

#include <string>
#include <vector>

class CZVProjDoc;

enum class SaveCause { ReadOnly, HeldOpen, FolderGone };

class SaveFailureTest : public BuilderAppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Make(SaveCause cause);
    void TakeAway();
    // The folder's files other than the document's own: a temporary file left behind.
    std::vector<std::string> StrayFiles() const;
    // What the system says for the failure, as the box must show it.
    static std::string SystemReason(DWORD code);
    std::string StatusText() const;
    std::vector<unsigned char> FileBytes() const;
    // The change made before the save reached the file.
    bool FileHasTheChange() const;
    // The box's text names the file and gives the reason.
    void ExpectBoxNaming(const zvtest::RecordedBox& box, const std::string& path, DWORD code) const;
    // Everything the issue of a failed save asks: the old bytes, no temporary file, the document
    // still modified with its editor open.
    void ExpectNothingLost() const;

    std::string folder_;
    std::string path_;
    std::vector<unsigned char> oldBytes_;
    CZVProjDoc* document_ = nullptr;
    SaveCause cause_ = SaveCause::ReadOnly;
    bool made_ = false;
    HANDLE holder_ = INVALID_HANDLE_VALUE;
};
