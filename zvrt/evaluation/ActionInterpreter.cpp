// The action interpreter.
#include "ActionInterpreter.h"

#include "ConditionList.h"
#include "CWidgetException.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WaitCursor.h"
#include "zvfileio/zvfileio.h"

#include <memory>

namespace {

// The rescue clause counts only as the list's last child.
stobject* FindRescueClause(stobject* list) {
    int count = zvf_get_children_count(list);
    stobject* last = count ? zvf_item_by_position(list, count) : nullptr;
    return last && zvf_get_item_sign(last) == zvid::Rescue ? last : nullptr;
}

} // namespace

int CActionInterpreter::RunAction(stobject* list) {
    if (!list || !zvf_get_children_count(list))
        return 0;
    WaitCursor wait;
    int result = 0;
    bool retry = false;
    do {
        retry = false;
        try {
            result = RunInstructions(list);
        } catch (CWidgetException* exception) {
            std::unique_ptr<CWidgetException> owned(exception);
            retry = Rescued(list, exception->Text());
            result = 0;
        } catch (CRetryException&) {
            // A Retry outside any rescue clause ends the action as a rescue clause would have.
            zvrt_raise_native_exception("Abnormal return");
            site_.ReportException("Retry");
            result = 0;
        } catch (...) {
            // Nothing may leave the event handler that runs the action for the window procedure.
            zvrt_set_unknown_exception("RunAction");
            site_.ReportException("Exception (action)");
            result = 0;
        }
    } while (retry);
    return result;
}

// A call failure goes to the rescue clause with the pending exception cleared; a clause that ends
// without Retry leaves "Abnormal return" to report under the failed instruction's message.
bool CActionInterpreter::Rescued(stobject* list, const char* message) {
    bool retry = false;
    if (zvrt_call_failure_pending()) {
        if (stobject* clause = FindRescueClause(list)) {
            zvrt_clear_exception();
            retry = RunRescue(clause);
            if (!retry)
                zvrt_raise_native_exception("Abnormal return");
        }
    }
    if (!retry)
        site_.ReportException(message);
    return retry;
}

bool CActionInterpreter::RunRescue(stobject* clause) {
    WaitCursor wait;
    try {
        RunInstructions(clause);
    } catch (CRetryException&) {
        return true;
    } catch (CWidgetException* exception) {
        std::unique_ptr<CWidgetException> owned(exception);
        site_.ReportException(exception->Text());
    }
    return false;
}

bool CActionInterpreter::EvaluateCondition(stobject* list) {
    if (!list)
        return true;
    try {
        return zvrt_condition_holds(site_.HostObject(), list);
    } catch (CWidgetException* exception) {
        std::unique_ptr<CWidgetException> owned(exception);
        site_.ReportException(exception->Text());
    }
    return true;
}

int CActionInterpreter::RunInstructions(stobject* list) {
    if (!list || !zvf_get_children_count(list))
        return 0;
    int flag = 1;
    for (int pos = zvf_get_first_prop_position(list); pos && flag;
         pos = zvf_get_next_prop_position(list, pos))
        flag = Execute(zvf_item_by_position(list, pos), flag);
    return flag;
}

int CActionInterpreter::Execute(stobject* instruction, int flag) {
    switch (zvf_get_item_sign(instruction)) {
    case zvid::LoopInstruction:
        return RunLoop(instruction);
    case zvid::IfInstruction:
        return RunIf(instruction);
    case zvid::NoOp:
    case zvid::Comment:
    case zvid::Rescue:
        return flag;
    case zvid::Retry:
        throw CRetryException{};
    case zvid::SetFocus:
        return RunSetFocus(instruction);
    default:
        RunCall(instruction);
        return flag;
    }
}

void CActionInterpreter::RunCall(stobject* instruction) {
    zvrt_eif_call_proc(site_.HostObject(), instruction);
    if (zvrt_exception_pending())
        throw new CWidgetException("Exception (call)");
}

// A loop and an IF let the list go on after them: the designer writes every part of them, so an
// empty From or branch is the common case and no failure. A failure inside them leaves as an
// exception, for the rescue clause and the report.
int CActionInterpreter::RunLoop(stobject* instruction) {
    RunInstructions(zvf_get_prop(instruction, zvid::From));
    stobject* until = zvf_get_prop(instruction, zvid::Until);
    while (!zvrt_condition_holds(site_.HostObject(), until))
        RunInstructions(zvf_get_prop(instruction, zvid::Loop));
    return 1;
}

int CActionInterpreter::RunIf(stobject* instruction) {
    bool holds = zvrt_condition_holds(site_.HostObject(), zvf_get_prop(instruction, zvid::Until));
    RunInstructions(zvf_get_prop(instruction, holds ? zvid::Then : zvid::Else));
    return 1;
}

int CActionInterpreter::RunSetFocus(stobject* instruction) {
    stobject* argument = zvf_get_prop(instruction, zvid::Argument);
    int number =
        zvrt_get_integer(site_.HostObject(), argument ? zvf_get_prop(argument, zvid::Callback) : nullptr);
    if (zvrt_exception_pending())
        site_.ReportException("Set Focus Exception (widget number)");
    site_.FocusChild(static_cast<unsigned>(number));
    return 1;
}
