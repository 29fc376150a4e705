// The grid container: a grid window whose columns and rows come from the widget's item, with one
// widget placed in each cell. The cells' widgets belong to the grid's form, to which they report.
#pragma once

#include "CZVRT_AbstractContainer.h"
#include "GTKGridItems.h"

class CZVRT_GTK_Control : public CZVRT_AbstractContainer {
public:
    ~CZVRT_GTK_Control() override;

    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void UpdateWidget(jobject identity, int flag) override;
    void Reattach(jobject object) override;
    jobject GetIdentity() override { return nullptr; }
    void ShowValidationError(const char* text) override;
    void MarkInvalid(const char* text, bool beep) override;

private:
    bool CreateGridWindow(HWND parentWindow, int controlId);
    void FillCells();
    void AddCell(const GTKCellItem& cell);
};
