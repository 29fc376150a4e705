// The folder chooser lists no file, hides the boxes of names and types, and OK gives a path in
// the folder shown.
#include "CBrowseDirectory.h"

#include "ScratchFolder.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <commctrl.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
// The dialog is up once its explorer window is, which the hook's child sits in.
class CTestedBrowseDirectory : public CBrowseDirectory {
public:
    std::function<void(CTestedBrowseDirectory&)> m_onInitDone;
    HWND Explorer() const { return ::GetParent(m_hWnd); }

protected:
    void OnInitDone() override {
        CBrowseDirectory::OnInitDone();
        if (m_onInitDone)
            m_onInitDone(*this);
    }
};

BOOL CALLBACK FindListView(HWND window, LPARAM found) {
    char name[32] = "";
    ::GetClassNameA(window, name, sizeof(name));
    if (std::string(name) != WC_LISTVIEWA)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}
} // namespace

TEST(BrowseDirectory, OnlyTheFolderCanBeChosen) {
    zvtest::ScratchFolder scratch;
    std::ofstream(scratch.File("orders.zvf")) << "x";
    CTestedBrowseDirectory dialog;
    dialog.m_ofn.lpstrInitialDir = scratch.Path().c_str();
    std::vector<int> shown;
    int listed = -1;
    dialog.m_onInitDone = [&](CTestedBrowseDirectory& d) {
        for (int id : {stc3, edt1, cmb13, stc2, cmb1, chx1}) {
            HWND control = ::GetDlgItem(d.Explorer(), id);
            if (control && ::IsWindowVisible(control))
                shown.push_back(id);
        }
        HWND list = nullptr;
        ::EnumChildWindows(d.Explorer(), &FindListView, reinterpret_cast<LPARAM>(&list));
        listed = list ? static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
        ::PostMessageA(d.Explorer(), WM_COMMAND, IDOK, 0);
    };
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(0, listed);
    const std::string path = static_cast<LPCSTR>(dialog.GetPathName());
    EXPECT_STRCASEEQ(scratch.Path().c_str(), path.substr(0, path.rfind('\\')).c_str());
}
