// The selection machinery of the widgets that show an array of the program's object (list boxes,
// combo boxes, the list view): the host's Selection index and SelectedItem element, read after a
// refill and written when the user selects.
#pragma once

#include "CZVRT_EditableControl.h"

#include <string>
#include <vector>

class CZVRT_ArrayControl : public CZVRT_EditableControl {
public:
    // The id of the kind's settings group under Properties.
    explicit CZVRT_ArrayControl(int settingsGroup) : settingsGroup_(settingsGroup) {}

    bool GetProperties() override;

    virtual void OnSelectionChanged();
    // Takes the host's selection into the last index; true when the host has a say in it.
    virtual bool ReadSelection();
    virtual int GetCurrentIndex() = 0;
    virtual int GetSelectedIndices();
    virtual void SetCurrentIndex(int index) = 0;
    virtual bool IsMultiSelect();
    virtual jvalue GetSelectedItem() = 0;

protected:
    // Reads the array through the value expression; failures reported with the text.
    jobject ReadArray(const char* failure);
    // Takes the length and first index of the array; false (reported) when the program failed.
    bool ReadShape(jobject array, const char* failure);
    // Adds the texts of a string array's elements, or the decimal texts of an integer array's.
    void AddStringItems(jobject array, UINT addMessage, const char* nullText, const char* failure);
    void AddIntItems(jobject array, UINT addMessage, const char* failure);
    // Element i of the array read anew, as the selected item of a string or an integer kind.
    jvalue ElementAt(int index, bool integers, const char* failure);
    jvalue SelectedElement(bool integers, const char* failure);
    // Selects the lines whose 0-based indices the host's selection array holds (multi-select list
    // boxes). The indices are integers and are read as such: an integer array read element by
    // element as objects would hand over whatever its slots hold.
    void RestoreMultiSelection(const char* failure);
    // Whether the expression exists and is not a literal.
    bool Writable(stobject* expression);
    // A single selection writes its index and its element.
    std::vector<stobject*> WrittenTargets() override;
    // A refused selection gives way to the one shown before.
    void Unwritten() override;

    int settingsGroup_;
    int itemCount_ = 0;
    int lower_ = 0;
    stobject* selectionExpression_ = nullptr;
    stobject* selectedItemExpression_ = nullptr;
    int lastIndex_ = -1;
    // The index selected before the user's change.
    int shownIndex_ = -1;
    DWORD itemStyle_ = 0;
    bool multiSelect_ = false;
    std::vector<jint> selectedIndices_;

private:
    bool WriteSingleSelection();
    bool WriteMultiSelection();
    bool WriteEiffelSelection();
    bool WriteJavaSelection();
};
