// The interpreter of action programs: runs the instructions of a list against the program's
// object, with its conditions, loops, rescue clause and retry. What it needs of the widget whose
// actions run (its object, its report, its focus) it asks of an ActionSite.
#pragma once

#include "zvjni.h"

class stobject;

class ActionSite {
public:
    virtual ~ActionSite() = default;
    virtual jobject HostObject() = 0;
    // Reports the pending exception, if any, under the message, and clears it.
    virtual void ReportException(const char* message) = 0;
    // Gives the focus to the numbered child of the widget's parent (from 1); any other number
    // does nothing.
    virtual void FocusChild(unsigned number) = 0;
};

// Thrown by a Retry and caught by the rescue runner.
struct CRetryException {};

class CActionInterpreter {
public:
    explicit CActionInterpreter(ActionSite& site) : site_(site) {}

    // 1 when the list ran to its end with every flag non-zero; 0 when it is absent, empty,
    // stopped on a zero flag or failed. Nothing escapes it.
    int RunAction(stobject* list);
    // True for no list, and after a failure, which is reported.
    bool EvaluateCondition(stobject* list);
    int RunInstructions(stobject* list);

private:
    int Execute(stobject* instruction, int flag);
    int RunLoop(stobject* instruction);
    int RunIf(stobject* instruction);
    int RunSetFocus(stobject* instruction);
    void RunCall(stobject* instruction);
    bool Rescued(stobject* list, const char* message);
    bool RunRescue(stobject* clause);

    ActionSite& site_;
};
