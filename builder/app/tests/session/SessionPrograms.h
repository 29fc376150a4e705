// The programs a design session designs for: an Eiffel program of the installation's sample
// universe and a Java program of class files on a class path. Each says where its classes come
// from and shows the saved form for an object of its own through the run time, as a person uses
// it: what the form showed, whether it was accepted and the object's fields afterwards.
#pragma once

#include "ScratchFolder.h"
#include "zvjni.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zvhost {
class FakeHost;
}

// The key that, with Ctrl, the session makes the form's accelerator.
constexpr unsigned short kSessionAcceleratorKey = 'R';

struct RunTimeResult {
    bool shown = false;
    std::vector<std::string> shownTexts; // of the rating, name and age fields
    std::vector<std::string> formTexts;  // of every control of the form when it came up
    bool accepted = false;
    std::vector<std::string> fields;    // "name: value", as tools/run prints them
    std::vector<std::string> faults;    // of the program's side of the calls
    std::vector<std::string> calls;     // of the program's procedures by the form's actions: "add_order(5)"
    std::vector<std::string> menuTexts; // of the entries of the form's menu bar
};

class SessionProgram {
public:
    virtual ~SessionProgram() = default;

    // Every program a session runs for.
    static const std::vector<SessionProgram*>& All();

    // Before the builder starts: the program's classes where the builder finds them.
    virtual void Prepare(const zvtest::ScratchFolder& scratch) = 0;
    virtual void Finish() {}
    // Shows form number of the displayable class from the file, fills it in and presses OK; the
    // controls of the form's widgets are given by the features they are bound to ("accept" is OK).
    virtual RunTimeResult ShowForm(const std::string& path, int number,
                                   const std::map<std::string, int>& controls) const = 0;

    const char* name; // of the session's tests and pictures
    bool eiffel;
    int projectType;       // of the resource file
    const char* className; // as the class view lists it
    std::string folder;    // the Java program's folder, typed into the new-resource wizard
    // The features the new-form wizard takes, in the order of its list of available features.
    std::vector<std::string> wizardFeatures;
    // The children of the wizard's form by their features, where labels and the separator have none.
    std::vector<std::string> wizardChildren;
    std::vector<std::string> expectedShown;
    std::vector<std::string> expectedFields;
    // OK's OnClick action: IF the condition THEN the procedure with the argument typed END.
    const char* clickCondition = "";
    const char* clickProcedure = "";
    const char* clickArgument = "";
    std::vector<std::string> expectedCalls;

protected:
    RunTimeResult Show(zvhost::FakeHost& host, jobject customer, const std::string& path, int number,
                       const std::map<std::string, int>& controls) const;
    // Adds the file and shows its form for the customer as the program does; whether it was accepted.
    virtual unsigned char Display(zvhost::FakeHost& host, jobject customer, const std::string& path,
                                  int number) const = 0;

    SessionProgram(const char* name, bool eiffel, int projectType, const char* className)
        : name(name), eiffel(eiffel), projectType(projectType), className(className) {}
};
