// The accelerator table of a form: the library's own table joined with the form's accelerator
// items, and the action of the accelerator whose command arrives. Also the table that the message
// loop translates with.
#pragma once

#include <windows.h>

class CZVMenuForm;
class stobject;

class CZVAccelerators {
public:
    // Builds the joined table and makes it current.
    CZVAccelerators(stobject* acceleratorsItem, CZVMenuForm& form);
    ~CZVAccelerators();
    CZVAccelerators(const CZVAccelerators&) = delete;
    CZVAccelerators& operator=(const CZVAccelerators&) = delete;

    HACCEL GetHandle() const { return table_; }
    // 1 when the command was an accelerator's and its action ran.
    int RunCommand(int command);

    // The library's own table: the abort hotkey, Ctrl+Alt+Shift+Break, as command 113. It lives as
    // long as the process.
    static HACCEL LibraryTable();
    static HACCEL Current();
    static void MakeCurrent(HACCEL table);

    static constexpr WORD kAbortCommand = 113;

private:
    void Build();

    stobject* item_;
    CZVMenuForm& form_;
    HACCEL table_ = nullptr;
    bool owned_ = false;
};
