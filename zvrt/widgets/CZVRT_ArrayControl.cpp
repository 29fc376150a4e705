// Selection of the array widgets.
#include "CZVRT_ArrayControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVException.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "HostArrays.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WholeIntegers.h"
#include "WindowHelpers.h"

using namespace zvid;

bool CZVRT_ArrayControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    selectionExpression_ = ItemAt({Properties, settingsGroup_, Selection, Callback});
    selectedItemExpression_ = ItemAt({Properties, settingsGroup_, SelectedItem, Callback});
    itemStyle_ = static_cast<DWORD>(GetInt({Properties, Window, Style}));
    // Asked after itemStyle_ is filled, so that an override can decide by the style.
    multiSelect_ = IsMultiSelect();
    lastIndex_ = -1;
    return true;
}

bool CZVRT_ArrayControl::IsMultiSelect() {
    return false;
}

// WriteMultiSelection ignores the number given back and stores selectedIndices_, so an override
// has to leave the chosen indices there.
int CZVRT_ArrayControl::GetSelectedIndices() {
    return -1;
}

// Reading and writing the selection both ask here, so a missing or literal expression is left out
// on both sides.
bool CZVRT_ArrayControl::Writable(stobject* expression) {
    if (!expression)
        return false;
    bool literal = zvrt_is_literal(expression);
    if (zvrt_exception_pending())
        ReportException("Array Control Exception (update selection - literal)");
    return !literal;
}

jobject CZVRT_ArrayControl::ReadArray(const char* failure) {
    jobject array = zvrt_get_eif_field_value(object_, valueExpression_).l;
    if (zvrt_exception_pending())
        ReportException(failure);
    return array;
}

// Sets the count of items and the program's index of the first one, which the other methods use to
// turn window indices into the program's and back. It has to run before AddStringItems and
// ReadSelection.
bool CZVRT_ArrayControl::ReadShape(jobject array, const char* failure) {
    itemCount_ = 0;
    lower_ = 0;
    zvrt_guarded("ReadShape", [&] {
        itemCount_ = zvrt_array_length(array);
        lower_ = zvrt_array_lower(array);
    });
    if (!zvrt_exception_pending())
        return true;
    ReportException(failure);
    // The length may have been read before the lower bound failed, so the count is cleared again
    // and no item is taken from a half-read array.
    itemCount_ = 0;
    return false;
}

void CZVRT_ArrayControl::AddStringItems(jobject array, UINT addMessage, const char* nullText,
                                        const char* failure) {
    zvrt_guarded("AddStringItems", [&] {
        // Elements are counted from 0 here, whatever lower_ is.
        for (int i = 0; i < itemCount_; ++i) {
            std::string text = zvrt_element_text(zvrt_array_object(array, i), nullText);
            zvrt_send_text(window_, addMessage, 0, text);
        }
    });
    if (zvrt_exception_pending())
        ReportException(failure);
}

void CZVRT_ArrayControl::AddIntItems(jobject array, UINT addMessage, const char* failure) {
    zvrt_guarded("AddIntItems", [&] {
        std::vector<jint> values = zvrt_array_ints(array);
        // The length comes from the copied values and not from itemCount_. The temporary text
        // lives until SendMessageA returns, which is as long as the call needs it.
        for (jint value : values)
            SendMessageA(window_, addMessage, 0, reinterpret_cast<LPARAM>(std::to_string(value).c_str()));
    });
    if (zvrt_exception_pending())
        ReportException(failure);
}

// The indices are used as the list box counts them, from 0 and without lower_, and
// WriteMultiSelection likewise stores them without adding it. The single selection does convert by
// lower_.
void CZVRT_ArrayControl::RestoreMultiSelection(const char* failure) {
    if (!selectionExpression_)
        return;
    jobject selection = zvrt_get_eif_field_value(object_, selectionExpression_).l;
    if (zvrt_exception_pending())
        ReportException(failure);
    if (!selection)
        return;
    zvrt_guarded("RestoreMultiSelection", [&] {
        for (jint index : zvrt_array_ints(selection))
            SendMessageA(window_, LB_SETSEL, TRUE, index);
    });
    if (zvrt_exception_pending())
        ReportException(failure);
}

// Answers whether the widget has a selection to follow, not whether an item is selected: an index
// outside the array still gives true, with lastIndex_ at -1.
bool CZVRT_ArrayControl::ReadSelection() {
    bool answer = false;
    if (Writable(selectionExpression_)) {
        lastIndex_ = -1;
        // A long's index is taken whole: one beyond an int selects nothing, as any index past the end.
        std::int64_t index = zvrt_get_whole_integer(object_, selectionExpression_) - lower_;
        if (zvrt_exception_pending())
            ReportException("Array Control Exception (Set Selection - Selection Index)");
        // With lower_ 1 and three items, the program's 2 becomes 1 and its 4 becomes 3, which is
        // past the end and leaves -1. A long of 4294967298 stays out of range too; cut to 32 bits
        // it would wrongly select the second item.
        if (index >= 0 && index < itemCount_)
            lastIndex_ = static_cast<int>(index);
        answer = true;
    }
    if (selectedItemExpression_) {
        GetSelectedItem();
        answer = true;
    }
    return answer;
}

jvalue CZVRT_ArrayControl::ElementAt(int index, bool integers, const char* failure) {
    // Zeroed first, so that a missing array or a failed read gives back zero or null and not stray
    // bits.
    jvalue cell = zvrt_zero_cell();
    jobject array = ReadArray(failure);
    if (!array) {
        zvrt_assert_msg("Array object is Void", ZVRT_SOURCE_FILE, __LINE__);
        return cell;
    }
    zvrt_guarded("ElementAt", [&] {
        // Sign-extended over the cell, so that a selected-item target that is a long gets the int.
        if (integers)
            cell.j = zvrt_array_int(array, index);
        else
            cell.l = zvrt_array_object(array, index);
    });
    if (zvrt_exception_pending())
        ReportException(failure);
    return cell;
}

// Without a current item the cell is zero and lastIndex_ stays as it was. With one, lastIndex_ is
// moved to it, so a call made before WriteSingleSelection compares the indices would make a new
// index look already written.
jvalue CZVRT_ArrayControl::SelectedElement(bool integers, const char* failure) {
    int index = GetCurrentIndex();
    if (index == -1)
        return zvrt_zero_cell();
    lastIndex_ = index;
    return ElementAt(index, integers, failure);
}

// A multi-selection goes to the program's own array through from_c, which cannot be given back:
// it is written unchecked, as before.
void CZVRT_ArrayControl::OnSelectionChanged() {
    if (multiSelect_) {
        if (WriteMultiSelection())
            AfterValueStored();
        return;
    }
    // Kept before the write because WriteSingleSelection moves lastIndex_ to the new item;
    // Unwritten needs the old index to go back.
    shownIndex_ = lastIndex_;
    WriteChange([this] { return WriteSingleSelection(); });
}

// Names the expressions WriteSingleSelection may write, in the same order, so a target added there
// has to be added here.
std::vector<stobject*> CZVRT_ArrayControl::WrittenTargets() {
    std::vector<stobject*> targets;
    if (Writable(selectionExpression_))
        targets.push_back(selectionExpression_);
    if (selectedItemExpression_)
        targets.push_back(selectedItemExpression_);
    return targets;
}

void CZVRT_ArrayControl::Unwritten() {
    // Both the remembered index and the window go back; were lastIndex_ left at the new item,
    // choosing that item again would count as no change.
    lastIndex_ = shownIndex_;
    SetCurrentIndex(shownIndex_);
}

bool CZVRT_ArrayControl::WriteSingleSelection() {
    bool changed = false;
    if (Writable(selectionExpression_)) {
        int index = GetCurrentIndex();
        if (index != lastIndex_) {
            lastIndex_ = index;
            // With lower_ 1, the third item has window index 2 and is stored as 3. No selection is
            // -1 and is stored as 0, which ReadSelection turns back into -1.
            zvrt_set_integer(object_, selectionExpression_, index + lower_);
            if (zvrt_exception_pending())
                ReportException("Array Control Exception (update selection - selected index)");
            changed = true;
        }
    }
    // The item is written without comparing it with the previous one, so a widget with this
    // expression reports a change on every call.
    if (selectedItemExpression_) {
        zvrt_set_field_value(object_, selectedItemExpression_, GetSelectedItem());
        if (zvrt_exception_pending())
            ReportException("Array Control Exception (update selection - current selection)");
        changed = true;
    }
    return changed;
}

// An Eiffel array takes the indices from C into itself; a Java program's target gets a new int[] of
// them, as a Java array never changes its length.
bool CZVRT_ArrayControl::WriteMultiSelection() {
    if (!Writable(selectionExpression_))
        return false;
    GetSelectedIndices();
    bool changed = zvrt_is_eiffel_host() ? WriteEiffelSelection() : WriteJavaSelection();
    // Emptied after the write, so that the next gathering does not add to these indices.
    selectedIndices_.clear();
    return changed;
}

bool CZVRT_ArrayControl::WriteEiffelSelection() {
    jobject selection = zvrt_get_eif_field_value(object_, selectionExpression_).l;
    if (zvrt_exception_pending())
        ReportException("Array Control Exception\n(update selection - selection index)");
    // The array belongs to the program and is filled in place, so with none there is nothing to
    // write and no change is reported.
    if (!selection)
        return false;
    zvrt_guarded("from_c", [&] { zvrt_array_from_c(selection, selectedIndices_); });
    if (zvrt_exception_pending())
        ReportException("Array Control Exception\n(update selection - selection index)");
    return true;
}

bool CZVRT_ArrayControl::WriteJavaSelection() {
    jvalue selection = zvrt_zero_cell();
    zvrt_guarded("NewIntArray", [&] { selection.l = zvrt_new_int_array(selectedIndices_); });
    // Storing is skipped when the new array could not be made, as a pending exception must be
    // dealt with before further calls into the program; the check below reports a failure of
    // either step.
    if (!zvrt_exception_pending())
        zvrt_set_field_value(object_, selectionExpression_, selection);
    if (zvrt_exception_pending())
        ReportException("Array Control Exception\n(update selection - selection index)");
    return true;
}
