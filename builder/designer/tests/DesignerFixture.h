// A form written into a fixture resource file, its definition and placed widgets as the designer
// builds them, and a surface window that keeps the mouse messages it receives.
#pragma once

#include "CWidgetKinds.h"
#include "CZVWidget.h"
#include "FormFixture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace designertest {

struct SurfaceMessage {
    UINT message;
    int x, y;
};

class DesignerForm {
public:
    DesignerForm();
    ~DesignerForm();

    zvtest::Widget FormItem() { return m_formItem; }
    zvtest::ResourceFixture& File() { return m_file; }
    // A widget of the kind on the form, placed as the designer places it (no window yet).
    CZVUsedWidget* Place(int kind, const itemlayout::Rect& rect, const char* caption);
    // Makes the designer windows of every placed widget on the surface.
    void CreateWindows();
    HWND Surface() const { return m_surface; }
    CZVDefaultWidget& Form() { return *m_form; }
    const std::vector<SurfaceMessage>& SurfaceMessages() const;

private:
    zvtest::ResourceFixture m_file;
    CWidgetKinds m_kinds;
    zvtest::Widget m_formItem;
    std::unique_ptr<CZVDefaultWidget> m_form;
    std::vector<std::unique_ptr<CZVDefaultWidget>> m_definitions;
    HWND m_surface = nullptr;
};

// Puts the window on top of the others, repaints it with its children, lets the queued messages
// through for half a second and then saves it as build/pictures/builder/<name> (the tests run in bin/).
bool PhotographWindow(HWND window, const std::string& name);

} // namespace designertest
