// Design surfaces over forms of opened resource projects of the sample program "shop": resource
// files written for the test, opened through the manager, with a surface window for each form.
// Only the designer tests that open projects include it, so it stays out of the desktop tests.
#pragma once

#include "CDisplayableClass.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "ClassEntry.h"
#include "FormFixture.h"
#include "PreferenceStore.h"
#include "ProjectFixture.h"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// ORDER has INTEGER, BOOLEAN and STRING attributes, an attribute of a class with forms, a
// procedure and a routine whose argument type is no class of the project.
constexpr const char* kSurfaceUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class BOOLEAN
expanded
class STRING
class DISPLAYABLE
procedure display
argument form_no INTEGER
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
class ORDER
inherit DISPLAYABLE
attribute order_total INTEGER
attribute buyer CUSTOMER
attribute paid BOOLEAN
attribute note STRING
procedure save_all
procedure refund
argument amount NOWHERE
)";

class SurfaceProjectTest : public ProjectTest {
protected:
    void SetUp() override {
        const std::string universe = installation.File("surface.universe");
        std::ofstream(universe, std::ios::binary) << kSurfaceUniverse;
        ::SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
        preferences = std::make_unique<PreferenceStore>();
        preferences->m_bAutoAddLabels = 1;
        preferences->m_bSizeToFit = 0;
        preferences->m_bAlignToGrid = 0;
        StartManager();
    }
    void TearDown() override {
        for (auto& surface : surfaces)
            surface->DestroyWindow();
        for (HWND parent : parents)
            ::DestroyWindow(parent);
        surfaces.clear();
        ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
    }

    // Writes a resource file with a form 1 of CUSTOMER and a form 1 of ORDER that the function
    // fills, opens it and returns the ORDER form with its widgets.
    CZVDefaultWidget* OpenOrderForm(const char* name, const std::function<void(zvtest::Widget)>& fill) {
        const std::string path = installation.File(name);
        {
            zvtest::ResourceFixture file(0xEFFE, "shop");
            file.AddForm("CUSTOMER", 1, "Customer");
            fill(file.AddForm("ORDER", 1, "Order", {0, 0, 400, 300}));
            file.SaveAs(path);
        }
        CResourceProject* project = manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);
        EXPECT_NE(nullptr, project);
        CDisplayableClass* order = project ? project->FindDisplayableClass("ORDER") : nullptr;
        CZVDefaultWidget* form = order ? order->FindFormById(1) : nullptr;
        EXPECT_NE(nullptr, form);
        if (form)
            form->ExpandAll();
        return form;
    }

    // A shown surface of the form in a pop-up window of its own, with the widgets' windows.
    CFormPanelWnd& SurfaceOf(CZVDefaultWidget* form) {
        HWND parent = ::CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "", WS_POPUP | WS_VISIBLE, 30, 30, 400,
                                        300, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        parents.push_back(parent);
        surfaces.push_back(std::make_unique<CFormPanelWnd>(nullptr, nullptr, form));
        CFormPanelWnd& surface = *surfaces.back();
        EXPECT_TRUE(surface.CreateSurface(parent));
        surface.MoveWindow(0, 0, 400, 300);
        form->CreateChildWindows(surface.GetSafeHwnd());
        return surface;
    }

    template <class Item> std::unique_ptr<Item> Feature(CZVDefaultWidget* form, const char* name) {
        ClassEntry* order = form->GetProject()->FindRepositoryClass("ORDER");
        order->EnsureLoaded();
        for (int i = 0; i < order->GetCount(); ++i)
            if (std::strcmp(order->ItemAt(i)->GetName().c_str(), name) == 0)
                return std::make_unique<Item>(order->ItemAt(i), 0);
        ADD_FAILURE() << "no feature " << name;
        return nullptr;
    }

    std::unique_ptr<PreferenceStore> preferences;
    std::vector<std::unique_ptr<CFormPanelWnd>> surfaces;
    std::vector<HWND> parents;
};
