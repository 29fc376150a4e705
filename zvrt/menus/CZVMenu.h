// The menu bar of a form: built from the form's menu items, with its captions, enabled and checked
// states read from the program, and the action of the entry whose command arrives.
#pragma once

#include <windows.h>

#include <string>

class CZVMenuForm;
class stobject;

class CZVMenu {
public:
    // Builds the bar; a menu without entries gets none.
    CZVMenu(stobject* menuItem, CZVMenuForm& form);
    ~CZVMenu();
    CZVMenu(const CZVMenu&) = delete;
    CZVMenu& operator=(const CZVMenu&) = delete;

    HMENU Handle() const { return menu_; }
    // The bar position of the entry captioned "&Window", which an MDI frame takes as its window
    // menu; 0 when there is none.
    int WindowMenuPosition() const { return windowMenuPosition_; }
    // 1 when the command was an entry's and its action ran.
    int RunCommand(int command);
    void RefreshStates();

    static constexpr int kFirstCommand = 5000;
    static constexpr int kLastCommand = 6000;

private:
    void Fill(HMENU menu, stobject* entries, bool bar);
    void Refresh(HMENU menu, stobject* entries);
    stobject* FindLeaf(stobject* entries, int wanted);
    std::string Caption(stobject* entry);
    bool Condition(stobject* entry, int list, bool absent);

    HMENU menu_ = nullptr;
    stobject* menuItem_;
    CZVMenuForm& form_;
    int windowMenuPosition_ = 0;
    int counter_ = kFirstCommand;
};
