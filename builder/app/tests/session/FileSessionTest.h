// The designer started on a resource file of the test's own, as a person starts it with the file's
// name: the file written before the designer starts, the frame in front.
#pragma once

#include "FormFixture.h"
#include "FrontFrameTest.h"

#include <string>
#include <vector>

class FileSessionTest : public FrontFrameTest {
protected:
    void SetUp() override {
        path_ = scratch_.File("shop.zvf");
        {
            zvtest::ResourceFixture file(0xEFFE, "shop");
            WriteForms(file);
            file.SaveAs(path_);
        }
        FrontFrameTest::SetUp();
    }
    std::vector<std::string> Arguments() const override { return {path_}; }
    std::string Profile() const override {
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n";
    }
    // The forms of the file the designer opens.
    virtual void WriteForms(zvtest::ResourceFixture& file) = 0;

    std::string path_;
};
