// The in-place editors of list-view cells: a small window over one cell that shows the column's
// value of the row's element, and writes it back into the element when it closes.
#pragma once

#include "zvjni.h"

#include <windows.h>

#include <string>

class stobject;
class CZVRT_ListViewControl;

// The window property that marks an editor's window and holds the editor.
constexpr const char* kZvrtInplaceRespProp = "InplaceResp";

class CZVRT_InplaceField {
public:
    // Where an editor works: its list view, the cell and the row's element.
    struct Placement {
        CZVRT_ListViewControl* owner;
        int row;
        int column;
        stobject* columnItem;
        jobject element;
        RECT cell;
    };

    CZVRT_InplaceField(const Placement& place, const char* className, DWORD style, int heightFactor,
                       std::string format = {});
    virtual ~CZVRT_InplaceField();
    CZVRT_InplaceField(const CZVRT_InplaceField&) = delete;
    CZVRT_InplaceField& operator=(const CZVRT_InplaceField&) = delete;

    static CZVRT_InplaceField* FromWindow(HWND window);

    // Creates the window over the cell, shows the value and takes the focus; false when the window
    // could not be made.
    bool Open();
    // Gives the window back to the system, writes the value when asked and destroys the window;
    // true when a changed value was written.
    bool Close(bool write);

    HWND WindowHandle() const { return window_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    jobject Element() const { return element_; }
    stobject* ColumnItem() const { return columnItem_; }

protected:
    virtual void Load() = 0;
    // True when the element's value changed.
    virtual bool Store() = 0;
    virtual bool AcceptChar(char character);
    // Whether the key ends the cell's edit: Enter and Escape do, instead of reaching the form.
    virtual bool EndsEdit(WPARAM key);
    // Whether the edit ends without a write: Escape abandons it, and so does the focus moving to a
    // cancel button, which writes no cell as it writes no field.
    bool Abandons(HWND target) const;

    std::string Text() const;
    void SelectAll();
    // Shows the text, all of it selected, and keeps what the window made of it: a cell left as it
    // was shown writes nothing, whatever the format or the window left out of the value.
    void Show(const std::string& text);
    bool Untouched() const;

    WNDPROC previousProc_ = nullptr;
    HWND window_ = nullptr;
    const char* className_;
    DWORD style_;
    DWORD exStyle_;
    int x_, y_, height_, width_;
    CZVRT_ListViewControl* owner_;
    std::string format_;
    int row_;
    int column_;
    stobject* columnItem_;
    jobject element_;
    bool escaped_ = false;

private:
    std::string shown_;

    static LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void Unhook();
};

// The editors that are system edit windows: strings and numbers.
class CZVRT_InplaceEditField : public CZVRT_InplaceField {
public:
    explicit CZVRT_InplaceEditField(const Placement& place, std::string format = {});
};
